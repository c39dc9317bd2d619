// FreeCell's places and the windows its layout asks for.

#include "FreeCellFixtures.h"
#include "games/freecell/FreeCellLayout.h"
#include "games/freecell/FreeCellPlaces.h"
#include "games/freecell/TFreeCell.h"

#include <gtest/gtest.h>

using namespace freecell_test;

namespace {

struct PlaceCase {
    int column, row, height;
    QPoint place;
};

TEST(FreeCellLayout, LongColumnsContinueHigherUpAndFurtherRight)
{
    const PlaceCase cases[] = {
        {0, 0, 600, {5, 120}},   {7, 6, 600, {565, 240}}, {0, 11, 480, {5, 340}},
        // 120 + 20 * 12 + 96 = 456 reaches into the strip that starts at 480 - 30
        {0, 12, 480, {10, 170}}, {3, 12, 480, {250, 170}}, {0, 21, 480, {10, 350}},
        // a second wrap
        {0, 22, 480, {15, 180}}, {0, 17, 600, {5, 460}},  {0, 18, 600, {10, 290}},
        // the dealt rows keep their places even on a short table
        {2, 6, 300, {165, 240}},
        // a table too short for one card above the strip: no wrapping at all
        {0, 9, 200, {5, 300}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FreeCellColumnPlace(c.column, c.row, c.height), c.place)
            << "column " << c.column << " row " << c.row << " height " << c.height;
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(FreeCellPlace(j), QPoint(5 + 75 * j, 10));
        EXPECT_EQ(FoundationPlace(j), QPoint(340 + 75 * j, 10));
    }
    const GameInfo info = TFreeCell::Info(555);
    EXPECT_EQ(info.kind, 9);
    EXPECT_EQ(info.scoreLabel, QRect(10, 525, 95, 24));
    EXPECT_EQ(info.timeLabel, QRect(110, 525, 95, 24));
}

TEST(FreeCellLayout, EveryPlaceHasAWindowAndTheSelectionIsHighlighted)
{
    FreeCellTable t = Table({"KC 9S 8H", "", "QD"}, {"", "7C", "", ""});
    t.foundations.put(2, Card("2H"));
    const TableView view = FreeCellLayout(FreeCellRules(t, 2), QSize(800, 600));

    struct Expect {
        CardSpot spot;
        int picture;
        QPoint at;
        bool highlighted;
    };
    const Expect expected[] = {
        {{FreeCellRules::FoundationPile, 0}, PlaceholderMark, {340, 10}, false},
        {{FreeCellRules::FoundationPile, 2}, Card("2H"), {490, 10}, false},
        {{FreeCellRules::CellPile, 0}, PlaceholderMark, {5, 10}, false},
        {{FreeCellRules::CellPile, 1}, Card("7C"), {80, 10}, false},
        {{FreeCellRules::ColumnPile, 0}, Card("KC"), {5, 120}, false},
        {{FreeCellRules::ColumnPile, 2}, Card("8H"), {5, 160}, true},
        {{FreeCellRules::ColumnPile, 60}, PlaceholderMark, {85, 120}, false},
        {{FreeCellRules::ColumnPile, 120}, Card("QD"), {165, 120}, false},
        {{FreeCellRules::ColumnPile, 7 * 60}, PlaceholderMark, {565, 120}, false},
    };
    for (const auto& e : expected) {
        const CardSpec* s = view.find(e.spot);
        ASSERT_NE(s, nullptr) << e.spot.pile << "/" << e.spot.posCode << "\n" << DumpView(view);
        EXPECT_EQ(s->pictureId, e.picture) << e.spot.posCode;
        EXPECT_EQ(QPoint(s->x, s->y), e.at) << e.spot.posCode;
        EXPECT_EQ(s->highlighted, e.highlighted) << e.spot.posCode;
        EXPECT_TRUE(s->faceUp);
        EXPECT_TRUE(s->enabled);
    }
    // 4 foundations, 4 free cells, 8 column heads, and the two cards under the KC.
    EXPECT_EQ(view.windows.size(), 4u + 4u + 8u + 2u) << DumpView(view);
    EXPECT_EQ(view.find({FreeCellRules::ColumnPile, 3}), nullptr);

    // A lower card lies on top of the card it covers.
    auto index = [&](int slot) {
        for (size_t i = 0; i < view.windows.size(); ++i)
            if (view.windows[i].posCode == slot && view.windows[i].pile == FreeCellRules::ColumnPile)
                return int(i);
        return -1;
    };
    EXPECT_LT(index(0), index(1));
    EXPECT_LT(index(1), index(2));

    // A selected free cell is highlighted there.
    const TableView cellSelected = FreeCellLayout(FreeCellRules(t, 501), QSize(800, 600));
    EXPECT_TRUE(cellSelected.find({FreeCellRules::CellPile, 1})->highlighted);
    EXPECT_FALSE(cellSelected.find({FreeCellRules::ColumnPile, 2})->highlighted);
}

} // namespace
