// Pyramid's rules and layout on laid positions: the deal, covering and enabling, pairs and
// Kings, the open card and the discard pile, the stock to its last card, AutoPlay and the
// moves that take a BackUp snapshot.

#include "games/pyramid/PyramidLayout.h"
#include "games/pyramid/PyramidRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>

using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

// Lets gtest print a PyramidRules value in failure messages, such as EXPECT_EQ(rules, before), as
// its dump() text on a new line below the expression.
void PrintTo(const PyramidRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }

namespace {

// Short names for the four pile numbers, used as the first half of every {pile, posCode} click
// target and view lookup below.
constexpr int Pyr = PyramidRules::PyramidPile;
constexpr int Open = PyramidRules::OpenPile;
constexpr int Discard = PyramidRules::DiscardPile;
constexpr int Stock = PyramidRules::StockPile;

// Lays a position: Lay().at(21, "9D").open("5C").discard("3S 5C").stock("2C 8H").sel(21)
struct Lay {
    // Starts as a default PyramidTable, so any position, pile or field the chain does not set
    // keeps the table's default.
    PyramidTable t;
    Lay& at(int position, const char* card)
    {
        // Overwrites whatever the position held, so a later at() on the same position wins.
        t.pyramid[position] = CardFromText(card);
        return *this;
    }
    // Fills every pyramid position; because 7 and 52 share no factor, the 28 values (p * 7 + 3) %
    // 52 are distinct cards, e.g. p = 0 gives 3, p = 1 gives 10 and p = 7 gives 0.
    Lay& full()
    {
        for (int p = 0; p < PyramidCards; ++p)
            t.pyramid[p] = (p * 7 + 3) % 52;
        return *this;
    }
    // Marks the listed positions empty, e.g. without({21, 22}) uncovers position 15 of a full
    // pyramid.
    Lay& without(std::initializer_list<int> positions)
    {
        for (int p : positions)
            t.pyramid[p] = NoCard;
        return *this;
    }
    Lay& open(const char* card)
    {
        t.open = CardFromText(card);
        return *this;
    }
    Lay& discard(const char* cards)
    {
        t.discard = CardsFromText(cards);
        return *this;
    }
    Lay& stock(const char* cards)
    {
        t.stock.cards = CardsFromText(cards);
        return *this;
    }
    Lay& sel(int selection)
    {
        t.selection = selection;
        return *this;
    }
    Lay& score(int s)
    {
        t.score = s;
        return *this;
    }
    // Implicit conversion so a chain can be passed straight to PyramidRules(...) or stored in a
    // Case's PyramidTable field.
    operator PyramidTable() const { return t; }
};

// One click target; posCode defaults to 0, which the tests use for the open card and the discard
// top, as in {Open, 0}.
struct Call {
    int pile;
    int posCode = 0;
};

// Sends the calls in order as single Clicks through one RecordingEffects, so fx collects the
// sounds and BackUps of the whole sequence.
void Play(PyramidRules& rules, RecordingEffects& fx, const std::vector<Call>& calls)
{
    for (const Call& c : calls)
        rules.onCard(c.pile, c.posCode, Click, fx);
}

// Collects every position for which enabled() holds, whether or not a card lies there, so a case
// must list exactly the free cards.
std::set<int> EnabledPositions(const PyramidRules& rules)
{
    std::set<int> enabled;
    for (int p = 0; p < PyramidCards; ++p)
        if (rules.enabled(p))
            enabled.insert(p);
    return enabled;
}

} // namespace

// Checks where each dealt card goes: position p gets deck[51 - p], so the pyramid comes from the
// deck's end, and the first 24 cards stay in order as the stock.
TEST(PyramidDeal, TwentyEightCardsInSevenRowsAndTheRestTheStock)
{
    // (i * 11 + 5) % 52 gives 52 distinct cards because 11 and 52 share no factor, so each
    // position can be matched to one deck index.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 11 + 5) % 52;
    RecordingEffects fx;
    PyramidRules rules;
    rules.deal(deck, fx);
    for (int p = 0; p < PyramidCards; ++p)
        EXPECT_EQ(rules.table().pyramid[p], deck[51 - p]) << "position " << p;
    EXPECT_EQ(rules.table().stock.cards, std::vector<int>(deck.begin(), deck.begin() + 24));
    EXPECT_EQ(rules.table().open, NoCard);
    EXPECT_TRUE(rules.table().discard.empty());

    const TableView view = PyramidLayout(rules);
    SCOPED_TRACE(DumpView(view));
    int p = 0;
    for (int r = 0; r < PyramidRows; ++r)
        for (int k = 0; k <= r; ++k, ++p) {
            const CardSpec* s = view.find({Pyr, p});
            ASSERT_NE(s, nullptr) << "position " << p;
            // Row r, card k: rows step 50 down and each row starts 38 further left, e.g. the apex
            // (r 0) is at (300, 10) and the bottom row's first card (r 6, k 0) at (72, 310).
            EXPECT_EQ(std::pair(s->x, s->y), std::pair(300 + 76 * k - 38 * r, 10 + 50 * r));
            EXPECT_TRUE(s->faceUp);
            EXPECT_EQ(s->enabled, r == 6) << "only the bottom row is uncovered";
        }
    // The stock's top is the last element of stock.cards, here deck[23], shown face down.
    const CardSpec* top = view.find({Stock, PyramidRules::StockCode});
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->pictureId, deck[23]);
    EXPECT_FALSE(top->faceUp);
    EXPECT_TRUE(top->enabled);
    EXPECT_EQ(std::pair(top->x, top->y), std::pair(15, 5));
    // A full 24-card stock paints five edge cards one pixel right and up each, from (10, 10) to
    // (14, 6); the top card at (15, 5) takes the next step.
    ASSERT_EQ(view.painted.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(std::pair(view.painted[i].x, view.painted[i].y), std::pair(10 + i, 10 - i));
    const CardSpec* place = view.find({Discard, PyramidRules::DiscardPlaceholderCode});
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->pictureId, PlaceholderMark);
    EXPECT_EQ(std::pair(place->x, place->y), std::pair(100, 10));
    // Until the first stock turn there is no open card, so no window for it.
    EXPECT_EQ(view.find({Open, PyramidRules::OpenCode}), nullptr);
}

TEST(PyramidRules, ACardIsFreeWhenBothCoveringCardsAreGoneOrSelected)
{
    struct Case {
        const char* what;
        std::initializer_list<int> removed;
        int selection;
        std::set<int> enabled;
    };
    // Position 15 (row 5, first card) is covered by 21 and 22, and 19 by 25 and 26; a card is
    // freed only when neither cover remains, or when one is gone and the other is the selected
    // card.
    const Case cases[] = {
        {"the whole pyramid", {}, -1, {21, 22, 23, 24, 25, 26, 27}},
        {"one covering card gone", {21}, -1, {22, 23, 24, 25, 26, 27}},
        {"both gone", {21, 22}, -1, {15, 23, 24, 25, 26, 27}},
        {"the other cover selected", {21}, 22, {15, 22, 23, 24, 25, 26, 27}},
        {"a selected cover beside a present one", {}, 22, {21, 22, 23, 24, 25, 26, 27}},
        {"a selection off the pyramid", {21}, PyramidRules::OpenSource,
         {22, 23, 24, 25, 26, 27}},
        {"the apex", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                      22, 23, 24, 25, 26, 27},
         -1, {0}},
        {"a row 5 card between gaps", {25, 26}, -1, {19, 21, 22, 23, 24, 27}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PyramidTable t = Lay().full().without(c.removed);
        t.selection = c.selection;
        // Lays an open card so the OpenSource selection points at a card that is there.
        if (c.selection == PyramidRules::OpenSource)
            t.open = CardFromText("KC");
        EXPECT_EQ(EnabledPositions(PyramidRules(t)), c.enabled);
    }
}

// 4 + 9 = 13, so the second click takes both off; the score goes from 7 to 9, one BackUp is taken,
// and position 10 (row 4, covered by 15 and 16) stays covered while 16 remains.
TEST(PyramidRules, ASelectedCardPairsWithTheCardOnlyItCovers)
{
    // The 4C at 15 lies under the 9D at 21; its other cover, 22, is gone. It covers the 2S at
    // 10 together with the 3D at 16.
    PyramidRules rules(Lay().at(15, "4C").at(21, "9D").at(10, "2S").at(16, "3D").score(7));
    RecordingEffects fx;
    EXPECT_FALSE(rules.enabled(15));
    rules.onCard(Pyr, 21, Click, fx);
    EXPECT_TRUE(rules.enabled(15));
    EXPECT_TRUE(PyramidLayout(rules).find({Pyr, 15})->enabled);
    rules.onCard(Pyr, 15, Click, fx);
    EXPECT_EQ(rules.table().pyramid[15], NoCard);
    EXPECT_EQ(rules.table().pyramid[21], NoCard);
    EXPECT_EQ(rules.score(), 9);
    EXPECT_EQ(fx.sounds, QStringList({"select.wav", "oneplus.wav"}));
    EXPECT_EQ(fx.backUps, 1);
    EXPECT_FALSE(rules.enabled(10)) << "the 3D at 16 still covers the 2S";
}

// Card a is the clubs card of rank a + 1 and 26 + b the hearts card of rank b + 1; both lie in the
// bottom row, so both are free, e.g. a = 0 (Ace) with b = 11 (Queen) pairs.
TEST(PyramidRules, PairsAddUpToThirteen)
{
    // Every two ranks below the King, on two free cards of the bottom row.
    for (int a = 0; a < 12; ++a)
        for (int b = 0; b < 12; ++b) {
            SCOPED_TRACE(CardText(a) + " then " + CardText(26 + b));
            PyramidTable t;
            t.pyramid[21] = a;      // clubs
            t.pyramid[22] = 26 + b; // hearts
            PyramidRules rules(t);
            RecordingEffects fx;
            Play(rules, fx, {{Pyr, 21}, {Pyr, 22}});
            const bool pair = a + b + 2 == 13;
            EXPECT_EQ(rules.table().pyramid[21] == NoCard, pair);
            EXPECT_EQ(rules.table().pyramid[22] == NoCard, pair);
            EXPECT_EQ(rules.score(), pair ? 2 : 0);
            // After a failed pair the second click sounds nothing and leaves the first card
            // selected.
            EXPECT_EQ(rules.table().selection, pair ? PyramidRules::NoSelection : 21)
                << "a card that does not pair leaves the selection as it was";
            EXPECT_EQ(fx.sounds, pair ? QStringList({"select.wav", "oneplus.wav"})
                                      : QStringList({"select.wav"}));
            EXPECT_EQ(fx.backUps, pair ? 1 : 0);
        }
}

// A free King goes off alone for one point and one BackUp, so in every case the expected BackUp
// count equals the score; a covered King, or a King clicked while another card is selected, does
// nothing.
TEST(PyramidRules, KingsGoOffSingly)
{
    struct Case {
        const char* what;
        PyramidTable table;
        Call click;
        int score;
        QStringList sounds;
    };
    const Case cases[] = {
        {"a free King", Lay().at(21, "KS"), {Pyr, 21}, 1, {"oneplus.wav"}},
        {"the open King", Lay().open("KD"), {Open, 0}, 1, {"oneplus.wav"}},
        {"a covered King", Lay().at(15, "KS").at(21, "5C"), {Pyr, 15}, 0, {}},
        {"a King while another card is selected", Lay().at(21, "KS").at(22, "5C").sel(22),
         {Pyr, 21}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PyramidRules rules(c.table);
        RecordingEffects fx;
        Play(rules, fx, {c.click});
        EXPECT_EQ(rules.score(), c.score);
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.backUps, c.score);
    }
}

TEST(PyramidRules, TheOpenCardAndTheDiscardPile)
{
    const int none = PyramidRules::NoSelection;
    // place addresses the empty discard place by its posCode, as ClickDiscard does with
    // DiscardPlaceholderCode.
    const Call open{Open, 0}, discard{Discard, 0}, place{Discard, 1998};
    struct Case {
        const char* what;
        PyramidTable table;
        std::vector<Call> clicks;
        QStringList sounds;
        int backUps;
        const char* open;
        const char* discard;
        std::vector<int> gone; // pyramid positions taken off
        int selection;
    };
    // Only the open card goes onto the discard place or pile, and only the move onto the empty
    // place takes a snapshot; pairs take one, e.g. 8D with the 5C on top of "3S 5C" leaves "3S". A
    // pyramid card that neither pairs nor may move stays selected, and a second click on a
    // selected card unselects it.
    const Case cases[] = {
        {"the open card onto the empty place", Lay().open("5C"), {open, place},
         {"select.wav", "one_move.wav"}, 1, nullptr, "5C", {}, none},
        {"onto other cards, without a snapshot", Lay().open("4D").discard("5C"),
         {open, discard}, {"select.wav", "one_move.wav"}, 0, nullptr, "5C 4D", {}, none},
        {"the open card pairs with the discard top", Lay().open("8D").discard("3S 5C"),
         {open, discard}, {"select.wav", "oneplus.wav"}, 1, nullptr, "3S", {}, none},
        {"the discard top pairs with a free card", Lay().at(21, "8H").discard("5C"),
         {discard, {Pyr, 21}}, {"select.wav", "oneplus.wav"}, 1, nullptr, "", {21}, none},
        {"a free card pairs with the discard top", Lay().at(21, "8H").discard("3S 5C"),
         {{Pyr, 21}, discard}, {"select.wav", "oneplus.wav"}, 1, nullptr, "3S", {21}, none},
        {"a pyramid card does not go onto the pile", Lay().at(21, "7H").discard("5C"),
         {{Pyr, 21}, discard}, {"select.wav"}, 0, nullptr, "5C", {}, 21},
        {"nor onto the empty place", Lay().at(21, "7H"), {{Pyr, 21}, place}, {"select.wav"}, 0,
         nullptr, "", {}, 21},
        {"the empty place alone does nothing", Lay().open("7H"), {place}, {}, 0, "7H", "", {},
         none},
        {"the discard top unselected leaves nothing selected", Lay().at(21, "8H").discard("5C"),
         {discard, discard, {Pyr, 21}}, {"select.wav", "unselect.wav", "select.wav"}, 0, nullptr,
         "5C", {}, 21},
        {"the open card unselected", Lay().open("7H"), {open, open},
         {"select.wav", "unselect.wav"}, 0, "7H", "", {}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PyramidRules rules(c.table);
        RecordingEffects fx;
        Play(rules, fx, c.clicks);
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.backUps, c.backUps);
        EXPECT_EQ(rules.table().open, c.open ? CardFromText(c.open) : NoCard);
        EXPECT_EQ(rules.table().discard, CardsFromText(c.discard));
        for (int p = 0; p < PyramidCards; ++p) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), p) != c.gone.end();
            // A position must be empty exactly when it was already empty in the laid table or is
            // listed in gone.
            EXPECT_EQ(rules.table().pyramid[p] == NoCard, c.table.pyramid[p] == NoCard || gone)
                << "position " << p;
        }
        EXPECT_EQ(rules.table().selection, c.selection);
    }
}

// For n cards the last min(n, 4) fan out from x 100 in steps of 12; above four, an extra window at
// 98 shows pile[n - 4], e.g. n = 6 gives 3C at 98, then 3C, 4C, 5C, 6C at 100, 112, 124, 136.
TEST(PyramidLayout, TheDiscardPileFansItsLastFourCardsOverAnEdge)
{
    const std::vector<int> pile = CardsFromText("AC 2C 3C 4C 5C 6C");
    for (int n = 0; n <= 6; ++n) {
        SCOPED_TRACE(n);
        PyramidTable t;
        t.discard.assign(pile.begin(), pile.begin() + n);
        // Selecting the discard top makes the top window highlighted, which the loop checks
        // against the others.
        if (n > 0)
            t.selection = PyramidRules::DiscardSource;
        const TableView view = PyramidLayout(PyramidRules(t));
        SCOPED_TRACE(DumpView(view));
        if (n == 0) {
            ASSERT_EQ(view.windows.size(), 1u);
            EXPECT_EQ(view.windows[0].pictureId, PlaceholderMark);
            EXPECT_EQ(view.windows[0].posCode, PyramidRules::DiscardPlaceholderCode);
            continue;
        }
        // Left to right, each lying over the one before: the edge, the fan, the top.
        const int shown = std::min(n, 4);
        std::vector<std::pair<int, int>> expected; // x, card
        if (n > 4)
            expected.push_back({98, pile[n - 4]});
        for (int i = 0; i < shown; ++i)
            expected.push_back({100 + 12 * i, pile[n - shown + i]});
        ASSERT_EQ(view.windows.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const CardSpec& s = view.windows[i];
            EXPECT_EQ(std::pair(s.x, s.pictureId), expected[i]) << "window " << i;
            EXPECT_EQ(s.y, 10);
            const bool top = i + 1 == expected.size();
            EXPECT_EQ(s.enabled, top);
            EXPECT_EQ(s.highlighted, top);
            // Only the top window carries the Discard pile number, so clicks on the fanned cards
            // below reach no pile.
            EXPECT_EQ(s.pile, top ? Discard : NoPile);
        }
    }
}

TEST(PyramidRules, TheStockTurnsOnceAndEndsWithItsMark)
{
    PyramidRules rules(Lay().at(21, "QS").stock("AC 5D 9H"));
    RecordingEffects fx;
    const TableView three = PyramidLayout(rules);
    // With three cards the stock's top sits at (12, 8), against (15, 5) for a full stock.
    EXPECT_EQ(std::pair(three.find({Stock, 150})->x, three.find({Stock, 150})->y),
              std::pair(12, 8));
    // Turning moves the stock's last card, 9H, onto the open place, with no sound.
    rules.onCard(Stock, PyramidRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().open, CardFromText("9H"));
    EXPECT_TRUE(fx.sounds.isEmpty());
    EXPECT_EQ(fx.backUps, 0) << "a stock turn takes no snapshot";
    EXPECT_FALSE(PyramidLayout(rules).find({Stock, 150})->enabled) << "the open place is taken";
    const CardSpec* opened = PyramidLayout(rules).find({Open, PyramidRules::OpenCode});
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(std::pair(opened->x, opened->y), std::pair(20, 20));
    EXPECT_TRUE(opened->faceUp);

    // While the open card lies there the stock does not turn.
    rules.onCard(Stock, PyramidRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().stock.count(), 2);

    // The 9H onto the empty place, the 5D onto the 9H, then the last card.
    Play(rules, fx, {{Open, 0}, {Discard, 1998}, {Stock, 150}, {Open, 0}, {Discard, 0}});
    fx.clear();
    // Turning the last card plays sstop.wav, and the layout then paints only the NoRedealMark in
    // the stock's place.
    rules.onCard(Stock, PyramidRules::StockCode, Click, fx);
    EXPECT_EQ(rules.table().open, CardFromText("AC"));
    EXPECT_EQ(fx.sounds, QStringList({"sstop.wav"}));
    const TableView none = PyramidLayout(rules);
    SCOPED_TRACE(DumpView(none));
    EXPECT_EQ(none.find({Stock, 150}), nullptr);
    ASSERT_EQ(none.painted.size(), 1u);
    EXPECT_EQ(none.painted[0], (PaintedCard{10, 10, NoRedealMark, true}));

    // The AC pairs with the QS; with the stock gone nothing turns and nothing sounds again.
    Play(rules, fx, {{Open, 0}, {Pyr, 21}});
    EXPECT_EQ(rules.table().open, NoCard);
    fx.clear();
    // Keeps a copy to show that neither a click on the empty stock nor autoPlayPrepare changes
    // anything.
    const PyramidRules before = rules;
    rules.onCard(Stock, PyramidRules::StockCode, Click, fx);
    EXPECT_FALSE(rules.autoPlayPrepare(fx));
    EXPECT_EQ(rules, before);
    EXPECT_TRUE(fx.sounds.isEmpty());
}

TEST(PyramidRules, AutoPlayOnlyTurnsTheStockOntoAnEmptyOpenPlace)
{
    struct Case {
        const char* what;
        PyramidTable table;
        bool turns;
    };
    // AutoPlay turns the stock's last card, 3C, whenever the open place is empty, even with a card
    // selected; it never removes the free King or pairs cards, and takes no BackUp.
    const Case cases[] = {
        {"empty open place", Lay().at(21, "KS").at(22, "5C").stock("2C 3C"), true},
        {"even with a card selected", Lay().at(22, "5C").stock("2C 3C").sel(22), true},
        {"the open place taken", Lay().at(21, "KS").open("4H").stock("2C 3C"), false},
        {"no stock left", Lay().at(21, "KS"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PyramidRules rules(c.table);
        RecordingEffects fx;
        EXPECT_EQ(rules.autoPlayPrepare(fx), c.turns);
        EXPECT_EQ(rules.table().open, c.turns ? CardFromText("3C") : c.table.open);
        EXPECT_EQ(rules.table().pyramid, c.table.pyramid) << "Kings and pairs stay";
        EXPECT_EQ(rules.score(), 0);
        EXPECT_EQ(fx.backUps, 0);
    }
}

TEST(PyramidRules, SnapshotsComeOnlyBeforeRemovalsAndTheMoveOntoTheEmptyPlace)
{
    PyramidRules rules(Lay().at(21, "9D").at(22, "4C").at(23, "3S").stock("TC 6H 2D"));
    RecordingEffects fx;
    std::vector<PyramidRules> snapshots;
    // Each BackUp copies the rules as they stand when the BackUp is taken, so a snapshot holds the
    // position before the move that triggered it.
    fx.onBackUp = [&] { snapshots.push_back(rules); };

    rules.onCard(Stock, 150, Click, fx);       // 2D open: no snapshot
    Play(rules, fx, {{Open, 0}, {Discard, 1998}}); // onto the empty place: a snapshot
    ASSERT_EQ(snapshots.size(), 1u);
    // The snapshot still shows the 2D on the open place, so it was taken before the 2D moved onto
    // the empty place.
    EXPECT_EQ(snapshots[0].table().open, CardFromText("2D"));
    const PyramidRules beforePair = rules;
    // 9 + 4 = 13; its snapshot keeps both cards and the score of 0.
    Play(rules, fx, {{Pyr, 21}, {Pyr, 22}}); // 9 and 4: a snapshot
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[1].table().pyramid, beforePair.table().pyramid);
    EXPECT_EQ(snapshots[1].score(), 0);
    rules.onCard(Stock, 150, Click, fx);       // 6H open: no snapshot
    Play(rules, fx, {{Open, 0}, {Discard, 0}}); // onto the 2D: no snapshot
    // The turn and the move onto a non-empty pile add no snapshot, so the latest one is still the
    // one from just before the pair.
    EXPECT_EQ(snapshots.size(), 2u) << "a BackUp now goes back to before the pair";
    EXPECT_EQ(rules.table().discard, CardsFromText("2D 6H"));
    EXPECT_EQ(rules.score(), 2);
}
