/*
 * Implements the shared rule helpers. These are the foundation checks and counts, the deal's deck
 * drawn without repeats around any fixed cards, and two-letter card names.
 */
#include "table/GameRules.h"
#include "table/RulePieces.h"

#include "core/Clock.h"
#include "core/Random.h"

#include <algorithm>

bool Foundations::takes(int foundation, int card) const
{
    if (foundation < 0 || foundation >= 4)
        return false;
    static constexpr FoundationRule bySuitFromAce{};
    const int t = top[foundation];
    // A foundation built up from its Ace holds as many cards as its top card's rank, so that rank
    // serves as its count.
    return FoundationPile{t, t < 0 ? 0 : PlayerRank(t)}.takes(bySuitFromAce, card);
}

int Foundations::firstTaking(int card) const
{
    for (int f = 0; f < 4; ++f)
        if (takes(f, card))
            return f;
    return -1;
}

int Foundations::cardCount() const
{
    // For example, tops of King, Five, empty and Ace give 13 + 5 + 0 + 1 = 19.
    int n = 0;
    for (int t : top)
        n += t < 0 ? 0 : PlayerRank(t);
    return n;
}

int Foundations::autoPlayLimit() const
{
    int lowest = 14;
    for (int t : top) {
        if (t < 0)
            return 1;
        lowest = std::min(lowest, PlayerRank(t));
    }
    // For example, a lowest top of Four gives 5, and four Kings give 14.
    return lowest + 1;
}

std::vector<int> FillDeck(const std::vector<int>& fixedCards)
{
    SeedRandom(uint32_t(CurrentTimeSeconds()));
    const auto isFixed = [&](int c) {
        return std::find(fixedCards.begin(), fixedCards.end(), c) != fixedCards.end();
    };
    int wanted = 0;
    for (int c = 0; c < 52; ++c)
        wanted += isFixed(c) ? 0 : 1;

    std::vector<int> deck;
    deck.reserve(wanted);
    std::array<bool, 52> taken{};
    while (int(deck.size()) < wanted) {
        int c;
        // Rejection sampling: redraws until it finds a card that is neither taken nor fixed.
        do {
            c = Rand31() % 52;
        } while (taken[c] || isFixed(c));
        taken[c] = true;
        deck.push_back(c);
    }
    ShuffleDeck(deck.data(), int(deck.size()));
    return deck;
}

std::string CardText(int card)
{
    if (card < 0 || card > 51)
        return "--";
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "CDHS";
    return {ranks[CardRank(card)], suits[CardSuit(card)]};
}
