#pragma once
// Canfield as a plain value: four columns built down in alternating colours and moved only as
// whole columns, a reserve of twelve cards turned up one at a time, a stock dealt to the waste
// three cards at a time with unlimited redeals, and four foundations built up by suit from any
// Ace. One member function per card callback; everything outside the rules goes through
// GameEffects.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int CanfieldColumns = 4;
inline constexpr int CanfieldColumnRows = 50; // slot = column * 50 + row
inline constexpr int CanfieldReserveSize = 12;

// Everything a Canfield position is made of. Tests lay positions with it directly.
struct CanfieldTable {
    DrawStock stock;                    // the stock, its top and the waste
    TurnPile reserve;                   // face down; its last card is the reserve down
    int reserveUp = NoCard;             // the reserve card turned face up
    std::array<std::vector<int>, CanfieldColumns> columns; // row 0 first, all face up
    Foundations foundations;
    int selection = -1; // a tableau slot, or one of CanfieldRules' sources

    // No reserve card is left on the table: empty columns take Kings from now on.
    bool reserveExhausted() const { return reserve.empty() && reserveUp == NoCard; }

    friend bool operator==(const CanfieldTable&, const CanfieldTable&) = default;
};

class CanfieldRules {
public:
    // The callbacks, one per kind of pile.
    enum Pile {
        StockPile = 0,
        WastePile = 1,
        ReserveDownPile = 2,
        ReserveUpPile = 3,
        TableauPile = 4,
        FoundationPile = 5,
    };

    // posCodes of the windows that are not tableau slots or foundations.
    static constexpr int StockCode = 150;
    static constexpr int RedealCode = 350;
    static constexpr int ReserveCode = 150; // the reserve down and the reserve up
    static constexpr int WasteCode = 0;
    static constexpr int WastePlaceholderCode = 1998;
    // Selection sources besides tableau slots.
    static constexpr int NoSource = -1;
    static constexpr int ReserveUpSource = -2;
    static constexpr int WasteSource = -3;
    // AutoPlay looks at the columns' last cards, then at the reserve up.
    static constexpr int AutoPlayGroups = 2;

    CanfieldRules() = default;
    explicit CanfieldRules(CanfieldTable table) : table_(std::move(table)) {}

    // --- what the game window framework asks of every game ---
    // Deals from the end of the deck: one card to each column, twelve to the reserve (the last
    // of them on top), the remaining 36 to the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const { return table_.foundations.cardCount(); }
    bool hasSelection() const { return table_.selection != NoSource; }
    void clearSelection() { table_.selection = NoSource; }
    int playableCardAt(CardSpot spot) const;
    bool isSelectedAt(CardSpot spot) const;
    CardSpot selectedSpot() const;
    int selectedCard() const;
    std::optional<CardSpot> foundationTarget() const;
    // Turns the next reserve card up when the reserve up has left, without a snapshot.
    bool autoPlayPrepare(GameEffects& fx);
    int autoPlayLimit() const { return table_.foundations.autoPlayLimit(); }
    // Group 0: the first column (slot order) whose last card may go up; group 1: the reserve
    // up. The waste is never played automatically.
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks ---
    void clickStock(int posCode, int event, GameEffects& fx);
    void clickWaste(int posCode, int event, GameEffects& fx);
    void clickReserveDown(int posCode, int event, GameEffects& fx);
    void clickReserveUp(int posCode, int event, GameEffects& fx);
    void clickTableau(int slot, int event, GameEffects& fx);
    void clickFoundation(int foundation, int event, GameEffects& fx);

    const CanfieldTable& table() const { return table_; }
    // The slot of a column's last card (row 0 when the column is empty).
    static int lastSlot(const CanfieldTable& table, int column);

    friend bool operator==(const CanfieldRules&, const CanfieldRules&) = default;

private:
    void moveSelectionToColumn(int column, int event, GameEffects& fx);
    void removeSelected();

    CanfieldTable table_;
};
