#pragma once
// Pieces of rules that several games share: stocks, a reserve, a fanned pile's visible cards
// and foundations described by a base rank, a step, a wrap and a suit rule. Plain values with
// no sounds and no widgets; each game plays its own sounds around them. Last, the one click
// that several games answer alike: picking a card up and putting it down again.

#include "table/GameRules.h"

#include <vector>

class GameEffects;

// A face-down stock dealt onto a waste `count` cards at a time; when the stock is empty the
// whole waste turns over into it again, the first card dealt coming up first. The top card of
// the stock is kept apart because it is the one window the player clicks.
struct DrawStock {
    std::vector<int> stock; // the face-down cards under the top; the last one is next
    int top = NoCard;       // NoCard: the stock is exhausted (the place shows the redeal mark)
    std::vector<int> waste; // bottom first

    // A new stock of these cards (dealt from their end), the waste empty.
    void fill(std::vector<int> cards);
    // Moves up to `count` cards from the stock onto the waste; returns how many moved.
    int deal(int count);
    // Turns the waste over into the exhausted stock; false (nothing changes) when the waste is
    // empty or the stock is not exhausted.
    bool redeal();
    bool exhausted() const { return top == NoCard; }
    // The cards still in the stock, the top included.
    int stockCount() const { return int(stock.size()) + (top == NoCard ? 0 : 1); }

    friend bool operator==(const DrawStock&, const DrawStock&) = default;

private:
    void takeTop();
};

// A face-down pile turned one card at a time and gone through once: the stock of Reno,
// Pyramid, Golf, Calculation and Corners, or the reserve of Canfield and Reno.
struct TurnPile {
    std::vector<int> cards; // face down; the last one is turned next

    bool empty() const { return cards.empty(); }
    int count() const { return int(cards.size()); }
    // The next card, or NoCard when none is left.
    int next() const { return cards.empty() ? NoCard : cards.back(); }
    // Takes the next card off; NoCard when none is left. `last` tells whether it was the last
    // one (the moment a game plays its stop sound).
    int turn(bool* last = nullptr);

    friend bool operator==(const TurnPile&, const TurnPile&) = default;
};

// A pile shown as a fan: its last `shown` cards side by side; when more cards lie under them,
// a copy of the lowest fanned card lies a little to the left, under the fan, as the edge that
// tells there are more.
struct FanPlaces {
    int edge = NoCard;           // index into the pile of the card shown as the edge, or NoCard
    std::vector<int> fanned;     // indexes of the fanned cards, bottom first (the top last)
};
FanPlaces FanOf(int pileSize, int shown);

// How a foundation is built.
struct FoundationRule {
    static constexpr int AnyRank = -1;
    int baseRank = 0;     // the rank (0 Ace .. 12 King) an empty foundation takes; AnyRank: any
    int step = 1;         // ranks between one card and the next
    bool wrap = false;    // counting goes on past the King to the Ace
    bool sameSuit = true; // the next card is of the suit of the cards below it
    int size = 13;        // cards the foundation holds when it is complete

    // The rank that follows `rank` on this foundation, or -1 when none does (past the King
    // without a wrap).
    int nextRank(int rank) const;
};

// One foundation as the rule builds it.
struct FoundationPile {
    int top = NoCard;
    int count = 0;

    // Whether the rule lets `card` go on this pile. `baseRank` overrides the rule's base rank
    // when it is not AnyRank (a base fixed during the game, as by the first card played).
    bool takes(const FoundationRule& rule, int card,
               int baseRank = FoundationRule::AnyRank) const;
    void put(int card)
    {
        top = card;
        ++count;
    }

    friend bool operator==(const FoundationPile&, const FoundationPile&) = default;
};

// The clicks on a pile whose top card one click picks up and a second click puts down again (a
// waste, a column's last card, a free cell). `selection` is the rules' selection, `none` its
// code for nothing selected and `me` its code for this card; `occupied` whether the pile has a
// card. A double click sends the card to a foundation unless another card is selected; a click
// picks it up ("select.wav") when nothing is selected and puts it down ("unselect.wav") when it
// is the one selected. Returns false when another card is selected: the click then asks for a
// move onto this pile, which is the game's own affair.
bool PickUpClick(int& selection, int none, int me, bool occupied, CardSpot spot, int event,
                 GameEffects& fx);
