// Corners' rules on laid positions: the deal, the corners built in suit from the base rank,
// the tableau built down with the wrap, the open card and the discard pile, double clicks,
// AutoPlay's conditions and order, and which moves can be taken back.

#include "CornersFixtures.h"

#include <gtest/gtest.h>

using corners_test::Lay;
using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

namespace {

using Sounds = QStringList;
// Short names for the pile codes and selection sources used in the cases below.
constexpr int Grid = CornersRules::Grid;
constexpr int Open = CornersRules::Open;
constexpr int Discard = CornersRules::Discard;
constexpr int Stock = CornersRules::Stock;
constexpr int OpenSource = CornersRules::OpenSource;
constexpr int DiscardSource = CornersRules::DiscardSource;

} // namespace

TEST(CornersDeal, FirstCardToTheTopLeftCornerAndOneToEachTableauPlace)
{
    // Multiplying by 7, which is coprime to 52, gives a permutation of all 52 cards, so the deal
    // sees a full deck in a known order.
    std::vector<int> deck(52);
    for (int c = 0; c < 52; ++c)
        deck[c] = (c * 7) % 52; // deck[51] = 45, the Seven of spades, is dealt first
    RecordingEffects fx;
    CornersRules rules;
    rules.deal(deck, fx);
    const CornersTable& t = rules.table();
    // The deal takes cards from the back. The last card goes to corner 0 and sets baseRank, and
    // the next five go in order to places 1, 3, 4, 5 and 7; the remaining 46 form the stock, with
    // deck[45] turned next.
    EXPECT_EQ(t.places[0], std::vector<int>{deck[51]});
    EXPECT_EQ(t.baseRank, CardRank(deck[51]));
    EXPECT_EQ(t.places[1], std::vector<int>{deck[50]});
    EXPECT_EQ(t.places[3], std::vector<int>{deck[49]});
    EXPECT_EQ(t.places[4], std::vector<int>{deck[48]});
    EXPECT_EQ(t.places[5], std::vector<int>{deck[47]});
    EXPECT_EQ(t.places[7], std::vector<int>{deck[46]});
    for (int corner : {2, 6, 8})
        EXPECT_TRUE(t.places[corner].empty());
    EXPECT_EQ(t.stock.count(), 46);
    EXPECT_EQ(t.stock.next(), deck[45]);
    EXPECT_EQ(t.open, NoCard);
    EXPECT_TRUE(t.discard.empty());
    // One card already lies on a corner, and the score starts at 1 with no sound played.
    EXPECT_EQ(rules.score(), 1);
    EXPECT_TRUE(fx.sounds.isEmpty());
}

// With base rank Nine an empty corner takes any Nine and nothing else; the corner then runs
// 9 10 J Q K A 2 .. 8 in its suit, the suit kept at every step, Two on Ace included.
TEST(CornersFoundations, BuiltUpInSuitFromTheBaseRankWithTheWrap)
{
    // Base rank Nine is 8 when zero-based, so the empty corner 2 accepts only the four Nines.
    for (int card = 0; card < 52; ++card)
        EXPECT_EQ(Lay(9).rules().cornerTakes(2, card), CardRank(card) == 8) << CardText(card);

    const std::vector<int> run = CardsFromText("9C TC JC QC KC AC 2C 3C 4C 5C 6C 7C 8C");
    // For each prefix length n of the run on corner 6, exactly one card, run[n], is accepted, and
    // the full 13-card run accepts nothing; e.g. n = 5 ends on KC, so only AC is accepted, the
    // wrap from King to Ace.
    for (size_t n = 1; n <= run.size(); ++n) {
        CornersTable t = Lay(9);
        t.places[6].assign(run.begin(), run.begin() + n);
        const CornersRules rules(t);
        for (int card = 0; card < 52; ++card)
            EXPECT_EQ(rules.cornerTakes(6, card), n < run.size() && card == run[n])
                << CardText(card) << " after " << n << " cards";
    }
}

TEST(CornersFoundations, NoCardGoesOnATableauPlaceAsOnACorner)
{
    // Place 4 is a tableau place, so even the Two of diamonds, which would follow AD on a corner,
    // is refused there.
    const CornersRules rules = Lay(1).at(4, "AD").rules();
    for (int card = 0; card < 52; ++card)
        EXPECT_FALSE(rules.cornerTakes(4, card));
}

TEST(CornersTableau, BuiltDownRegardlessOfSuitWithTheWrap)
{
    struct Case {
        const char* top; // "--": an empty place
        const char* card;
        bool takes;
    };
    // Any suit goes one rank lower, a King goes on an Ace by the wrap, and an empty place takes
    // any card. A card going up, one of the same rank, one two ranks down, and a King on a Two are
    // all refused.
    const Case cases[] = {
        {"AS", "KD", true},  {"2H", "AC", true},  {"KC", "QC", true}, {"KC", "QH", true},
        {"7D", "6S", true},  {"--", "5H", true},  {"--", "KS", true}, {"AS", "2D", false},
        {"QC", "KD", false}, {"5H", "3H", false}, {"9S", "9D", false}, {"2H", "KC", false},
    };
    for (const Case& c : cases) {
        // The static check takes NoCard for an empty place.
        const int top = std::string(c.top) == "--" ? NoCard : CardFromText(c.top);
        EXPECT_EQ(CornersRules::tableauTakes(top, CardFromText(c.card)), c.takes)
            << c.card << " on " << c.top;
    }
}

// Every kind of move from every kind of source: what the table holds after it, the sound,
// and whether it can be taken back.
TEST(CornersMoves, EachMoveItsSoundAndItsSnapshot)
{
    struct Case {
        const char* what;
        CornersTable position;
        int pile;
        int posCode;
        int event;
        CornersTable after;
        Sounds sounds;
        int backUps;
    };
    // Expected tables are built without sel, so each move must leave the selection as a fresh Lay
    // has it. Moves onto a corner play oneplus.wav and all others play one_move.wav. A
    // Programmatic event, the end of a slide, records no snapshot, and turning the stock records
    // neither a snapshot nor a sound.
    const Case cases[] = {
        {"tableau to tableau", Lay().at(1, "8C").at(3, "9H").sel(1), Grid, 3, Click,
         Lay().at(3, "9H 8C"), {"one_move.wav"}, 1},
        {"the last card leaves the place empty, onto an empty place",
         Lay().at(4, "QS").sel(4), Grid, 7, Click, Lay().at(7, "QS"), {"one_move.wav"}, 1},
        {"open card to tableau, a King on an Ace", Lay().at(5, "AD").open("KH").sel(OpenSource),
         Grid, 5, Click, Lay().at(5, "AD KH"), {"one_move.wav"}, 1},
        {"discard top to tableau", Lay().at(1, "3S").discard("JC 2D").sel(DiscardSource), Grid,
         1, Click, Lay().at(1, "3S 2D").discard("JC"), {"one_move.wav"}, 1},
        {"open card to the empty discard pile", Lay().open("6C").sel(OpenSource), Discard,
         CornersRules::DiscardPlaceholderCode, Click, Lay().discard("6C"), {"one_move.wav"}, 1},
        {"open card onto the discard pile", Lay().open("6C").discard("TD").sel(OpenSource),
         Discard, 0, Click, Lay().discard("TD 6C"), {"one_move.wav"}, 1},
        {"open card to an empty corner", Lay(6).at(0, "6D").open("6S").sel(OpenSource), Grid,
         8, Click, Lay(6).at(0, "6D").at(8, "6S"), {"oneplus.wav"}, 1},
        {"discard top onto its corner", Lay(6).at(0, "6D").discard("9S 7D").sel(DiscardSource),
         Grid, 0, Click, Lay(6).at(0, "6D 7D").discard("9S"), {"oneplus.wav"}, 1},
        {"tableau top onto its corner, by a double click on the corner",
         Lay(12).at(2, "QH KH").at(7, "5C AH").sel(7), Grid, 2, DoubleClick,
         Lay(12).at(2, "QH KH AH").at(7, "5C"), {"oneplus.wav"}, 1},
        {"a slide's end makes no second snapshot", Lay(6).at(0, "6D").at(1, "7D").sel(1), Grid,
         0, Programmatic, Lay(6).at(0, "6D 7D"), {"oneplus.wav"}, 0},
        {"the stock turns without a snapshot or a sound", Lay().stock("2C 3C"), Stock,
         CornersRules::StockCode, Click, Lay().stock("2C").open("3C"), {}, 0},
    };
    // backUps counts the snapshots RecordingEffects saw, so 1 means the move can be taken back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CornersRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(c.pile, c.posCode, c.event, fx);
        EXPECT_EQ(rules.table(), c.after);
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.backUps, c.backUps);
    }
}

TEST(CornersMoves, ClicksThatChangeNothing)
{
    struct Case {
        const char* what;
        CornersTable position;
        int pile;
        int posCode;
    };
    // Each click must be refused: the whole table, selection included, is compared, and neither a
    // sound nor a snapshot may result.
    const Case cases[] = {
        {"a corner with nothing selected", Lay().at(0, "AC").at(1, "2C"), Grid, 0},
        {"a wrong card on a corner", Lay().at(0, "AC").at(1, "3C").sel(1), Grid, 0},
        {"a Two of another suit on an Ace", Lay().at(0, "AC").at(1, "2D").sel(1), Grid, 0},
        {"a card of another rank on an empty corner", Lay(5).at(0, "5C").at(1, "6C").sel(1), Grid, 2},
        {"a wrong card on the tableau", Lay().at(1, "8C").at(3, "TH").sel(1), Grid, 3},
        {"an empty place with nothing selected", Lay(), Grid, 4},
        {"the empty discard pile with nothing selected", Lay(), Discard,
         CornersRules::DiscardPlaceholderCode},
        {"a tableau card onto the discard pile", Lay().at(1, "8C").sel(1), Discard,
         CornersRules::DiscardPlaceholderCode},
        {"the open card while another card is selected", Lay().at(1, "8C").open("2S").sel(1),
         Open, 0},
        {"the stock while the open card lies", Lay().open("2S").stock("3S"), Stock,
         CornersRules::StockCode},
        {"the exhausted stock", Lay(), Stock, CornersRules::StockCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CornersRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(c.pile, c.posCode, Click, fx);
        EXPECT_EQ(rules.table(), c.position);
        EXPECT_TRUE(fx.sounds.isEmpty()) << fx.sounds.join(' ').toStdString();
        EXPECT_EQ(fx.backUps, 0);
    }
}

TEST(CornersMoves, SelectingAndUnselecting)
{
    struct Case {
        CornersTable position;
        int pile;
        int posCode;
        int selection;
    };
    // Clicking the same source twice selects it and then unselects it, with Click and RightClick
    // alike.
    const Case cases[] = {
        {Lay().at(3, "4D"), Grid, 3, 3},
        {Lay().open("4D"), Open, 0, OpenSource},
        {Lay().discard("4D 9C"), Discard, 0, DiscardSource},
    };
    for (const Case& c : cases)
        for (int event : {Click, RightClick}) {
            CornersRules rules(c.position);
            RecordingEffects fx;
            rules.onCard(c.pile, c.posCode, event, fx);
            EXPECT_EQ(rules.table().selection, c.selection);
            rules.onCard(c.pile, c.posCode, event, fx);
            EXPECT_EQ(rules.table().selection, CornersRules::NoSource);
            EXPECT_EQ(fx.sounds, Sounds({"select.wav", "unselect.wav"}));
        }
    // Corner cards are never selected.
    CornersRules rules(Lay().at(0, "AC"));
    RecordingEffects fx;
    rules.onCard(Grid, 0, Click, fx);
    EXPECT_FALSE(rules.hasSelection());
}

TEST(CornersStock, TheLastCardStopsOnce)
{
    // With a single card left, turning it plays sstop.wav. After that card is played from the open
    // place, a further stock click and autoPlayPrepare change nothing.
    CornersRules rules(Lay().stock("8H"));
    RecordingEffects fx;
    rules.onCard(Stock, CornersRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().open, CardFromText("8H"));
    EXPECT_EQ(fx.sounds, Sounds({"sstop.wav"}));
    // The last open card is played like any other.
    rules.onCard(Open, 0, Click, fx);
    rules.onCard(Grid, 4, Click, fx);
    EXPECT_EQ(rules.table().places[4], CardsFromText("8H"));
    // Drops the recorded sounds so that the last checks see only what follows.
    fx.clear();
    rules.onCard(Stock, CornersRules::StockCode, Click, fx);
    // Returns false because there is no stock card to turn onto the empty open place.
    EXPECT_FALSE(rules.autoPlayPrepare(fx));
    EXPECT_TRUE(fx.sounds.isEmpty());
    EXPECT_EQ(rules.table().open, NoCard);
}

TEST(CornersSend, DoubleClicksAskForTheSlideOfTheirCard)
{
    struct Case {
        const char* what;
        CornersTable position;
        int pile;
        int posCode;
        std::vector<CardSpot> sends;
    };
    const CardSpot openSpot{Open, 0};
    const CardSpot discardSpot{Discard, 0};
    // A double click only asks for a slide through fx.sends and leaves the table unchanged. It
    // asks for nothing when another source is selected or the spot is empty.
    const Case cases[] = {
        {"tableau, nothing selected", Lay().at(5, "3C"), Grid, 5, {{Grid, 5}}},
        {"tableau, selected", Lay().at(5, "3C").sel(5), Grid, 5, {{Grid, 5}}},
        {"tableau, another card selected", Lay().at(5, "3C").at(1, "2C").sel(1), Grid, 5, {}},
        {"an empty place", Lay(), Grid, 5, {}},
        {"open card", Lay().open("3C"), Open, 0, {openSpot}},
        {"open card while a tableau card is selected", Lay().open("3C").at(1, "2C").sel(1),
         Open, 0, {}},
        {"discard top", Lay().discard("3C"), Discard, 0, {discardSpot}},
        {"the empty discard place", Lay(), Discard, CornersRules::DiscardPlaceholderCode, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CornersRules rules(c.position);
        RecordingEffects fx;
        rules.onCard(c.pile, c.posCode, DoubleClick, fx);
        EXPECT_EQ(fx.sends, c.sends);
        EXPECT_EQ(rules.table(), c.position) << "the slide does the move";
    }
}

TEST(CornersSend, TheFirstCornerInOrderThatTakesTheSelectedCard)
{
    struct Case {
        CornersTable position;
        std::optional<CardSpot> target;
    };
    // The first corner that takes the card wins, with corner 2 tried before 6; e.g. when corner 2
    // holds 3H, the Three of diamonds goes to corner 6. A selection no corner takes, or no
    // selection at all, gives nullopt.
    const Case cases[] = {
        {Lay(3).at(0, "3C").at(1, "3D").sel(1), CardSpot{Grid, 2}},
        {Lay(3).at(0, "3C").at(2, "3H").at(1, "3D").sel(1), CardSpot{Grid, 6}},
        {Lay(3).at(0, "3C").at(2, "3D").open("4D").sel(OpenSource), CardSpot{Grid, 2}},
        {Lay(3).at(0, "3C").discard("5C").sel(DiscardSource), std::nullopt},
        {Lay(3).at(0, "3C"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CornersRules(c.position).foundationTarget(), c.target) << CornersRules(c.position).dump();
}

TEST(CornersAutoPlay, TableauCardsGoUpOnlyOnceStockOpenPlaceAndDiscardAreEmpty)
{
    // Only corners 0 and 2 are started, and the Fives on places 1 and 7 fit them, so in these
    // cases only the stock, the open place or the discard pile can block a candidate.
    const CornersTable ready = Lay(4).at(0, "4C").at(2, "4H").at(1, "5H").at(7, "5C");
    struct Case {
        const char* what;
        CornersTable position;
        bool candidates;
    };
    const Case cases[] = {
        {"all empty", ready, true},
        {"a card in the stock", Lay(ready).stock("KS"), false},
        {"an open card", Lay(ready).open("KS"), false},
        {"a card on the discard pile", Lay(ready).discard("KS"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CornersRules rules(c.position);
        int found = 0;
        // Each group is asked with second argument 0, and a candidate in any group counts.
        for (int g = 0; g < CornersRules::AutoPlayGroups; ++g)
            found += rules.autoPlayCandidate(g, 0).has_value();
        EXPECT_EQ(found > 0, c.candidates);
    }
}

// Places 1, 3, 4, 5, 7 in turn, each against corners 0, 2, 6, 8 in turn: the pair of each
// group, and only onto a corner that holds cards.
TEST(CornersAutoPlay, CandidatesInPlaceThenCornerOrder)
{
    // Corners 0, 2 and 6 hold the Fours of clubs, hearts and spades, and corner 8 is empty. The
    // tableau tops are 5H, 5S, 4D and 5C on places 1, 3, 5 and 7.
    const CornersRules rules(
        Lay(4).at(0, "4C").at(2, "4H").at(6, "4S").at(1, "7D 5H").at(3, "5S").at(5, "4D").at(7, "5C"));
    std::vector<std::pair<int, int>> found; // (place, corner)
    // Group g is paired with the corner CornersCorners[g % 4]. 5H on place 1 goes to corner 2, 5S
    // on place 3 to corner 6, and 5C on place 7 to corner 0, while 4D fits only an empty corner
    // and gets none.
    for (int g = 0; g < CornersRules::AutoPlayGroups; ++g)
        if (const auto spot = rules.autoPlayCandidate(g, 0)) {
            EXPECT_EQ(spot->pile, Grid);
            found.push_back({spot->posCode, CornersCorners[g % 4]});
        }
    EXPECT_EQ(found, (std::vector<std::pair<int, int>>{{1, 2}, {3, 6}, {7, 0}}))
        << "the Four of diamonds waits for a corner of its own";
}

TEST(CornersAutoPlay, PrepareTurnsTheStockOntoAnEmptyOpenPlace)
{
    // The first call turns 9D, the last listed stock card, onto the empty open place and returns
    // true. The second returns false because the open place is occupied, and neither call records
    // a snapshot or a sound.
    CornersRules rules(Lay().stock("5C 9D"));
    RecordingEffects fx;
    EXPECT_TRUE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(rules.table().open, CardFromText("9D"));
    EXPECT_FALSE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(fx.backUps, 0);
    EXPECT_TRUE(fx.sounds.isEmpty());
}
