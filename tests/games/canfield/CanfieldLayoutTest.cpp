// Where Canfield's cards lie: the stock with its painted edge, the waste fan, the reserve, the
// columns with their wrap, and which windows answer clicks.

#include "games/canfield/CanfieldLayout.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <algorithm>
#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using R = CanfieldRules;

namespace {

// Returns the first window with the key, or null if none has it.
const CardSpec* Window(const TableView& view, int key)
{
    for (const CardSpec& s : view.windows)
        if (s.key == key)
            return &s;
    return nullptr;
}

// Returns the window's index in view.windows, or -1; it is used to check which of two windows
// comes later.
int IndexOf(const TableView& view, int key)
{
    for (size_t i = 0; i < view.windows.size(); ++i)
        if (view.windows[i].key == key)
            return int(i);
    return -1;
}

} // namespace

TEST(CanfieldLayout, ColumnsLie90ApartAndLongColumnsWrap)
{
    struct Case {
        int column, row, x, y;
    };
    // Columns lie 90 apart from x 210, and rows 30 apart from y 120, so row 8 of column 1 is at
    // 120 + 240 = 360.
    const Case cases[] = {
        {0, 0, 210, 120}, {3, 0, 480, 120}, {1, 8, 300, 360},
        {1, 9, 310, 170}, // the tenth card: 220 up and 10 right
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanfieldTableauPlace(c.column, c.row), (CanfieldPlace{c.x, c.y}))
            << "column " << c.column << " row " << c.row;
    // Row 17: y = 630, twice past 380: 410, then 190; x moved 20 to the right.
    EXPECT_EQ(CanfieldTableauPlace(2, 17), (CanfieldPlace{410, 190}));
}

TEST(CanfieldLayout, TheDealtTable)
{
    CanfieldTable t;
    // The stock top is 8C; the painted backs under it are 3C through 7C.
    t.stock.fill(CardsFromText("2C 3C 4C 5C 6C 7C 8C"));
    t.reserve.cards = CardsFromText("2D 3D 4D");
    t.columns = {CardsFromText("9S"), {}, CardsFromText("KH QC"), {}};
    const TableView view = CanfieldLayout(CanfieldRules(t));

    // The stock: five backs painted under the top, the top at (15, 5).
    const CardSpec* stock = Window(view, CanfieldStockKey);
    ASSERT_TRUE(stock);
    // The stock top is face down at (15, 5), which continues the backs' one-right, one-up step,
    // and it is enabled.
    EXPECT_EQ(*stock, (CardSpec{CanfieldStockKey, CardFromText("8C"), false, 15, 5, R::StockPile,
                                R::StockCode, true, false, StockPlace}));
    // The reserve: two backs under its top at (62, 118), enabled while no card lies up.
    const CardSpec* reserve = Window(view, CanfieldReserveDownKey);
    ASSERT_TRUE(reserve);
    EXPECT_EQ(*reserve, (CardSpec{CanfieldReserveDownKey, CardFromText("4D"), false, 62, 118,
                                  R::ReserveDownPile, R::ReserveCode, true, false,
                                  {"Reserve", "Резерв"}}));
    std::vector<PaintedCard> painted;
    for (int i = 0; i < 5; ++i)
        painted.push_back({10 + i, 10 - i, CardFromText("2C") + 1 + i, false});
    painted.push_back({60, 120, CardFromText("2D"), false});
    painted.push_back({61, 119, CardFromText("3D"), false});
    EXPECT_EQ(view.painted, painted);
    // The empty waste's placeholder.
    const CardSpec* waste = Window(view, CanfieldWasteKey);
    ASSERT_TRUE(waste);
    EXPECT_EQ(*waste, (CardSpec{CanfieldWasteKey, PlaceholderMark, true, 100, 10, R::WastePile,
                                R::WastePlaceholderCode, true, false, {"Waste", "Сброс"}}));
    // Empty foundations show placeholders 90 apart from x 210, at y 10.
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(*Window(view, CanfieldFoundationKey + f),
                  (CardSpec{CanfieldFoundationKey + f, PlaceholderMark, true, 210 + 90 * f, 10,
                            R::FoundationPile, f, true, false, {"Foundation", "База", f + 1}}));
    // Column windows have key 50 * column + row: the empty column 1 shows its placeholder at key
    // 50, and column 2's QC is key 101, one row down at y 150.
    EXPECT_EQ(*Window(view, 0), (CardSpec{0, CardFromText("9S"), true, 210, 120, R::TableauPile, 0,
                                          true, false, {"Column", "Столбец", 1}}));
    EXPECT_EQ(*Window(view, 50), (CardSpec{50, PlaceholderMark, true, 300, 120, R::TableauPile, 50,
                                           true, false, {"Column", "Столбец", 2}}));
    EXPECT_EQ(*Window(view, 101), (CardSpec{101, CardFromText("QC"), true, 390, 150,
                                            R::TableauPile, 101, true, false,
                                            {"Column", "Столбец", 3}}));
}

TEST(CanfieldLayout, TheWasteFansItsTopThreeWithAnEdge)
{
    struct Case {
        const char* waste;
        std::vector<std::pair<int, int>> cards; // (card index, x), the top last
        bool edge;
    };
    // Up to three waste cards fan at x 100, 114 and 128 with the top last. With more than three,
    // only the top three fan and an edge window appears at x 98.
    const std::vector<Case> cases = {
        {"2H", {{0, 100}}, false},
        {"2H 3H", {{0, 100}, {1, 114}}, false},
        {"2H 3H 4H", {{0, 100}, {1, 114}, {2, 128}}, false},
        {"2H 3H 4H 5H 6H", {{2, 100}, {3, 114}, {4, 128}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waste);
        CanfieldTable t;
        t.stock.waste = CardsFromText(c.waste);
        t.selection = R::WasteSource;
        const TableView view = CanfieldLayout(CanfieldRules(t));
        std::vector<int> keys;
        // The top window is highlighted because the selection is WasteSource.
        const CardSpec* top = Window(view, CanfieldWasteKey);
        ASSERT_TRUE(top);
        EXPECT_EQ(top->pictureId, t.stock.waste[c.cards.back().first]);
        EXPECT_EQ(top->x, c.cards.back().second);
        EXPECT_TRUE(top->highlighted);
        EXPECT_EQ(top->pile, R::WastePile);
        // The cards under the top have keys WasteKey + 1 and + 2 and are disabled.
        for (size_t i = 0; i + 1 < c.cards.size(); ++i) {
            const CardSpec* under = Window(view, CanfieldWasteKey + 1 + int(i));
            ASSERT_TRUE(under);
            EXPECT_EQ(under->pictureId, t.stock.waste[c.cards[i].first]);
            EXPECT_EQ(under->x, c.cards[i].second);
            EXPECT_FALSE(under->enabled);
        }
        // The edge has key WasteKey + 3 and exists only for waste piles longer than three; with
        // five cards it shows waste[2].
        const CardSpec* edge = Window(view, CanfieldWasteKey + 3);
        EXPECT_EQ(edge != nullptr, c.edge);
        if (edge) {
            EXPECT_EQ(edge->x, 98);
            EXPECT_EQ(edge->pictureId, t.stock.waste[2]);
        }
    }
}

TEST(CanfieldLayout, MarksOfEmptyPilesAndTheReserveUpOnTop)
{
    CanfieldTable t;
    // A stock top of NoCard means the stock is used up.
    t.stock.top = NoCard;
    t.reserve.cards = CardsFromText("5S 6S 7S 8S 9S TS JS");
    t.reserveUp = CardFromText("AC");
    t.selection = R::ReserveUpSource;
    TableView view = CanfieldLayout(CanfieldRules(t));

    // An exhausted stock: the no-redeal mark painted, the redeal mark's window over it.
    EXPECT_EQ(*Window(view, CanfieldStockKey), (CardSpec{CanfieldStockKey, RedealMark, true, 10,
                                                         10, R::StockPile, R::RedealCode, true,
                                                         false, StockPlace}));
    // The no-redeal mark is painted first, and the stock window shows the redeal mark over it with
    // RedealCode.
    EXPECT_EQ(view.painted.front(), (PaintedCard{10, 10, NoRedealMark, true}));
    // The reserve down waits, disabled, under the reserve up.
    const CardSpec* down = Window(view, CanfieldReserveDownKey);
    ASSERT_TRUE(down);
    EXPECT_FALSE(down->enabled);
    EXPECT_EQ(down->x, 65);
    EXPECT_EQ(*Window(view, CanfieldReserveUpKey),
              (CardSpec{CanfieldReserveUpKey, CardFromText("AC"), true, 70, 130, R::ReserveUpPile,
                        R::ReserveCode, true, true, {"Reserve", "Резерв"}}));
    // The reserve up comes later in windows than the reserve down, so it lies over it.
    EXPECT_GT(IndexOf(view, CanfieldReserveUpKey), IndexOf(view, CanfieldReserveDownKey));

    // Only the last card up: the no-redeal mark is painted where the reserve lay, and no
    // window for the reserve down is left.
    t.reserve.cards.clear();
    // With no reserve cards left down, only the reserve up keeps a window, and the no-redeal mark
    // is painted at the reserve's place.
    view = CanfieldLayout(CanfieldRules(t));
    EXPECT_EQ(Window(view, CanfieldReserveDownKey), nullptr);
    EXPECT_NE(std::find(view.painted.begin(), view.painted.end(),
                        PaintedCard{60, 120, NoRedealMark, true}),
              view.painted.end());
    EXPECT_NE(Window(view, CanfieldReserveUpKey), nullptr);
}
