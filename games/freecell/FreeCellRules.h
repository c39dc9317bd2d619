#pragma once
// FreeCell as a plain value: eight columns built down in alternating colours, four free cells
// of one card each, four foundations built up by suit. One member function per card callback;
// everything outside the rules (sounds, BackUp, the question about an empty column, slides and
// carries) goes through GameEffects.

#include "games/freecell/FreeCellCarry.h"
#include "games/freecell/FreeCellTable.h"
#include "table/GameEffects.h"
#include "table/GameRules.h"

#include <optional>
#include <string>
#include <vector>

class FreeCellRules {
public:
    // The callbacks, one per kind of pile.
    enum Pile { ColumnPile = 0, CellPile = 1, FoundationPile = 2 };
    static constexpr int NoSource = -1;
    // AutoPlay looks at the columns' last cards, then at the free cells: one card of each.
    static constexpr int AutoPlayGroups = 2;
    // Times a covered card flashes when the player peeks at it.
    static constexpr int PeekFlashes = 4;

    FreeCellRules() = default;
    // A laid position; `selection` is a column slot, 500 + free cell, or NoSource.
    explicit FreeCellRules(FreeCellTable table, int selection = NoSource)
        : table_(std::move(table)), selection_(selection)
    {
    }

    // --- what the game window framework asks of every game ---
    // Deals the whole deck face up, row by row across the eight columns, from the deck's end.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const { return table_.foundations.cardCount(); }
    bool hasSelection() const { return selection_ != NoSource; }
    void clearSelection() { selection_ = NoSource; }
    int playableCardAt(CardSpot spot) const;
    bool isSelectedAt(CardSpot spot) const;
    CardSpot selectedSpot() const;
    int selectedCard() const;
    std::optional<CardSpot> foundationTarget() const;
    bool autoPlayPrepare(GameEffects&) { return false; } // every card lies face up
    int autoPlayLimit() const { return table_.foundations.autoPlayLimit(); }
    // Group 0: the first column (in slot order) whose last card may go up; group 1: the first
    // such free cell.
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks ---
    void clickColumn(int slot, int event, GameEffects& fx);
    void clickCell(int cell, int event, GameEffects& fx);
    void clickFoundation(int foundation, int event, GameEffects& fx);

    // Whether putting the selected card on the empty column `column` offers to move the run
    // above it along.
    bool offersColumnMove(int column) const;
    // Moves the selected column card's run into the empty column whose row-0 slot is
    // `emptySlot`, as far as the room allows (the "Move column" answer). Reports an
    // inconsistent call with a "Debug" message and moves nothing.
    void runColumnMove(int emptySlot, GameEffects& fx);

    const FreeCellTable& table() const { return table_; }
    int selection() const { return selection_; }
    // The slot of a column's last card (row 0 when the column is empty).
    static int lastSlot(const FreeCellTable& table, int column);

    friend bool operator==(const FreeCellRules&, const FreeCellRules&) = default;

private:
    void moveSelectedTo(FreeCellPile target, int event, GameEffects& fx);
    void carryOnto(int column, int event, GameEffects& fx);
    void peek(int slot, GameEffects& fx);
    FreeCellPile selectedPile() const;
    std::vector<TableAction> tableActions(const CarryPlan& plan) const;

    FreeCellTable table_;
    int selection_ = NoSource;
};
