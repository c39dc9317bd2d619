// Where Klondike's card windows lie, derived from laid positions.

#include "games/klondike/KlondikeLayout.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using game_test::RecordingEffects;

namespace {
// Short names for the pile numbers that CardSpot takes below.
constexpr int Stock = KlondikeRules::StockPile;
constexpr int Waste = KlondikeRules::WastePile;
constexpr int Tableau = KlondikeRules::TableauPile;
constexpr int Foundation = KlondikeRules::FoundationPile;

// Throws with the view's dump when no window sits at spot. A missing window then fails the test
// with the whole layout shown, and no null pointer is dereferenced.
const CardSpec& WindowAt(const TableView& view, CardSpot spot)
{
    const CardSpec* s = view.find(spot);
    if (!s)
        throw std::runtime_error("no window for pile " + std::to_string(spot.pile) + " pos "
                                 + std::to_string(spot.posCode) + "\n" + DumpView(view));
    return *s;
}
} // namespace

TEST(KlondikeLayout, DealtTable)
{
    // A reversed deck: deck[i] is card 51 - i.
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i)
        deck[i] = 51 - i;
    KlondikeRules rules;
    RecordingEffects fx;
    rules.deal(deck, fx);
    const TableView view = KlondikeLayout(rules);
    SCOPED_TRACE(DumpView(view));

    // 4 foundations, 28 column cards, the stock top and the waste's empty place.
    EXPECT_EQ(view.windows.size(), 34u);
    // Foundations lie 88 apart from x 274 along the top row, at x 274, 362, 450 and 538.
    for (int f = 0; f < 4; ++f) {
        const CardSpec& s = WindowAt(view, {Foundation, f});
        EXPECT_EQ(s.pictureId, PlaceholderMark);
        EXPECT_EQ(std::pair(s.x, s.y), std::pair(274 + 88 * f, 10));
    }
    // Column cards have slot c * 60 + r and lie 88 apart across from x 10 and 20 apart down from y
    // 120. Only row c, the column's last card, faces up.
    for (int c = 0; c < 7; ++c)
        for (int r = 0; r <= c; ++r) {
            const CardSpec& s = WindowAt(view, {Tableau, c * 60 + r});
            EXPECT_EQ(std::pair(s.x, s.y), std::pair(10 + 88 * c, 120 + 20 * r));
            EXPECT_EQ(s.faceUp, r == c);
            EXPECT_TRUE(s.enabled);
        }
    const CardSpec& top = WindowAt(view, {Stock, KlondikeRules::StockCode});
    EXPECT_FALSE(top.faceUp);
    // The stock top is deck[23] and sits at (15, 5), above five painted edges stepping from (10,
    // 10) to (14, 6).
    EXPECT_EQ(top.pictureId, deck[23]);
    EXPECT_EQ(std::pair(top.x, top.y), std::pair(15, 5)) << "five cards deep under the top";
    ASSERT_EQ(view.painted.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::pair(view.painted[i].x, view.painted[i].y), std::pair(10 + i, 10 - i));
        EXPECT_FALSE(view.painted[i].faceUp);
    }
    // With no waste, the waste place shows a placeholder at (100, 10).
    const CardSpec& waste = WindowAt(view, {Waste, KlondikeRules::WastePlaceholderCode});
    EXPECT_EQ(waste.pictureId, PlaceholderMark);
    EXPECT_EQ(std::pair(waste.x, waste.y), std::pair(100, 10));
}

TEST(KlondikeLayout, LongColumnsWrapUpAndRight)
{
    struct Case {
        int column, row, x, y;
    };
    // Rows 0 to 13 step 20 down from y 120 to 380. Later rows wrap in bands of eleven that restart
    // at y 180, each band 10 further right: column 2 row 14 goes to (196, 180), column 0 row 25 to
    // (30, 180).
    const Case cases[] = {
        {0, 0, 10, 120},  {6, 0, 538, 120}, {2, 13, 186, 380}, // the last row that fits
        {2, 14, 196, 180}, {3, 18, 284, 260}, {0, 24, 20, 380},  {0, 25, 30, 180},
    };
    for (const Case& c : cases) {
        const KlondikePlace p = KlondikeTableauPlace(c.column, c.row);
        EXPECT_EQ(p, (KlondikePlace{c.x, c.y})) << "column " << c.column << " row " << c.row;
    }

    // A column that grew by moves keeps rows at those places, the later rows on top.
    KlondikeTable t;
    for (int r = 0; r < 16; ++r)
        t.columns[1].push_back({r % 13 + 13 * (r / 13), true});
    const TableView view = KlondikeLayout(KlondikeRules(t));
    // Row 15 is the second row of the second band: (10 + 88 + 10, 180 + 20) = (108, 200).
    const CardSpec& row15 = WindowAt(view, {Tableau, 60 + 15});
    EXPECT_EQ(std::pair(row15.x, row15.y), std::pair(108, 200));
    // Returns a window's place in the view's list, or -1. Row 15 listed after row 5 means the
    // later row is drawn over the earlier one.
    const auto index = [&](int slot) {
        for (size_t i = 0; i < view.windows.size(); ++i)
            if (view.windows[i].key == slot)
                return int(i);
        return -1;
    };
    EXPECT_LT(index(60 + 5), index(60 + 15));
}

TEST(KlondikeLayout, WasteFanWithItsEdge)
{
    struct Fanned {
        const char* card;
        int x;
    };
    struct Case {
        const char* waste;
        std::vector<Fanned> disabled; // bottom first
        Fanned top;
    };
    // At most three waste cards fan out, 14 apart from x 100. With five cards, those beyond the
    // three show as one disabled edge at x 98. Only the top card belongs to the waste pile and is
    // highlighted as the selection.
    const Case cases[] = {
        {"4C", {}, {"4C", 100}},
        {"4C 9H", {{"4C", 100}}, {"9H", 114}},
        {"4C 9H 2S", {{"4C", 100}, {"9H", 114}}, {"2S", 128}},
        {"KD QC 4C 9H 2S", {{"4C", 98}, {"4C", 100}, {"9H", 114}}, {"2S", 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waste);
        KlondikeTable t;
        t.talon.waste = CardsFromText(c.waste);
        t.selection = KlondikeRules::WasteSource;
        const TableView view = KlondikeLayout(KlondikeRules(t));
        std::vector<const CardSpec*> fan;
        // Fan windows are picked by place, at y 10 with x from 98 up to 200, which leaves out the
        // stock near x 10 and the foundations from x 274.
        for (const CardSpec& s : view.windows)
            if (s.y == 10 && s.x >= 98 && s.x < 200)
                fan.push_back(&s);
        ASSERT_EQ(fan.size(), c.disabled.size() + 1) << DumpView(view);
        for (size_t i = 0; i < c.disabled.size(); ++i) {
            EXPECT_EQ(fan[i]->pictureId, CardFromText(c.disabled[i].card));
            EXPECT_EQ(fan[i]->x, c.disabled[i].x);
            EXPECT_FALSE(fan[i]->enabled);
            EXPECT_EQ(fan[i]->pile, NoPile);
        }
        const CardSpec& top = *fan.back();
        EXPECT_EQ(top.pictureId, CardFromText(c.top.card));
        EXPECT_EQ(top.x, c.top.x);
        EXPECT_EQ(top.pile, Waste);
        EXPECT_EQ(top.posCode, KlondikeRules::WasteCode);
        EXPECT_TRUE(top.highlighted);
        EXPECT_TRUE(top.enabled);
    }
}

TEST(KlondikeLayout, StockEdgeAndRedealMark)
{
    struct Case {
        int under;
        int topX, topY;
    };
    // The top moves one pixel right and up for each card under it, up to five: 2 cards put it at
    // (12, 8), and 5 or 23 put it at (15, 5). That many edges are painted, and no redeal window
    // shows while there is a top card.
    for (const Case& c : {Case{23, 15, 5}, Case{5, 15, 5}, Case{2, 12, 8}, Case{0, 10, 10}}) {
        SCOPED_TRACE(c.under);
        KlondikeTable t;
        t.talon.top = CardFromText("7C");
        t.talon.stock.assign(c.under, CardFromText("8C"));
        const TableView view = KlondikeLayout(KlondikeRules(t));
        const CardSpec& top = WindowAt(view, {Stock, KlondikeRules::StockCode});
        EXPECT_EQ(std::pair(top.x, top.y), std::pair(c.topX, c.topY));
        EXPECT_EQ(view.painted.size(), size_t(std::min(c.under, 5)));
        EXPECT_EQ(view.find({Stock, KlondikeRules::RedealCode}), nullptr);
    }

    // With no top and no stock, a RedealMark window shows at (10, 10) over one painted face-up
    // NoRedealMark.
    KlondikeTable exhausted;
    const TableView view = KlondikeLayout(KlondikeRules(exhausted));
    const CardSpec& mark = WindowAt(view, {Stock, KlondikeRules::RedealCode});
    EXPECT_EQ(mark.pictureId, RedealMark);
    EXPECT_TRUE(mark.faceUp);
    EXPECT_EQ(std::pair(mark.x, mark.y), std::pair(10, 10));
    EXPECT_EQ(view.painted, std::vector<PaintedCard>({{10, 10, NoRedealMark, true}}));
}

TEST(KlondikeLayout, EmptyColumnsShowTheirPlaceAndTheSelectionIsHighlighted)
{
    KlondikeTable t;
    // Column 4 holds a face-down 9C under a face-up 8D, and slot 4 * 60 + 1 selects the 8D alone.
    t.columns[4] = {{CardFromText("9C"), false}, {CardFromText("8D"), true}};
    t.selection = 4 * 60 + 1;
    t.foundations.top = {CardFromText("3H"), NoCard, NoCard, NoCard};
    const TableView view = KlondikeLayout(KlondikeRules(t));
    for (int c = 0; c < 7; ++c) {
        if (c == 4)
            continue;
        // Each empty column shows a placeholder at its row 0 place.
        const CardSpec& s = WindowAt(view, {Tableau, c * 60});
        EXPECT_EQ(s.pictureId, PlaceholderMark);
        EXPECT_EQ(std::pair(s.x, s.y), std::pair(10 + 88 * c, 120));
    }
    EXPECT_TRUE(WindowAt(view, {Tableau, 4 * 60 + 1}).highlighted);
    EXPECT_FALSE(WindowAt(view, {Tableau, 4 * 60}).highlighted);
    // The first foundation shows its top card, the 3H.
    EXPECT_EQ(WindowAt(view, {Foundation, 0}).pictureId, CardFromText("3H"));
}
