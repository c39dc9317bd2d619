// Where Reno's cards lie: columns and foundations 95 apart, the stock and its turned card,
// the waste fan, and the marks of piles gone through.

#include "games/reno/RenoLayout.h"
#include "table/CardId.h"
#include "tests/table/GameWindowTestKit.h"

#include <algorithm>
#include <gtest/gtest.h>

using game_test::CardFromText;
using game_test::CardsFromText;
using R = RenoRules;

namespace {

// Scans the view's windows in order and returns the first whose key matches, or nullptr when none
// does; the tests use nullptr to check that a place shows no window. The pointer points into
// view.windows, so it holds only while that view is alive and is not assigned again.
const CardSpec* Window(const TableView& view, int key)
{
    for (const CardSpec& s : view.windows)
        if (s.key == key)
            return &s;
    return nullptr;
}

// Returns the window's position in view.windows, or -1 when no window has the key, so two keys can
// be compared by their order in the list.
int IndexOf(const TableView& view, int key)
{
    for (size_t i = 0; i < view.windows.size(); ++i)
        if (view.windows[i].key == key)
            return int(i);
    return -1;
}

// True when an equal PaintedCard is anywhere in view.painted; painted marks are not windows, so
// Window() cannot find them.
bool Painted(const TableView& view, PaintedCard card)
{
    return std::find(view.painted.begin(), view.painted.end(), card) != view.painted.end();
}

} // namespace

TEST(RenoLayout, ColumnsAndFoundationsLie95Apart)
{
    struct Case {
        int column, row, x, y;
    };
    // Columns step 95 to the right from x 210: column 3 lies at 210 + 3 * 95 = 495. Down a column,
    // row 8 lies 240 below row 0 (360 against 120), while row 9 does not go on down: it lies at
    // (410, 170).
    const Case cases[] = {{0, 0, 210, 120}, {3, 0, 495, 120}, {2, 8, 400, 360}, {2, 9, 410, 170}};
    for (const Case& c : cases)
        EXPECT_EQ(RenoTableauPlace(c.column, c.row), (RenoPlace{c.x, c.y}))
            << "column " << c.column << " row " << c.row;
    const TableView view = RenoLayout(RenoRules());
    // The foundations share the columns' x positions, 210 + 95 * f, on a row of their own at y 10.
    for (int f = 0; f < 4; ++f) {
        const CardSpec* w = Window(view, RenoFoundationKey + f);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->x, 210 + 95 * f);
        EXPECT_EQ(w->y, 10);
    }
}

TEST(RenoLayout, TheStockUpLiesOverTheStockWhichWaits)
{
    RenoTable t;
    t.stock.cards = CardsFromText("2C 3C 4C");
    t.stockUp = CardFromText("9H");
    // The stock's window shows the last card of its list, 4C, not the turned 9H, and the checks
    // below show it enabled again only once no card waits.
    t.selection = R::StockUpSource;
    TableView view = RenoLayout(RenoRules(t));
    const CardSpec* stock = Window(view, RenoStockKey);
    ASSERT_TRUE(stock);
    EXPECT_EQ(*stock, (CardSpec{RenoStockKey, CardFromText("4C"), false, 12, 8, R::StockPile,
                                R::StockCode, false, false, StockPlace}));
    EXPECT_EQ(*Window(view, RenoStockUpKey), (CardSpec{RenoStockUpKey, CardFromText("9H"), true,
                                                       20, 20, R::StockUpPile, R::StockUpCode,
                                                       true, true,
                                                       {"Stock card", "Карта колоды", 0, true}}));
    // The turned card's window comes later in view.windows than the stock's.
    EXPECT_GT(IndexOf(view, RenoStockUpKey), IndexOf(view, RenoStockKey));

    // Played or discarded: the stock answers again.
    t.stockUp = NoCard;
    t.selection = R::NoSource;
    view = RenoLayout(RenoRules(t));
    EXPECT_TRUE(Window(view, RenoStockKey)->enabled);
    EXPECT_EQ(Window(view, RenoStockUpKey), nullptr);

    // Gone through: the no-redeal mark is painted and no window answers there.
    t.stock.cards.clear();
    view = RenoLayout(RenoRules(t));
    EXPECT_EQ(Window(view, RenoStockKey), nullptr);
    EXPECT_TRUE(Painted(view, {10, 10, NoRedealMark, true}));
}

TEST(RenoLayout, TheWasteFansItsDiscards)
{
    RenoTable t;
    t.waste = CardsFromText("5D");
    TableView view = RenoLayout(RenoRules(t));
    EXPECT_EQ(*Window(view, RenoWasteKey), (CardSpec{RenoWasteKey, CardFromText("5D"), true, 100,
                                                     10, R::WastePile, R::WasteCode, true,
                                                     false, {"Waste", "Сброс"}}));
    // With four cards the top (9C) keeps RenoWasteKey and lies at 128, while RenoWasteKey + 3 lies
    // 30 to the left at 98; a lone card lies at 100.
    t.waste = CardsFromText("5D 8S 2H 9C");
    view = RenoLayout(RenoRules(t));
    EXPECT_EQ(Window(view, RenoWasteKey)->x, 128);
    EXPECT_EQ(Window(view, RenoWasteKey)->pictureId, CardFromText("9C"));
    EXPECT_EQ(Window(view, RenoWasteKey + 3)->x, 98);
    // An empty waste still has a window under RenoWasteKey, showing PlaceholderMark with
    // WastePlaceholderCode, and nothing under the keys after it.
    t.waste.clear();
    view = RenoLayout(RenoRules(t));
    EXPECT_EQ(*Window(view, RenoWasteKey), (CardSpec{RenoWasteKey, PlaceholderMark, true, 100, 10,
                                                     R::WastePile, R::WastePlaceholderCode,
                                                     true, false, {"Waste", "Сброс"}}));
    EXPECT_EQ(Window(view, RenoWasteKey + 1), nullptr);
}
