// Turkish kerchief's rules and layout on laid positions: the deal, which cards are uncovered,
// pairs, the column step on narrow and wide tables, and what a BackUp keeps.

#include "games/turkish_kerchief/TurkishKerchiefLayout.h"
#include "games/turkish_kerchief/TurkishKerchiefRules.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::RecordingEffects;

// Google Test calls this overload when it prints a TurkishKerchiefRules value, so a failed
// comparison of two rules objects, as at the snapshot check below, shows each object's dump() on a
// line of its own.
void PrintTo(const TurkishKerchiefRules& rules, std::ostream* os) { *os << "\n" << rules.dump(); }

namespace {

// The pile code that every click and window lookup in these tests passes.
constexpr int Table = TurkishKerchiefRules::TablePile;

// A full table: index i holds card (i * 7 + 3) % 52, so no card's place matches its id.
TurkishKerchiefTable FullTable()
{
    // Since 7 and 52 share no factor, i * 7 + 3 runs through every residue mod 52 once as i goes
    // from 0 to 51: index 0 holds card 3, index 7 holds card 0, and no card appears twice.
    TurkishKerchiefTable t;
    for (int i = 0; i < TurkishKerchiefCards; ++i)
        t.cards[i] = (i * 7 + 3) % 52;
    return t;
}

// A table with only the named cards: {{index, "7C"}, ...}.
TurkishKerchiefTable Few(std::initializer_list<std::pair<int, const char*>> cards)
{
    // Indexes that are not named keep whatever a default-constructed table holds.
    TurkishKerchiefTable t;
    for (const auto& [i, text] : cards)
        t.cards[i] = CardFromText(text);
    return t;
}

// Keeps the view's window order, so comparing with a sorted list also checks that enabled windows
// come out by rising index.
std::vector<int> EnabledIndexes(const TableView& view)
{
    std::vector<int> enabled;
    for (const CardSpec& s : view.windows)
        if (s.enabled)
            enabled.push_back(s.posCode);
    return enabled;
}

} // namespace

TEST(TurkishKerchiefDeal, RowsOfNineFromTheEndOfTheDeckWithOnlyTheLowestCardsFree)
{
    // 11 and 52 share no factor, so this deck holds each of the 52 cards exactly once.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = (i * 11 + 5) % 52;
    RecordingEffects fx;
    TurkishKerchiefRules rules;
    rules.deal(deck, fx);
    // The deal takes the deck from its end: index 0 gets deck[51], which is (51 * 11 + 5) % 52 =
    // 46.
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(rules.table().cards[i], deck[51 - i]) << "index " << i;
    EXPECT_EQ(rules.score(), 0);
    EXPECT_FALSE(rules.hasSelection());
    EXPECT_TRUE(fx.sounds.isEmpty());

    // At 800 pixels wide the column step is 85, so index 44 (column 8, row 4) sits at x 5 + 85 * 8
    // = 685, y 10 + 50 * 4 = 210.
    const TableView view = TurkishKerchiefLayout(rules, {800, 600});
    SCOPED_TRACE(DumpView(view));
    ASSERT_EQ(view.windows.size(), 52u);
    for (const CardSpec& s : view.windows) {
        const int i = s.posCode;
        EXPECT_EQ(std::pair(s.x, s.y), std::pair(5 + 85 * (i % 9), 10 + 50 * (i / 9)));
        EXPECT_TRUE(s.faceUp);
        EXPECT_EQ(s.pile, Table);
        EXPECT_EQ(s.pictureId, deck[51 - i]);
    }
    // Row 5 for columns 0 to 6, row 4 for columns 7 and 8.
    EXPECT_EQ(EnabledIndexes(view), std::vector<int>({43, 44, 45, 46, 47, 48, 49, 50, 51}));
    // A strictly rising posCode also proves that the 52 windows are 52 different indexes.
    for (size_t k = 1; k < view.windows.size(); ++k)
        EXPECT_LT(view.windows[k - 1].posCode, view.windows[k].posCode)
            << "each row lies over the row above it";
}

TEST(TurkishKerchiefLayout, ColumnsCloseUpOnATableNarrowerThan641Pixels)
{
    struct Case {
        int width;
        int step;
    };
    // The step switches between 640 and 641: both 400 and 640 give 75, both 641 and 1024 give 85.
    const Case cases[] = {{400, 75}, {640, 75}, {641, 85}, {1024, 85}};
    // A full table, so that index 44 holds a card and find() returns its window.
    const TurkishKerchiefRules rules(FullTable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(TurkishKerchiefColumnStep({c.width, 480}), c.step);
        const TableView view = TurkishKerchiefLayout(rules, {c.width, 480});
        const CardSpec* last = view.find({Table, 44}); // column 8, row 4
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->x, 5 + 8 * c.step);
        // Only x depends on the width; y is 10 + 50 * 4 for row 4 at any width.
        EXPECT_EQ(last->y, 210);
    }
}

TEST(TurkishKerchiefRules, ClicksOnUncoveredCards)
{
    // 7C at 45 and 7H at 47 are free; 8D at 46 is free; QS at 36 lies under the 7C.
    const TurkishKerchiefTable start = Few({{36, "QS"}, {45, "7C"}, {46, "8D"}, {47, "7H"}});
    // sounds lists the played files in order, backUps counts requests for a snapshot, selection is
    // -1 when nothing is selected, and gone holds the indexes expected to be emptied.
    struct Case {
        const char* what;
        std::vector<int> clicks;
        QStringList sounds;
        int backUps;
        int score;
        int selection;
        std::vector<int> gone;
    };
    // A pair costs one back-up, adds 2 to the score, plays oneplus.wav and clears the selection; a
    // mismatched second click keeps the first selection and plays nothing.
    const Case cases[] = {
        {"a click selects", {45}, {"select.wav"}, 0, 0, 45, {}},
        {"a second click unselects", {45, 45}, {"select.wav", "unselect.wav"}, 0, 0, -1, {}},
        {"equal ranks of any suits pair", {45, 47}, {"select.wav", "oneplus.wav"}, 1, 2, -1,
         {45, 47}},
        {"a Seven and an Eight do not", {45, 46}, {"select.wav"}, 0, 0, 45, {}},
        {"a covered card does nothing", {36}, {}, 0, 0, -1, {}},
        {"nor with a selection", {45, 36}, {"select.wav"}, 0, 0, 45, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same table, so no click carries over between cases.
        TurkishKerchiefRules rules(start);
        RecordingEffects fx;
        for (int i : c.clicks)
            rules.onCard(Table, i, Click, fx);
        EXPECT_EQ(fx.sounds, c.sounds);
        EXPECT_EQ(fx.backUps, c.backUps);
        EXPECT_EQ(rules.score(), c.score);
        EXPECT_EQ(rules.table().selection, c.selection);
        // Only the four seeded indexes are checked.
        for (int i : {36, 45, 46, 47}) {
            const bool gone = std::find(c.gone.begin(), c.gone.end(), i) != c.gone.end();
            EXPECT_EQ(rules.table().cards[i] == NoCard, gone) << "index " << i;
        }
    }
}

TEST(TurkishKerchiefRules, TakingTheLowestCardOffUncoversTheOneAboveIt)
{
    TurkishKerchiefRules rules(Few({{27, "2S"}, {36, "QS"}, {45, "7C"}, {47, "7H"}}));
    RecordingEffects fx;
    EXPECT_FALSE(rules.uncovered(36));
    rules.onCard(Table, 45, Click, fx);
    EXPECT_FALSE(rules.uncovered(36)) << "a selected card still covers the one above it";
    rules.onCard(Table, 47, Click, fx);
    // With 45 gone, 36 is the lowest card left in column 0.
    EXPECT_TRUE(rules.uncovered(36)) << rules.dump();
    // 27 still lies under 36 in the same column.
    EXPECT_FALSE(rules.uncovered(27));
    // Of the two cards left, only 36 gets an enabled window; the narrow width does not change
    // which cards are free.
    EXPECT_EQ(EnabledIndexes(TurkishKerchiefLayout(rules, {640, 480})), std::vector<int>({36}));
}

TEST(TurkishKerchiefRules, TheBackUpSnapshotIsTheTableBeforeThePair)
{
    TurkishKerchiefTable start = FullTable();
    // Two Nines at the ends of columns 6 and 5 of row 5, both free, form the pair.
    start.cards[51] = CardFromText("9C");
    start.cards[50] = CardFromText("9H");
    start.cards[41] = NoCard; // column 5 ends a row higher
    // Starting from 12, the pair should add 2 to reach 14.
    start.score = 12;
    TurkishKerchiefRules rules(start);
    RecordingEffects fx;
    rules.onCard(Table, 51, Click, fx);
    // The state between the two clicks: card 51 selected, nothing removed.
    const TurkishKerchiefRules selected = rules;
    std::optional<TurkishKerchiefRules> snapshot;
    // The hook copies the rules the moment a back-up is asked for; matching selected means the
    // request comes before any card or the score changes.
    fx.onBackUp = [&] { snapshot = rules; };
    rules.onCard(Table, 50, Click, fx);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(*snapshot, selected);
    EXPECT_EQ(rules.score(), 14);
    // The window's restore is an assignment with the selection cleared: both cards come back.
    TurkishKerchiefRules restored = *snapshot;
    // Clearing the selection after the assignment returns the table exactly to start, the empty
    // index 41 included, with score 12.
    restored.clearSelection();
    EXPECT_EQ(restored.table().cards, start.cards);
    EXPECT_EQ(restored.score(), 12);
}
