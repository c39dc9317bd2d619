#pragma once
// Pyramid as a plain value: 28 face-up cards in a pyramid of seven rows, a face-down stock
// turned once, one card at a time, onto an open place, and a discard pile beside it. Kings go
// off singly, uncovered pairs whose ranks add up to 13 (Ace 1 .. Queen 12) go off together;
// every card taken off is a point. A click, a double click and a right click all act as one
// click. AutoPlay only turns the stock when the open place is empty.

#include "table/GameEffects.h"
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int PyramidRows = 7;
inline constexpr int PyramidCards = 28; // row r holds positions r(r+1)/2 .. r(r+1)/2 + r

struct PyramidTable {
    std::array<int, PyramidCards> pyramid; // NoCard once taken off
    TurnPile stock;                         // face down; the last card is the stock top
    int open = NoCard;                      // the card turned from the stock, or NoCard
    std::vector<int> discard;               // bottom first
    int selection = -1; // a pyramid position, OpenSource, DiscardSource, or -1 for none
    int score = 0;      // cards taken off

    PyramidTable() { pyramid.fill(NoCard); }
    friend bool operator==(const PyramidTable&, const PyramidTable&) = default;
};

class PyramidRules {
public:
    enum Pile { PyramidPile = 0, OpenPile = 1, DiscardPile = 2, StockPile = 3 };
    static constexpr int StockCode = 150;
    static constexpr int OpenCode = 0;
    static constexpr int DiscardCode = 0;
    static constexpr int DiscardPlaceholderCode = 1998;
    static constexpr int NoSelection = -1;
    static constexpr int OpenSource = -2;
    static constexpr int DiscardSource = -3;
    static constexpr CardEventMap Events{EventRoute::AsClick, EventRoute::AsClick};

    PyramidRules() = default;
    explicit PyramidRules(PyramidTable table) : table_(std::move(table)) {}

    // Lays the deck from its end: 28 cards row by row into the pyramid, the rest the stock.
    void deal(const std::vector<int>& deck, GameEffects& fx);
    void onCard(int pile, int posCode, int event, GameEffects& fx);
    int score() const { return table_.score; }
    void clearSelection() { table_.selection = NoSelection; }
    std::string dump() const;
    // AutoPlay turns the stock onto an empty open place, whatever is selected; nothing else is
    // ever automatic. True when it turned a card.
    bool autoPlayPrepare(GameEffects& fx);

    void clickPyramid(int position, GameEffects& fx);
    void clickOpen(GameEffects& fx);
    void clickDiscard(GameEffects& fx);
    void clickStock(GameEffects& fx);

    // The row of a pyramid position.
    static int rowOf(int position);
    // A pyramid card can be clicked when each of the two cards that cover it is gone or is the
    // selected card: a selected card counts as absent, so it can pair with a card that only it
    // covers.
    bool enabled(int position) const;
    // The stock can be clicked only while the open place is empty.
    bool stockEnabled() const { return table_.open == NoCard && !table_.stock.empty(); }

    const PyramidTable& table() const { return table_; }

    friend bool operator==(const PyramidRules&, const PyramidRules&) = default;

private:
    // The selected card's id, or NoCard.
    int selectedCard() const;
    // Takes the selected card and `clicked` off when their ranks add up to 13; the caller then
    // removes `clicked` from its place. False (nothing changes) otherwise.
    bool pairWithSelection(int clicked, GameEffects& fx);
    // A click on a card that lies free (a pyramid card or the open card); `source` is its
    // selection code. True when the card was taken off.
    bool clickFreeCard(int card, int source, GameEffects& fx);
    void turnStock(GameEffects& fx);

    PyramidTable table_;
};
