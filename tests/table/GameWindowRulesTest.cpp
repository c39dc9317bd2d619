// The building blocks every game's rules share: foundations built up by suit, the AutoPlay
// limit and its candidates, building down in alternating colours, and the deck of a deal.

#include "table/GameRules.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>

using game_test::CardFromText;

namespace {

// Each name fills the next foundation's top in order, and "--" leaves that foundation empty as
// NoCard.
Foundations Tops(std::initializer_list<const char*> tops)
{
    Foundations f;
    int i = 0;
    for (const char* t : tops)
        f.top[i++] = std::string_view(t) == "--" ? NoCard : CardFromText(t);
    return f;
}

} // namespace

TEST(GameRulesFoundations, TakeAnAceWhenEmptyElseTheSameSuitOneHigher)
{
    // Foundation 0 is empty, 1 holds hearts up to the four, 2 is a finished spade run, and 3 holds
    // the club ace; the indices -1 and 4 lie outside the four foundations and are expected to take
    // nothing.
    const Foundations f = Tops({"--", "4H", "KS", "AC"});
    struct Case {
        int foundation;
        const char* card;
        bool takes;
    };
    const Case cases[] = {
        {0, "AD", true},  {0, "2D", false}, {1, "5H", true},  {1, "5D", false},
        {1, "6H", false}, {1, "3H", false}, {2, "AS", false}, {3, "2C", true},
        {3, "2S", false}, {-1, "AD", false}, {4, "AD", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.takes(c.foundation, CardFromText(c.card)), c.takes)
            << c.card << " on " << c.foundation;
    EXPECT_FALSE(f.takes(0, NoCard));
    EXPECT_EQ(f.firstTaking(CardFromText("AH")), 0);
    EXPECT_EQ(f.firstTaking(CardFromText("5H")), 1);
    EXPECT_EQ(f.firstTaking(CardFromText("9D")), -1);
    // The count is the sum of the top ranks, with an empty foundation counting 0: 0 + 4 (4H) + 13
    // (KS) + 1 (AC) = 18.
    EXPECT_EQ(f.cardCount(), 0 + 4 + 13 + 1);
    EXPECT_EQ(f.top[0], NoCard);
    // Suits run C D H S from 0, as in CardFromText, so hearts is suit 2.
    EXPECT_EQ(CardSuit(f.top[1]), 2);
}

TEST(GameRulesAutoPlay, TheLimitFollowsTheLowestFoundation)
{
    struct Case {
        Foundations tops;
        int limit;
        std::vector<const char*> candidates; // among AC 2C 3C 4C 5C 2H 4H
    };
    // The expected limit is the lowest top rank plus one, with an empty foundation counting as
    // rank 0. For example, 5S 3H 7D 4C gives 3 + 1 = 4, and four kings give 14. At limit 1 the
    // cases expect aces and twos; above that, only cards whose rank equals the limit.
    const Case cases[] = {
        {Tops({"--", "--", "--", "--"}), 1, {"AC", "2C", "2H"}},
        {Tops({"AS", "--", "--", "--"}), 1, {"AC", "2C", "2H"}},
        {Tops({"AS", "AH", "AD", "AC"}), 2, {"2C", "2H"}},
        {Tops({"5S", "3H", "7D", "4C"}), 4, {"4C", "4H"}},
        {Tops({"KS", "KH", "KD", "KC"}), 14, {}},
    };
    const std::vector<const char*> all = {"AC", "2C", "3C", "4C", "5C", "2H", "4H"};
    for (const Case& c : cases) {
        EXPECT_EQ(c.tops.autoPlayLimit(), c.limit);
        std::vector<const char*> found;
        for (const char* card : all)
            if (IsAutoPlayCandidate(CardFromText(card), c.limit))
                found.push_back(card);
        EXPECT_EQ(found, c.candidates) << "limit " << c.limit;
    }
    EXPECT_FALSE(IsAutoPlayCandidate(NoCard, 1));
}

TEST(GameRulesColumns, BuildingDownInAlternatingColours)
{
    struct Case {
        const char* lower;
        const char* higher;
        bool fits;
    };
    // The lower card must be exactly one rank below the higher one and of the other colour, with
    // diamonds and hearts red and clubs and spades black; a king does not wrap onto an ace.
    const Case cases[] = {
        {"9D", "TS", true},  {"9H", "TC", true},  {"9S", "TD", true},  {"9C", "TH", true},
        {"9D", "TH", false}, {"9S", "TC", false}, {"8D", "TS", false}, {"TD", "9S", false},
        {"KH", "AS", false}, {"QH", "KS", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildsDownAlternating(CardFromText(c.lower), CardFromText(c.higher)), c.fits)
            << c.lower << " on " << c.higher;
    EXPECT_FALSE(BuildsDownAlternating(NoCard, CardFromText("TS")));
    EXPECT_FALSE(BuildsDownAlternating(CardFromText("9D"), NoCard));
}

TEST(GameRulesDeck, EveryCardOnceExceptTheFixedOnesAndTheSameSecondTheSameDeal)
{
    // FillDeck is expected to shuffle from the fake clock's second, so fixing the second fixes the
    // deal.
    testing_support::Clock().seconds = 1234567;
    const std::vector<int> deck = FillDeck();
    ASSERT_EQ(deck.size(), 52u);
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, the deck must read 0..51, so each of the 52 ids appears exactly once.
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(sorted[i], i);
    EXPECT_EQ(FillDeck(), deck) << "the deal depends on the clock's second only";
    testing_support::Clock().seconds += 1;
    EXPECT_NE(FillDeck(), deck);

    const std::vector<int> fixed = {CardFromText("AC"), CardFromText("KS"), CardFromText("7H")};
    // The cards passed in are left out of the shuffle, so 52 - 3 = 49 remain.
    const std::vector<int> rest = FillDeck(fixed);
    ASSERT_EQ(rest.size(), 49u);
    for (int card : fixed)
        EXPECT_EQ(std::count(rest.begin(), rest.end(), card), 0) << CardText(card);
    std::vector<int> restSorted = rest;
    std::sort(restSorted.begin(), restSorted.end());
    // No two equal neighbours in the sorted rest means no card repeats.
    EXPECT_EQ(std::adjacent_find(restSorted.begin(), restSorted.end()), restSorted.end());
}

TEST(GameRulesText, CardNamesForDumps)
{
    EXPECT_EQ(CardText(0), "AC");
    // Ids are suit * 13 + rank index: 13 + 9 is diamonds with rank index 9, which is T.
    EXPECT_EQ(CardText(13 + 9), "TD");
    EXPECT_EQ(CardText(26 + 11), "QH");
    EXPECT_EQ(CardText(51), "KS");
    EXPECT_EQ(CardText(NoCard), "--");
    // Any id outside 0..51, like NoCard, prints as "--".
    EXPECT_EQ(CardText(52), "--");
}
