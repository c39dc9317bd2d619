// The pieces of rules and layouts that several games share, each as a table of cases.

#include "table/CardId.h"
#include "table/GameLayout.h"
#include "table/RulePieces.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using game_test::CardFromText;
using game_test::CardsFromText;

namespace {

// Joins the cards' texts with single spaces and gives "" for no cards, so a whole pile can be
// compared as one string below.
std::string Texts(const std::vector<int>& cards)
{
    std::string out;
    for (int c : cards)
        out += (out.empty() ? "" : " ") + CardText(c);
    return out;
}

} // namespace

// fill puts the last listed card on top, so "7C ... AC" deals AC first. Each deal(3) moves up to
// three cards onto the waste in the order dealt and returns how many it moved. Seven cards
// therefore go 3, 3, 1, and then 0 once the stock is empty.
TEST(DrawStock, DealsInThreesAndTurnsTheWasteOverWithTheFirstCardDealtOnTop)
{
    DrawStock s;
    s.fill(CardsFromText("7C 6C 5C 4C 3C 2C AC")); // AC is dealt first
    EXPECT_EQ(CardText(s.top), "AC");
    EXPECT_EQ(s.stockCount(), 7);

    struct Step {
        int dealt;
        const char* waste;
        const char* top;
    };
    // Each step holds the count deal(3) returns, the whole waste afterwards (bottom first) and the
    // stock's top. The fourth step checks that dealing from an empty stock moves nothing and
    // leaves the waste as it was.
    for (const Step& step : {Step{3, "AC 2C 3C", "4C"}, Step{3, "AC 2C 3C 4C 5C 6C", "7C"},
                             Step{1, "AC 2C 3C 4C 5C 6C 7C", "--"}, Step{0, "AC 2C 3C 4C 5C 6C 7C", "--"}}) {
        EXPECT_EQ(s.deal(3), step.dealt);
        EXPECT_EQ(Texts(s.waste), step.waste);
        EXPECT_EQ(CardText(s.top), step.top);
    }
    EXPECT_TRUE(s.exhausted());
    EXPECT_EQ(s.stockCount(), 0);

    // redeal works only on an exhausted stock. It empties the waste, and the next deal repeats the
    // first three cards. After that one deal the stock is no longer exhausted, so a second redeal
    // is refused.
    ASSERT_TRUE(s.redeal());
    EXPECT_TRUE(s.waste.empty());
    EXPECT_EQ(CardText(s.top), "AC") << "the first card dealt comes up first again";
    EXPECT_EQ(s.deal(3), 3);
    EXPECT_EQ(Texts(s.waste), "AC 2C 3C");
    EXPECT_FALSE(s.redeal()) << "only an exhausted stock is turned over";

    // A stock filled with no cards counts as exhausted, yet redeal still fails because the waste
    // holds nothing.
    DrawStock empty;
    empty.fill({});
    EXPECT_TRUE(empty.exhausted());
    EXPECT_FALSE(empty.redeal()) << "nothing to turn over";
}

TEST(TurnPile, TurnsOneCardAtATimeAndTellsTheLast)
{
    // The last listed card turns first, so "KD 5S" gives 5S and then KD. turn reports through its
    // pointer whether that card was the last one. next returns the card that would turn next
    // without taking it, since KD still turns afterwards.
    TurnPile p{CardsFromText("KD 5S")};
    bool last = true;
    EXPECT_EQ(CardText(p.turn(&last)), "5S");
    EXPECT_FALSE(last);
    EXPECT_EQ(CardText(p.next()), "KD");
    EXPECT_EQ(CardText(p.turn(&last)), "KD");
    EXPECT_TRUE(last);
    EXPECT_TRUE(p.empty());
    // On an empty pile turn returns NoCard and sets the flag to false, not true.
    EXPECT_EQ(p.turn(&last), NoCard);
    EXPECT_FALSE(last) << "turning an empty pile is no last card";
}

TEST(FanOf, ShowsTheLastCardsAndACopyOfTheLowestAsTheEdgeWhenMoreLieBelow)
{
    // size is the pile's card count and shown is the most cards the fan shows. fanned lists the
    // indexes of the fanned cards, bottom first, and edge is the index painted beneath them, or
    // NoCard.
    struct Case {
        int size;
        int shown;
        std::vector<int> fanned;
        int edge;
    };
    // When 3 are shown, piles of up to 3 cards fan whole and have no edge. A pile of 5 fans its
    // last three cards, 2 3 4, and the edge repeats card 2, the lowest fanned card, to stand for
    // the two hidden below it.
    const Case cases[] = {
        {0, 3, {}, NoCard},           {1, 3, {0}, NoCard},       {2, 3, {0, 1}, NoCard},
        {3, 3, {0, 1, 2}, NoCard},    {4, 3, {1, 2, 3}, 1},      {5, 3, {2, 3, 4}, 2},
        {4, 4, {0, 1, 2, 3}, NoCard}, {5, 4, {1, 2, 3, 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " cards, " << c.shown << " shown");
        const FanPlaces fan = FanOf(c.size, c.shown);
        EXPECT_EQ(fan.fanned, c.fanned);
        EXPECT_EQ(fan.edge, c.edge);
    }
}

TEST(LayFan, PlacesTheFanItsEdgeAndTheEmptyPlace)
{
    struct Case {
        const char* pile;
        std::string windows; // "card@x" bottom first, the top last; "*" marks the callback
    };
    // An empty pile lays one placeholder at x 100. Three cards land at 100, 114 and 128, so each
    // card sits 14 pixels right of the one below. With five cards only the last three show, and a
    // copy of 4C lies 2 pixels further left, at 98, as the edge. Only the top window carries pile
    // 7.
    const Case cases[] = {
        {"", "<empty>@100*"},
        {"4C", "4C@100*"},
        {"4C 9H 2S", "4C@100 9H@114 2S@128*"},
        {"KD QC 4C 9H 2S", "4C@98 4C@100 9H@114 2S@128*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pile);
        TableView view;
        // Only the x of 100 and the pile number 7 are read back below. The other arguments are the
        // same in every case.
        LayFan(view, CardsFromText(c.pile), 100, 10, 50, 7, 0, false, FanLook{});
        std::string got;
        for (const CardSpec& s : view.windows) {
            got += got.empty() ? "" : " ";
            // A window showing PlaceholderMark prints as "<empty>", and a star is added when the
            // window's pile field is 7.
            got += (s.pictureId == PlaceholderMark ? std::string("<empty>") : CardText(s.pictureId))
                   + "@" + std::to_string(s.x) + (s.pile == 7 ? "*" : "");
        }
        EXPECT_EQ(got, c.windows);
    }
}

TEST(LayFaceDownPile, PaintsTheCardsBelowAsASlantingEdgeAtMostFiveDeep)
{
    // The depth is one less than the card count, capped at 5. So 2 cards paint 1 edge picture, and
    // both 6 and 9 paint 5. The top window moves one pixel right and one pixel up per painted card
    // from (10, 10); with 9 cards it ends at (15, 5).
    for (int n : {0, 1, 2, 6, 9}) {
        SCOPED_TRACE(n);
        std::vector<int> cards;
        for (int i = 0; i < n; ++i)
            cards.push_back(i);
        TableView view;
        LayFaceDownPile(view, cards, 10, 10, 5, 1, 150, NoRedealMark);
        // Exactly one window is laid whatever the count, and the cards below go only into
        // view.painted.
        ASSERT_EQ(view.windows.size(), 1u);
        const CardSpec& top = view.windows[0];
        const int depth = n == 0 ? 0 : std::min(n - 1, 5);
        EXPECT_EQ(view.painted.size(), size_t(depth));
        // An empty pile shows NoRedealMark face up. Otherwise the window shows the last card face
        // down. In every case the window keeps posCode 150.
        EXPECT_EQ(top.pictureId, n == 0 ? NoRedealMark : n - 1);
        EXPECT_EQ(top.faceUp, n == 0);
        EXPECT_EQ(QPoint(top.x, top.y), QPoint(10 + depth, 10 - depth));
        EXPECT_EQ(top.posCode, 150);
    }
}

TEST(FoundationRule, EachRuleBuildsItsWholeSequenceAndThenTakesNothing)
{
    // Each case gives the rule, the base rank passed to takes, and the thirteen cards the rule
    // must accept, in order.
    struct Case {
        const char* name;
        FoundationRule rule;
        int baseRank;           // AnyRank: the rule's own
        const char* sequence;   // the only cards taken, one after another
    };
    constexpr int Any = FoundationRule::AnyRank;
    // Ranks run from 0 for the Ace to 12 for the King, as nextRank(12) shows below. Steps of two
    // from the Two give 2 4 6 8 T Q, then wrap to A 3 5 7 9 J K, so every rank comes exactly once.
    // The base rank 8 in the last case is the Nine, and its sequence wraps from the King to the
    // Ace and ends on the Eight.
    const Case cases[] = {
        {"by suit from the Ace", {}, Any, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH"},
        {"steps of two from the Two, any suit, wrapping", {1, 2, true, false}, Any,
         "2C 4D 6H 8S TC QD AH 3S 5C 7D 9H JS KC"},
        {"steps of three from the Three", {2, 3, true, false}, Any,
         "3C 6D 9H QS 2C 5D 8H JS AC 4D 7H TS KC"},
        {"steps of four from the Four", {3, 4, true, false}, Any,
         "4C 8D QH 3S 7C JD 2H 6S TC AD 5H 9S KC"},
        {"in suit from a base fixed in play, wrapping", {Any, 1, true, true}, 8,
         "9S TS JS QS KS AS 2S 3S 4S 5S 6S 7S 8S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> wanted = CardsFromText(c.sequence);
        FoundationPile pile;
        for (size_t i = 0; i < wanted.size(); ++i) {
            // Of all 52 cards exactly the wanted one goes on, apart from its other suits
            // when the rule ignores suits.
            for (int card = 0; card < 52; ++card) {
                // On the first card a same-suit rule takes any suit of the wanted rank, because no
                // card is down yet to fix the suit. After that only the wanted card's suit fits.
                const bool fits = CardRank(card) == CardRank(wanted[i])
                                  && (!c.rule.sameSuit || i == 0 || CardSuit(card) == CardSuit(wanted[i]));
                EXPECT_EQ(pile.takes(c.rule, card, c.baseRank), fits)
                    << "card " << CardText(card) << " at step " << i;
            }
            pile.put(wanted[i]);
        }
        // Once thirteen cards are down, the pile refuses all 52 cards, including under the
        // wrapping rules.
        EXPECT_EQ(pile.count, 13);
        for (int card = 0; card < 52; ++card)
            EXPECT_FALSE(pile.takes(c.rule, card, c.baseRank)) << "a full pile took " << CardText(card);
    }
}

TEST(FoundationRule, WithoutAWrapNothingFollowsTheKing)
{
    const FoundationRule noWrap{0, 1, false, true, 20};
    FoundationPile pile{CardFromText("KH"), 13};
    for (int card = 0; card < 52; ++card)
        EXPECT_FALSE(pile.takes(noWrap, card));
    // Without the wrap the King's next rank is -1, so nothing can follow it. With the wrap the
    // Ace, rank 0, follows.
    EXPECT_EQ(noWrap.nextRank(12), -1);
    EXPECT_EQ(FoundationRule({0, 1, true}).nextRank(12), 0);
}

TEST(PickUpClick, PicksUpPutsDownSendsUpOrLeavesTheMoveToTheGame)
{
    // A selection is a pile number, and None means nothing is picked up. Me is this pile and Other
    // is any other pile.
    constexpr int None = -1;
    constexpr int Me = 7;
    constexpr int Other = 3;
    const CardSpot spot{2, 150};
    const struct {
        int selection;
        bool occupied;
        int event;
        bool handled;
        int after;
        const char* sound; // "" for none
        bool sent;
    } cases[] = {
        {None, true, Click, true, Me, "select.wav", false},
        {Me, true, Click, true, None, "unselect.wav", false},
        {Other, true, Click, false, Other, "", false},  // a move onto this pile
        {None, false, Click, true, None, "", false},    // nothing to pick up
        {Other, false, Click, false, Other, "", false}, // a move into the empty place
        {None, true, DoubleClick, true, None, "", true},
        {Me, true, DoubleClick, true, Me, "", true},
        {Other, true, DoubleClick, true, Other, "", false},
        {None, false, DoubleClick, true, None, "", false},
        {None, true, Programmatic, true, Me, "select.wav", false},
    };
    // A click on an occupied pile picks it up with select.wav, and a second click puts it down
    // with unselect.wav. A click while another pile is selected returns false, leaving the move to
    // the game. A double click on an occupied pile sends the spot only when nothing or this pile
    // is selected, and the selection stays as it was. Programmatic behaves like a plain pick-up
    // click.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection " << c.selection << ", occupied "
                                        << c.occupied << ", event " << c.event);
        game_test::RecordingEffects fx;
        int selection = c.selection;
        // None is also passed as the value that marks no selection. RecordingEffects keeps every
        // sound played and every spot sent, so both can be checked afterwards.
        EXPECT_EQ(PickUpClick(selection, None, Me, c.occupied, spot, c.event, fx), c.handled);
        EXPECT_EQ(selection, c.after);
        EXPECT_EQ(fx.sounds, std::string(c.sound).empty() ? QStringList()
                                                           : QStringList{QString(c.sound)});
        EXPECT_EQ(fx.sends, c.sent ? std::vector<CardSpot>{spot} : std::vector<CardSpot>{});
    }
}
