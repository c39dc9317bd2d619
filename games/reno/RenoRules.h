#pragma once
// Reno as a plain value: four columns built down in alternating colours and moved only as
// whole columns, a reserve of fifteen cards turned up one at a time, a stock turned up one card
// at a time and gone through once, its card played or discarded onto the waste, and four
// foundations built up by suit from any Ace. One member function per card callback;
// everything outside the rules goes through GameEffects.

#include "table/ReserveColumns.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int RenoColumns = ReserveColumnsTable::Columns;
inline constexpr int RenoColumnRows = ReserveColumnsTable::ColumnRows; // slot = column * 50 + row
inline constexpr int RenoReserveSize = 15;

// Everything a Reno position is made of. Tests lay positions with it directly.
struct RenoTable : ReserveColumnsTable {
    TurnPile stock;         // face down; its last card is the stock top
    int stockUp = NoCard;   // the stock card turned up, waiting to be played or discarded
    std::vector<int> waste; // the discards, bottom first

    friend bool operator==(const RenoTable&, const RenoTable&) = default;
};

class RenoRules : public ReserveColumnsRules<RenoRules, RenoTable> {
public:
    enum Pile {
        StockPile = 0,
        StockUpPile = 1,
        WastePile = 2,
        ReserveDownPile = 3,
        ReserveUpPile = 4,
        TableauPile = 5,
        FoundationPile = 6,
    };

    static constexpr int StockCode = 150;
    static constexpr int ReserveCode = 150; // the reserve down and the reserve up
    static constexpr int StockUpCode = 150;
    static constexpr int WasteCode = 0;
    static constexpr int WastePlaceholderCode = 1998;
    // Selection sources of the stock's side, besides tableau slots and the reserve up: each
    // face-up single card has its own.
    static constexpr int WasteSource = -3;
    static constexpr int StockUpSource = -4;
    // AutoPlay looks at the columns' last cards, the waste top, the reserve up and the stock
    // up, one card from each.
    static constexpr int AutoPlayGroups = 4;

    RenoRules() = default;
    explicit RenoRules(RenoTable table) : ReserveColumnsRules(std::move(table)) {}

    // Deals from the end of the deck: one card to each column, fifteen to the reserve (the
    // last of them on top), the remaining 33 to the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    // Turns up the next stock card and the next reserve card where their places are free,
    // without a snapshot.
    bool autoPlayPrepare(GameEffects& fx);
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks of the stock's side ---
    void clickStock(int posCode, int event, GameEffects& fx);
    void clickStockUp(int posCode, int event, GameEffects& fx);
    void clickWaste(int posCode, int event, GameEffects& fx);

    // --- the waste and the stock up as selection sources of the shared rules ---
    int ownSourceAt(int pile) const;
    int ownCard(int source) const;
    CardSpot ownSpot(int source) const;
    void takeOwn(int source);

    friend bool operator==(const RenoRules&, const RenoRules&) = default;
};
