// Where the layout puts a fan of any size, the drawn card in both languages, and an empty fan.

#include "ThreeShufflesFixtures.h"
#include "TestSupport.h"
#include "core/Settings.h"
#include "games/threeshuffles/ThreeShufflesLayout.h"

#include <gtest/gtest.h>

using namespace three_shuffles_test;
using game_test::CardFromText;

namespace {

// One row of the table below: a fan's cards bottom first, and the windows expected on its row.
struct FanCase {
    const char* cards;
    // x offsets from the fan's origin of its windows, bottom first, and which card each shows
    std::vector<std::pair<int, const char*>> shown;
};

// In the six-card row the top four cards, 9D 5C 2H KS, sit 15 pixels apart, and an extra window 2
// pixels left of the origin shows 9D as the edge; 7S and 8S get none.
TEST(ThreeShufflesLayout, AFanShowsItsTopFourCardsFifteenPixelsApartAndAnEdgeBeneath)
{
    const FanCase cases[] = {
        {"9D", {{0, "9D"}}},
        {"9D 5C", {{0, "9D"}, {15, "5C"}}},
        {"9D 5C 2H", {{0, "9D"}, {15, "5C"}, {30, "2H"}}},
        {"9D 5C 2H KS", {{0, "9D"}, {15, "5C"}, {30, "2H"}, {45, "KS"}}},
        {"7S 8S 9D 5C 2H KS", {{-2, "9D"}, {0, "9D"}, {15, "5C"}, {30, "2H"}, {45, "KS"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        const Rules rules(MakeTable({{7, c.cards}}));
        const TableView view = three_shuffles::Layout(rules);
        const QPoint origin = three_shuffles::FanOrigin(7);
        // Fan 7's origin is (270, 110); the offsets below are measured from it.
        ASSERT_EQ(origin, QPoint(20 + 125 * 2, 110));
        std::vector<const CardSpec*> fan;
        // Windows on the origin's row from x - 2 to x + 45 keep the order of view.windows, so the
        // check also requires the edge and the cards to come bottom first.
        for (const CardSpec& w : view.windows)
            if (w.y == origin.y() && w.x >= origin.x() - 2 && w.x <= origin.x() + 45)
                fan.push_back(&w);
        ASSERT_EQ(fan.size(), c.shown.size()) << DumpView(view);
        for (size_t i = 0; i < fan.size(); ++i) {
            EXPECT_EQ(fan[i]->x - origin.x(), c.shown[i].first) << i;
            EXPECT_EQ(fan[i]->pictureId, CardFromText(c.shown[i].second)) << i;
            // Only the top window is enabled and carries the FanPile callback, with the fan index
            // as posCode.
            const bool top = i + 1 == fan.size();
            EXPECT_EQ(fan[i]->enabled, top) << i;
            EXPECT_EQ(fan[i]->pile, top ? Rules::FanPile : NoPile) << i;
        }
        EXPECT_EQ(fan.back()->posCode, 7);
    }
}

TEST(ThreeShufflesLayout, AnEmptyFanIsAPlaceholderWithoutACallback)
{
    const TableView view = three_shuffles::Layout(Rules(MakeTable({})));
    // An empty fan has no window under FanPile, so fan 15 has nothing to find.
    EXPECT_EQ(view.find({Rules::FanPile, 15}), nullptr);
    int placeholders = 0;
    for (const CardSpec& w : view.windows)
        if (w.pictureId == PlaceholderMark) {
            ++placeholders;
            EXPECT_EQ(w.pile, NoPile);
            EXPECT_EQ(w.posCode, three_shuffles::EmptyFanCode);
        }
    // MakeTable({}) leaves every fan empty, so there is one placeholder per fan.
    EXPECT_EQ(placeholders, FanCount);
    EXPECT_EQ(three_shuffles::FanOrigin(15), QPoint(20, 310));
}

TEST(ThreeShufflesLayout, TheDrawnCardWaitsBesideTheLabelsOfEitherLanguage)
{
    for (int rus : {0, 1}) {
        SCOPED_TRACE(rus);
        RusInterface = rus;
        Table t = MakeTable({{2, "9D"}});
        t.drawn = CardFromText("7S");
        t.drawnFan = 2;
        t.drawnPosition = 0;
        // 7S waits as the drawn card from position 0 of fan 2, selected as DrawnSource; the x then
        // differs only by language, 227 against 230.
        const TableView view = three_shuffles::Layout(Rules(t, Rules::DrawnSource));
        const CardSpec* drawn = view.find({Rules::DrawnPile, 0});
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(QPoint(drawn->x, drawn->y), QPoint(rus ? 230 : 227, 320));
        EXPECT_TRUE(drawn->highlighted);
        ASSERT_EQ(view.buttons.size(), 2u);
        EXPECT_EQ(view.buttons[1].text, rus ? QString("Вернуть карту") : QString("Cancel draw"));
        EXPECT_NE(view.buttons[1].drawPicture, nullptr);
    }
}

} // namespace
