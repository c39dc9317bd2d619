// Where Corners' cards lie: the grid, a corner's second card, the stock and the discard fan.

#include "CornersFixtures.h"

#include "games/corners/CornersLayout.h"

#include <gtest/gtest.h>

using corners_test::Lay;
using game_test::CardFromText;

namespace {

// Searches by key, for windows such as a corner's base card or a discard edge that have no pile
// position to find them by. It returns null when no window has the key, so a test can assert that
// a window is absent.
const CardSpec* Key(const TableView& view, int key)
{
    for (const CardSpec& s : view.windows)
        if (s.key == key)
            return &s;
    return nullptr;
}

// Null maps to (-1, -1), a point no expected position uses, so a missing window fails the
// comparison without being dereferenced.
QPoint At(const CardSpec* s) { return s ? QPoint(s->x, s->y) : QPoint(-1, -1); }

} // namespace

TEST(CornersLayout, TheGridAfterADeal)
{
    const TableView view = CornersLayout(
        Lay(7).at(0, "7C").at(1, "2D").at(3, "KS").at(4, "9H").at(5, "AC").at(7, "5D").stock("3C 4C").rules());
    // Three columns 76 apart from x 250 and three rows 100 apart from y 50, with grid index g =
    // row * 3 + column; e.g. g 5 is row 1, column 2, at (402, 150).
    const QPoint places[9] = {{250, 50},  {326, 50},  {402, 50},  {250, 150}, {326, 150},
                              {402, 150}, {250, 250}, {326, 250}, {402, 250}};
    for (int g = 0; g < 9; ++g) {
        const CardSpec* s = view.find({CornersRules::Grid, g});
        ASSERT_TRUE(s) << g;
        EXPECT_EQ(At(s), places[g]);
        // Only the empty places show a placeholder, and this position leaves corners 2, 6 and 8
        // unset.
        EXPECT_EQ(s->pictureId == PlaceholderMark, g == 2 || g == 6 || g == 8) << g;
        EXPECT_TRUE(s->enabled);
    }
    const CardSpec* discard = view.find({CornersRules::Discard, CornersRules::DiscardPlaceholderCode});
    ASSERT_TRUE(discard);
    EXPECT_EQ(discard->pictureId, PlaceholderMark);
    EXPECT_EQ(At(discard), QPoint(100, 10));
    const CardSpec* stock = view.find({CornersRules::Stock, CornersRules::StockCode});
    ASSERT_TRUE(stock);
    EXPECT_EQ(At(stock), QPoint(11, 9));
    EXPECT_TRUE(stock->enabled);
    EXPECT_FALSE(stock->faceUp);
}

TEST(CornersLayout, ACornersSecondCardLiesDiagonallyOutward)
{
    const std::pair<int, QPoint> corners[] = {
        {0, {220, 20}}, {2, {432, 20}}, {6, {220, 280}}, {8, {432, 280}}};
    for (const auto& [corner, outward] : corners) {
        SCOPED_TRACE(corner);
        for (const char* cards : {"5H 6H", "5H 6H 7H 8H"}) {
            const TableView view = CornersLayout(Lay(5).at(corner, cards).rules());
            const CardSpec* top = view.find({CornersRules::Grid, corner});
            const CardSpec* base = Key(view, CornersBaseKey + corner);
            ASSERT_TRUE(top && base);
            EXPECT_EQ(At(top), outward);
            EXPECT_EQ(top->pictureId, game_test::CardsFromText(cards).back());
            EXPECT_EQ(At(base), CornersPlace(corner));
            EXPECT_EQ(base->pictureId, CardFromText("5H")) << "the first card stays visible";
            EXPECT_FALSE(base->enabled);
            EXPECT_EQ(base->pile, NoPile);
            // The test reads a lower index in view.windows as lying underneath.
            EXPECT_LT(base - view.windows.data(), top - view.windows.data()) << "under the top";
        }
        // A single card stays on the grid point and gets no separate base window.
        const TableView single = CornersLayout(Lay(5).at(corner, "5H").rules());
        EXPECT_EQ(At(single.find({CornersRules::Grid, corner})), CornersPlace(corner));
        EXPECT_FALSE(Key(single, CornersBaseKey + corner));
    }
}

TEST(CornersLayout, TheDiscardFanAndItsEdge)
{
    struct Case {
        const char* cards;
        std::vector<int> xs; // every discard window, bottom first
        int edgeX;           // -1: no edge
    };
    // Up to three cards fan 12 apart from x 100. From four cards on, the fan stays at three
    // windows (100, 112, 124) and one disabled edge window at 98 is added, so six cards give the
    // same xs as four.
    const Case cases[] = {
        {"2C", {100}, -1},
        {"2C 3C", {100, 112}, -1},
        {"2C 3C 4C", {100, 112, 124}, -1},
        {"2C 3C 4C 5C", {98, 100, 112, 124}, 98},
        {"2C 3C 4C 5C 6C 7C", {98, 100, 112, 124}, 98},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        const std::vector<int> cards = game_test::CardsFromText(c.cards);
        // Selecting the discard pile is what makes its top window highlighted, which is checked
        // below.
        const TableView view = CornersLayout(Lay().discard(c.cards).sel(CornersRules::DiscardSource).rules());
        std::vector<int> xs;
        for (const CardSpec& s : view.windows)
            if (s.key >= CornersDiscardKey && s.key < CornersDiscardKey + 10) {
                xs.push_back(s.x);
                EXPECT_EQ(s.y, 10);
            }
        EXPECT_EQ(xs, c.xs);
        const CardSpec* top = view.find({CornersRules::Discard, CornersRules::DiscardCode});
        ASSERT_TRUE(top);
        EXPECT_EQ(top->pictureId, cards.back());
        EXPECT_EQ(top->x, c.xs.back());
        EXPECT_TRUE(top->highlighted);
        EXPECT_FALSE(view.find({CornersRules::Discard, CornersRules::DiscardPlaceholderCode}))
            << "the placeholder goes once a card lies there";
        if (c.edgeX >= 0) {
            const CardSpec* edge = Key(view, CornersDiscardKey + 3);
            ASSERT_TRUE(edge);
            EXPECT_EQ(edge->pictureId, cards[cards.size() - 3]);
            EXPECT_FALSE(edge->enabled);
        }
    }
}

TEST(CornersLayout, TheOpenCardAndTheExhaustedStock)
{
    // A card on the open place disables the stock even though one card is still left in it.
    TableView view = CornersLayout(Lay().stock("3C").open("QD").rules());
    EXPECT_FALSE(view.find({CornersRules::Stock, CornersRules::StockCode})->enabled);
    const CardSpec* open = view.find({CornersRules::Open, CornersRules::OpenCode});
    ASSERT_TRUE(open);
    EXPECT_EQ(At(open), QPoint(20, 20));
    EXPECT_TRUE(open->faceUp);

    view = CornersLayout(Lay().open("QD").rules());
    EXPECT_FALSE(view.find({CornersRules::Stock, CornersRules::StockCode}));
    // Once the stock is empty its window is gone, and a no-redeal mark is painted at (10, 10)
    // instead.
    EXPECT_EQ(view.painted, (std::vector<PaintedCard>{{10, 10, NoRedealMark, true}}));
}
