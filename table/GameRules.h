#pragma once
// Building blocks that the rules of every game share: places on the table, foundations built
// up by suit, the AutoPlay limit, the shuffled deck of a deal and short card names for dumps.
// Nothing here knows a widget: rules are plain values that tests can copy and compare.

#include "table/CardId.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int NoCard = -1;
inline constexpr int NoPile = -1;

// Where a card callback is aimed: the kind of pile (the game's own numbering, one per callback)
// and the posCode of the card window that was touched.
struct CardSpot {
    int pile = NoPile;
    int posCode = 0;

    friend bool operator==(const CardSpot&, const CardSpot&) = default;
};

// How a mouse event on a card window reaches a game's card callback.
enum class EventRoute {
    Pass,    // as it comes
    AsClick, // as a Click (a double click then acts as two clicks)
    Ignore,  // not at all
};
struct CardEventMap {
    EventRoute doubleClick = EventRoute::Pass;
    EventRoute rightClick = EventRoute::Pass;
};

// Card ranks as players count them: Ace 1 .. King 13.
constexpr int PlayerRank(int card) { return CardRank(card) + 1; }
// `lower` goes on `higher` in a column built down in alternating colours.
constexpr bool BuildsDownAlternating(int lower, int higher)
{
    return lower >= 0 && higher >= 0 && CardRank(higher) == CardRank(lower) + 1
           && IsRed(lower) != IsRed(higher);
}

// Four foundations built up by suit from the Ace; a foundation's suit is that of its Ace.
struct Foundations {
    std::array<int, 4> top{NoCard, NoCard, NoCard, NoCard};

    // An empty foundation takes an Ace; otherwise the same suit one rank higher.
    bool takes(int foundation, int card) const;
    // The first foundation, 0 to 3, that takes the card, or -1.
    int firstTaking(int card) const;
    void put(int foundation, int card) { top[foundation] = card; }
    // Cards on all four foundations together.
    int cardCount() const;
    // 1 while any foundation is empty, else the lowest top rank (Ace 1 .. King 13) plus 1.
    int autoPlayLimit() const;

    friend bool operator==(const Foundations&, const Foundations&) = default;
};

// A card AutoPlay may send up under the given limit: its rank equals the limit, or it is a Two
// while the limit is 1 (some Ace is up, another foundation still empty). Whether a foundation
// takes it is asked separately.
constexpr bool IsAutoPlayCandidate(int card, int limit)
{
    return card >= 0 && (PlayerRank(card) == limit || (PlayerRank(card) == 2 && limit == 1));
}

// The deck of a new deal: every card not in `fixedCards`, each drawn as Rand31() % 52 until it
// repeats none drawn before, then ShuffleDeck. The random generator is seeded with the current
// time first. Cards are dealt from the end.
std::vector<int> FillDeck(const std::vector<int>& fixedCards = {});

// "AC", "TD", "QS" ...: rank A 2-9 T J Q K, suit C D H S. "--" for no card.
std::string CardText(int card);
