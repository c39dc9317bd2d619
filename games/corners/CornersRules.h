#pragma once
// Corners as a plain value: nine places in a three-by-three square. The four corners are
// foundations built up in suit from a base rank that the first card dealt fixes, wrapping
// past the King; the five other places are tableau piles built down regardless of suit, also
// wrapping, any card on an empty one. A stock is turned once, one card at a time, onto an open
// place; the open card may be laid on a discard pile whose top stays playable. The first card
// counts as played, so the score starts at 1.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

inline constexpr int CornersPlaces = 9; // place = 3 * row + column
inline constexpr std::array<int, 4> CornersCorners{0, 2, 6, 8};
inline constexpr std::array<int, 5> CornersTableau{1, 3, 4, 5, 7};

constexpr bool IsCornersCorner(int place)
{
    return place == 0 || place == 2 || place == 6 || place == 8;
}

// Everything a Corners position is made of. Tests lay positions with it directly.
struct CornersTable {
    std::array<std::vector<int>, CornersPlaces> places; // bottom first
    TurnPile stock;          // face down; the last card is turned next
    int open = NoCard;       // the card last turned from the stock
    std::vector<int> discard; // bottom first
    int baseRank = 0;        // rank (Ace 0 .. King 12) every corner starts with
    int selection = -1;      // a tableau place, OpenSource, DiscardSource or NoSource

    friend bool operator==(const CornersTable&, const CornersTable&) = default;
};

class CornersRules {
public:
    // The callbacks, one per kind of pile.
    enum Pile { Grid = 0, Open = 1, Discard = 2, Stock = 3 };

    static constexpr int StockCode = 150;
    static constexpr int OpenCode = 0;
    static constexpr int DiscardCode = 0;
    static constexpr int DiscardPlaceholderCode = 1998;
    static constexpr int NoSource = -1;
    static constexpr int OpenSource = -2;
    static constexpr int DiscardSource = -3;
    // AutoPlay tries every tableau place (1, 3, 4, 5, 7) against every corner (0, 2, 6, 8),
    // one pair per group, in that order.
    static constexpr int AutoPlayGroups = 20;

    // Corners are built up by one, in suit, wrapping; the base rank comes from the deal.
    static FoundationRule cornerRule();
    // `card` goes on a tableau pile topped by `top`: one rank lower, a King on an Ace.
    static bool tableauTakes(int top, int card);

    CornersRules() = default;
    explicit CornersRules(CornersTable table) : table_(std::move(table)) {}

    // --- what the game window framework asks of every game ---
    // Deals from the deck's end: the first card to the top left corner, one card to each
    // tableau place, the rest to the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const;
    bool hasSelection() const { return table_.selection != NoSource; }
    void clearSelection() { table_.selection = NoSource; }
    int playableCardAt(CardSpot spot) const;
    bool isSelectedAt(CardSpot spot) const;
    CardSpot selectedSpot() const;
    std::optional<CardSpot> foundationTarget() const;
    // Turns the stock when the open place is empty (no snapshot).
    bool autoPlayPrepare(GameEffects& fx);
    // Tableau place p's top when it goes on corner c, for group = 4 * (p's index) + (c's
    // index); only once the stock, the open place and the discard pile are all empty, and
    // never onto an empty corner.
    std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
    std::string dump() const;

    // --- the callbacks ---
    void clickGrid(int place, int event, GameEffects& fx);
    void clickOpen(int event, GameEffects& fx);
    void clickDiscard(int event, GameEffects& fx);
    void clickStock(GameEffects& fx);

    // Whether corner `place` takes `card` now.
    bool cornerTakes(int place, int card) const;
    // The first corner (0, 2, 6, 8) that takes the card, or -1.
    int firstCornerTaking(int card) const;
    int selectedCard() const;
    const CornersTable& table() const { return table_; }

    friend bool operator==(const CornersRules&, const CornersRules&) = default;

private:
    void clickTableau(int place, int event, GameEffects& fx);
    void moveToCorner(int corner, int event, GameEffects& fx);
    void takeSelectedCard();

    CornersTable table_;
};
