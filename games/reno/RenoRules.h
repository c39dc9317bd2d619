#pragma once
// Reno as a plain value: four columns built down in alternating colours and moved only as
// whole columns, a reserve of fifteen cards turned up one at a time, a stock turned up one card
// at a time and gone through once, its card played or discarded onto the waste, and four
// foundations built up by suit from any Ace. One member function per card callback;
// everything outside the rules goes through GameEffects.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int RenoColumns = 4;
inline constexpr int RenoColumnRows = 50; // slot = column * 50 + row
inline constexpr int RenoReserveSize = 15;

// Everything a Reno position is made of. Tests lay positions with it directly.
struct RenoTable {
    TurnPile stock;                 // face down; its last card is the stock top
    int stockUp = NoCard;           // the stock card turned up, waiting to be played or discarded
    std::vector<int> waste;         // the discards, bottom first
    TurnPile reserve;               // face down; its last card is the reserve down
    int reserveUp = NoCard;
    std::array<std::vector<int>, RenoColumns> columns; // row 0 first, all face up
    Foundations foundations;
    int selection = -1; // a tableau slot, or one of RenoRules' sources

    bool reserveExhausted() const { return reserve.empty() && reserveUp == NoCard; }

    friend bool operator==(const RenoTable&, const RenoTable&) = default;
};

class RenoRules {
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
    // Selection sources besides tableau slots: each face-up single card has its own.
    static constexpr int NoSource = -1;
    static constexpr int ReserveUpSource = -2;
    static constexpr int WasteSource = -3;
    static constexpr int StockUpSource = -4;
    // AutoPlay looks at the columns' last cards, the waste top, the reserve up and the stock
    // up, one card from each.
    static constexpr int AutoPlayGroups = 4;

    RenoRules() = default;
    explicit RenoRules(RenoTable table) : table_(std::move(table)) {}

    // Deals from the end of the deck: one card to each column, fifteen to the reserve (the
    // last of them on top), the remaining 33 to the stock.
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
    // Turns up the next stock card and the next reserve card where their places are free,
    // without a snapshot.
    bool autoPlayPrepare(GameEffects& fx);
    int autoPlayLimit() const { return table_.foundations.autoPlayLimit(); }
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks ---
    void clickStock(int posCode, int event, GameEffects& fx);
    void clickStockUp(int posCode, int event, GameEffects& fx);
    void clickWaste(int posCode, int event, GameEffects& fx);
    void clickReserveDown(int posCode, int event, GameEffects& fx);
    void clickReserveUp(int posCode, int event, GameEffects& fx);
    void clickTableau(int slot, int event, GameEffects& fx);
    void clickFoundation(int foundation, int event, GameEffects& fx);

    const RenoTable& table() const { return table_; }
    static int lastSlot(const RenoTable& table, int column);

    friend bool operator==(const RenoRules&, const RenoRules&) = default;

private:
    void moveSelectionToColumn(int column, int event, GameEffects& fx);
    void removeSelected();

    RenoTable table_;
};
