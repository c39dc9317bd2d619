// Calculation's rules on laid positions: the deal, the four foundation sequences, the stock
// turned once, the waste piles and AutoPlay.

#include "CalculationFixtures.h"

#include "TestSupport.h"
#include "core/Clock.h"
#include "table/GameRules.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using calculation_test::Lay;
using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

namespace {

using Sounds = QStringList;
// Short names for the rules' pile ids, as passed to onCard.
constexpr int Stock = CalculationRules::Stock;
constexpr int Open = CalculationRules::Open;
constexpr int Waste = CalculationRules::Waste;
constexpr int Found = CalculationRules::Foundation;
// The selection value that means the open card, as distinct from waste pile numbers 0 to 3.
constexpr int OpenSource = CalculationRules::OpenSource;

// Maps rank text to 0 for A up to 12 for K, as CardRank counts ranks; an unknown name gives 13,
// the vector's size.
int RankOf(const std::string& name)
{
    static const std::vector<std::string> names{"A", "2", "3", "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};
    return int(std::find(names.begin(), names.end(), name) - names.begin());
}

} // namespace

TEST(CalculationDeal, BaseCardsOnTheFoundationsAndNeverInTheStock)
{
    EXPECT_EQ(CalculationRules::fixedCards(), CardsFromText("AH 2C 3D 4S"));
    // The framework's own deck fill, as a real deal gets it.
    for (unsigned seed : {1u, 77u, 123456u}) {
        // The clock's seconds seed FillDeck's shuffle, so the three seeds give three different
        // deals.
        testing_support::Clock().seconds = seed;
        // The deck is built from the base cards the way a real deal builds it. Whatever it holds,
        // the stock must end up with 48 cards and none of the bases.
        const std::vector<int> deck = FillDeck(CalculationRules::fixedCards());
        RecordingEffects fx;
        CalculationRules rules;
        rules.deal(deck, fx);
        const CalculationTable& t = rules.table();
        EXPECT_EQ(t.stock.count(), 48);
        for (int base : CalculationRules::fixedCards())
            EXPECT_EQ(std::count(t.stock.cards.begin(), t.stock.cards.end(), base), 0);
        for (int f = 0; f < 4; ++f)
            EXPECT_EQ(t.foundations[f], (FoundationPile{CalculationRules::fixedCards()[f], 1}));
        EXPECT_EQ(t.open, NoCard);
        // The score counts every card on the foundations, so the deal already scores 4.
        EXPECT_EQ(rules.score(), 4);
        // playedCounts leaves out the base cards, so each count starts at 0.
        EXPECT_EQ(rules.playedCounts(), (std::array<int, 4>{0, 0, 0, 0}));
        EXPECT_TRUE(fx.sounds.isEmpty());
    }
}

TEST(CalculationDeal, AFullDeckLosesItsBaseCardsToTheFoundations)
{
    // An identity deck 0..51 still holds the four base cards, so deal itself must drop them from
    // the stock.
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c)
        deck[c] = c;
    RecordingEffects fx;
    CalculationRules rules;
    rules.deal(deck, fx);
    EXPECT_EQ(rules.table().stock.count(), 48);
    // The stock's next card is the deck's last one; 51 is not a base card, so it stays.
    EXPECT_EQ(rules.table().stock.next(), 51) << "dealt from the deck's end";
    EXPECT_EQ(rules.score(), 4);
}

// Each foundation's whole run after its base card; every card of the next rank goes on, of
// any suit, and nothing else; the King ends it.
TEST(CalculationFoundations, EachSequenceStepsAndWrapsToTheKing)
{
    // Each line starts at the base rank, and foundation f steps f + 1 ranks modulo 13. Foundation
    // 2 goes Q (11) + 3 = 14, which wraps to 2.
    const char* sequences[4] = {
        "A 2 3 4 5 6 7 8 9 10 J Q K",
        "2 4 6 8 10 Q A 3 5 7 9 J K",
        "3 6 9 Q 2 5 8 J A 4 7 10 K",
        "4 8 Q 3 7 J 2 6 10 A 5 9 K",
    };
    for (int f = 0; f < 4; ++f) {
        std::vector<int> ranks;
        std::istringstream in(sequences[f]);
        for (std::string w; in >> w;)
            ranks.push_back(RankOf(w));
        ASSERT_EQ(ranks.size(), 13u);
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE(testing::Message() << "foundation " << f << " after " << i + 1 << " cards");
            // The i % 4 term moves the top card through the suits (ids 13 apart), showing that
            // only its rank counts.
            const int top = ranks[i] + 13 * (i % 4); // suits play no part
            CalculationTable t = Lay();
            // The count includes the base card, so count i + 1 means the top is the sequence's
            // i-th entry after the base.
            t.foundations[f] = {top, i + 1};
            const CalculationRules rules(t);
            // Every one of the 52 cards is tried: only the next rank in the sequence is taken, and
            // nothing once i reaches 12, the King.
            for (int card = 0; card < 52; ++card)
                EXPECT_EQ(rules.foundationTakes(f, card), i < 12 && CardRank(card) == ranks[i + 1])
                    << CardText(card) << " on " << CardText(top);
        }
    }
}

TEST(CalculationFoundations, AKingTakesNothingWhateverTheCount)
{
    for (int f = 0; f < 4; ++f) {
        CalculationTable t = Lay();
        // A King on top ends the foundation even with a count that does not match the King's place
        // in the sequence.
        t.foundations[f] = {CardFromText("KD"), 5};
        const CalculationRules rules(t);
        for (int card = 0; card < 52; ++card)
            EXPECT_FALSE(rules.foundationTakes(f, card)) << f << ' ' << CardText(card);
    }
}

TEST(CalculationFoundations, TheSelectedCardGoesUpFromTheOpenPlaceOrAWasteTop)
{
    struct Case {
        const char* what;
        CalculationTable position;
        int foundation;
        CalculationTable after;
    };
    // In each case the selection is cleared by the move, since no expected table has a selection.
    // Wraps: Q (11) + 2 = 13 gives an Ace, 10 (9) + 4 gives an Ace, and Ace (0) + 4 gives a Five.
    const Case cases[] = {
        {"open card by one", Lay().open("2S").sel(OpenSource).stock("5C"), 0,
         Lay().found(0, "2S", 2).stock("5C")},
        {"waste top by two", Lay().waste(1, "9C 4D").sel(1), 1,
         Lay().found(1, "4D", 2).waste(1, "9C")},
        {"a pile's only card, the place is empty again", Lay().waste(3, "8H").sel(3), 3,
         Lay().found(3, "8H", 2)},
        {"Queen then Ace by two", Lay().found(1, "QC", 6).waste(0, "AS").sel(0), 1,
         Lay().found(1, "AS", 7)},
        {"Ten then Ace by four", Lay().found(3, "TC", 9).open("AD").sel(OpenSource), 3,
         Lay().found(3, "AD", 10)},
        {"Ace then Five by four", Lay().found(3, "AD", 10).open("5H").sel(OpenSource), 3,
         Lay().found(3, "5H", 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalculationRules rules(c.position);
        const int before = rules.score();
        RecordingEffects fx;
        // Clicking a foundation plays whatever is selected onto it.
        rules.onCard(Found, c.foundation, Click, fx);
        EXPECT_EQ(rules.table(), c.after);
        // A foundation move plays one sound, takes one snapshot and adds one to the score.
        EXPECT_EQ(fx.sounds, Sounds({"oneplus.wav"}));
        EXPECT_EQ(fx.backUps, 1);
        EXPECT_EQ(rules.score(), before + 1);
    }
}

TEST(CalculationFoundations, WrongCardsAndEmptyHandsChangeNothing)
{
    // The third case selects pile 1 while the only card lies on pile 2; the fourth has a King on
    // top.
    const CalculationTable cases[] = {
        Lay().open("3S"),                         // nothing selected
        Lay().open("3S").sel(OpenSource),         // foundation 0 wants a Two
        Lay().waste(2, "2D").sel(1),              // a selection without a card
        Lay().found(0, "KC", 13).open("AC").sel(OpenSource), // finished
    };
    for (const CalculationTable& position : cases) {
        CalculationRules rules(position);
        RecordingEffects fx;
        // Every case clicks foundation 0, whose base is an Ace, so it wants a Two.
        rules.onCard(Found, 0, Click, fx);
        EXPECT_EQ(rules.table(), position);
        EXPECT_TRUE(fx.sounds.isEmpty());
        EXPECT_EQ(fx.backUps, 0);
    }
}

TEST(CalculationStock, ATurnPutsTheNextCardOnTheOpenPlace)
{
    // The stock's last listed card, 6H, is turned first.
    CalculationRules rules(Lay().stock("KC 9D 6H"));
    RecordingEffects fx;
    rules.onCard(Stock, CalculationRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table(), CalculationTable(Lay().stock("KC 9D").open("6H")));
    // A turn by a click takes a snapshot but plays no sound.
    EXPECT_EQ(fx.backUps, 1);
    EXPECT_TRUE(fx.sounds.isEmpty());

    // The stock waits while the open card lies there.
    rules.onCard(Stock, CalculationRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().open, CardFromText("6H"));
    EXPECT_EQ(rules.table().stock.count(), 2);
    EXPECT_EQ(fx.backUps, 1);
}

TEST(CalculationStock, TheLastCardStopsOnceAndStaysPlayable)
{
    CalculationRules rules(Lay().stock("2H"));
    RecordingEffects fx;
    rules.onCard(Stock, CalculationRules::StockCode, Click, fx);
    // Turning the last stock card plays the stop sound.
    EXPECT_EQ(fx.sounds, Sounds({"sstop.wav"}));
    EXPECT_TRUE(rules.table().stock.empty());

    // The open 2H is selected and then played on foundation 0, whose Ace base wants a Two.
    rules.onCard(Open, CalculationRules::OpenCode, Click, fx);
    rules.onCard(Found, 0, Click, fx);
    EXPECT_EQ(rules.table().foundations[0], (FoundationPile{CardFromText("2H"), 2}));
    EXPECT_EQ(rules.table().open, NoCard);

    // Nothing is left to turn, by a click or by AutoPlay, and the stop is not heard again.
    fx.clear();
    rules.onCard(Stock, CalculationRules::StockCode, Click, fx);
    // autoPlayPrepare answers false when there is nothing to turn.
    EXPECT_FALSE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(rules.table().open, NoCard);
    EXPECT_TRUE(fx.sounds.isEmpty());
    EXPECT_EQ(fx.backUps, 0);
}

TEST(CalculationStock, AutoPlayTurnsOnlyOntoAnEmptyOpenPlaceWithoutASnapshot)
{
    struct Case {
        CalculationTable position;
        bool turns;
    };
    // A stock with an empty open place turns, an open card blocks the turn, an empty stock has
    // nothing to give, and a waste selection does not block.
    const Case cases[] = {
        {Lay().stock("5C 7D"), true},
        {Lay().stock("5C").open("9H"), false},
        {Lay(), false},
        {Lay().stock("5C").waste(0, "JH").sel(0), true},
    };
    for (const Case& c : cases) {
        CalculationRules rules(c.position);
        RecordingEffects fx;
        EXPECT_EQ(rules.autoPlayPrepare(fx), c.turns) << rules.dump();
        // The open place changes exactly when a turn happened.
        EXPECT_EQ(rules.table().open != c.position.open, c.turns);
        // AutoPlay's turn takes no snapshot, unlike a turn by a click.
        EXPECT_EQ(fx.backUps, 0);
        EXPECT_EQ(rules.table().foundations, c.position.foundations) << "never to a foundation";
    }
}

TEST(CalculationWaste, TheOpenCardGoesOnAnyPileWhateverItsRank)
{
    // Each pile is tried empty, holding one card and holding three, to show that rank and height
    // do not matter.
    for (int k = 0; k < 4; ++k)
        for (const char* pile : {"", "3C", "KH 2S QD"}) {
            SCOPED_TRACE(testing::Message() << "pile " << k << " holding '" << pile << "'");
            CalculationRules rules(Lay().waste(k, pile).open("7S").sel(OpenSource));
            RecordingEffects fx;
            // topSlot gives the click code of pile k's top card, or of its empty place.
            const int slot = CalculationRules::topSlot(rules.table(), k);
            rules.onCard(Waste, slot, Click, fx);
            std::string after = pile;
            after += after.empty() ? "7S" : " 7S";
            // The open card lands on top of the pile, and both the open place and the selection
            // end up empty.
            EXPECT_EQ(rules.table(), CalculationTable(Lay().waste(k, after)));
            EXPECT_EQ(fx.sounds, Sounds({"one_move.wav"}));
            EXPECT_EQ(fx.backUps, 1);
        }
}

TEST(CalculationWaste, SelectingAndWhatAWasteCardCannotDo)
{
    struct Case {
        const char* what;
        CalculationTable position;
        int pile;
        int posCode;
        CalculationTable after;
        Sounds sounds;
    };
    // Pile k's slot i has code 50k + i. So 101 is pile 2's second card (its top), 50 is pile 1's
    // first slot and 150 is pile 3's first slot.
    const Case cases[] = {
        {"select a pile's top", Lay().waste(2, "4C 8D"), Waste, 101,
         Lay().waste(2, "4C 8D").sel(2), {"select.wav"}},
        {"unselect it", Lay().waste(2, "4C 8D").sel(2), Waste, 101, Lay().waste(2, "4C 8D"),
         {"unselect.wav"}},
        {"an empty place selects nothing", Lay(), Waste, 50, Lay(), {}},
        {"waste cards never move to another pile", Lay().waste(0, "9S").waste(1, "TS").sel(0),
         Waste, 50, Lay().waste(0, "9S").waste(1, "TS").sel(0), {}},
        {"nor onto an empty one", Lay().waste(0, "9S").sel(0), Waste, 150,
         Lay().waste(0, "9S").sel(0), {}},
        {"select the open card", Lay().open("JD"), Open, 0, Lay().open("JD").sel(OpenSource),
         {"select.wav"}},
        {"unselect it", Lay().open("JD").sel(OpenSource), Open, 0, Lay().open("JD"),
         {"unselect.wav"}},
        {"the open card while a waste card is selected", Lay().open("JD").waste(3, "5D").sel(3),
         Open, 0, Lay().open("JD").waste(3, "5D").sel(3), {}},
        {"a waste card while the open card is selected takes it", Lay().open("JD").waste(3, "5D").sel(OpenSource),
         Waste, 150, Lay().waste(3, "5D JD"), {"one_move.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalculationRules rules(c.position);
        RecordingEffects fx;
        // Each case is one click; the table and the exact sounds show whether it selected,
        // unselected, moved or did nothing.
        rules.onCard(c.pile, c.posCode, Click, fx);
        EXPECT_EQ(rules.table(), c.after);
        EXPECT_EQ(fx.sounds, c.sounds);
    }
}

TEST(CalculationWaste, PlayedCountsFollowTheFoundations)
{
    // Foundation 0 with count 5 has four cards played beyond its base; foundation 2 with a King
    // and 13 has twelve.
    const CalculationRules rules(Lay().found(0, "5C", 5).found(2, "KS", 13));
    EXPECT_EQ(rules.playedCounts(), (std::array<int, 4>{4, 0, 12, 0}));
    // The score adds the raw counts, bases included: 5 + 1 + 13 + 1 = 20.
    EXPECT_EQ(rules.score(), 5 + 1 + 13 + 1);
}
