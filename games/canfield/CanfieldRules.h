#pragma once
// Canfield as a plain value: four columns built down in alternating colours and moved only as
// whole columns, a reserve of twelve cards turned up one at a time, a stock dealt to the waste
// three cards at a time with unlimited redeals, and four foundations built up by suit from any
// Ace. One member function per card callback; everything outside the rules goes through
// GameEffects.

#include "table/ReserveColumns.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int CanfieldColumns = ReserveColumnsTable::Columns;
inline constexpr int CanfieldColumnRows = ReserveColumnsTable::ColumnRows; // slot = column * 50 + row
inline constexpr int CanfieldReserveSize = 12;

// Everything a Canfield position is made of. Tests lay positions with it directly.
struct CanfieldTable : ReserveColumnsTable {
    DrawStock stock; // the stock, its top and the waste

    friend bool operator==(const CanfieldTable&, const CanfieldTable&) = default;
};

class CanfieldRules : public ReserveColumnsRules<CanfieldRules, CanfieldTable> {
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
    // The selection source of the stock's side, besides tableau slots and the reserve up.
    static constexpr int WasteSource = -3;
    // AutoPlay looks at the columns' last cards, then at the reserve up.
    static constexpr int AutoPlayGroups = 2;

    CanfieldRules() = default;
    explicit CanfieldRules(CanfieldTable table) : ReserveColumnsRules(std::move(table)) {}

    // --- what the game window framework asks of every game ---
    // Deals from the end of the deck: one card to each column, twelve to the reserve (the last
    // of them on top), the remaining 36 to the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    // Turns the next reserve card up when the reserve up has left, without a snapshot.
    bool autoPlayPrepare(GameEffects& fx);
    // Group 0: the first column (slot order) whose last card may go up; group 1: the reserve
    // up. The waste is never played automatically.
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks of the stock's side ---
    void clickStock(int posCode, int event, GameEffects& fx);
    void clickWaste(int posCode, int event, GameEffects& fx);

    // --- the waste as a selection source of the shared rules ---
    int ownSourceAt(int pile) const { return pile == WastePile ? WasteSource : NoSource; }
    int ownCard(int source) const;
    CardSpot ownSpot(int source) const;
    void takeOwn(int source);

    friend bool operator==(const CanfieldRules&, const CanfieldRules&) = default;
};
