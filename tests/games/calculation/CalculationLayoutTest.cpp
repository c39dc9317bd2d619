// Where Calculation's cards and hint window lie on narrow and wide tables, and what the hint
// window paints.

#include "CalculationFixtures.h"

#include "core/Settings.h"
#include "games/calculation/CalcHelp.h"
#include "games/calculation/CalculationLayout.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using calculation_test::Lay;

namespace {

// The two fixed sizes fall either side of the width where the layout switches. The case table
// below pins that switch between 699 and 700 pixels.
const QSize Narrow(640, 480);
const QSize Wide(800, 600);

// Returns the first window with the given key, or null so callers can ASSERT_TRUE before
// dereferencing. The pointer aims into view.windows and is good only while that view lives.
const CardSpec* Key(const TableView& view, int key)
{
    for (const CardSpec& s : view.windows)
        if (s.key == key)
            return &s;
    return nullptr;
}

} // namespace

TEST(CalculationLayout, NarrowAndWideTables)
{
    struct Case {
        QSize table;
        int x0;
        int helpX;
    };
    // Widths 699 and 700 bracket the switch: below 700 the foundations start at x 125 and the hint
    // window at 512, from 700 on at 150 and 650, whatever the height.
    for (const Case& c : {Case{Narrow, 125, 512}, Case{QSize(699, 500), 125, 512},
                          Case{QSize(700, 500), 150, 650}, Case{Wide, 150, 650}}) {
        // Tags each failure with the table width so a mismatch names its case.
        SCOPED_TRACE(testing::Message() << c.table.width());
        // Lay() with nothing named is the dealt position: base cards on the foundations, empty
        // waste piles, empty stock and open place.
        const TableView view = CalculationLayout(Lay().rules(), c.table);
        for (int f = 0; f < 4; ++f) {
            const CardSpec* s = Key(view, CalculationFoundationKey + f);
            ASSERT_TRUE(s);
            // Foundations step 100 pixels right along y 10; on a wide table foundation 2 lies at
            // 150 + 200 = 350.
            EXPECT_EQ(QPoint(s->x, s->y), QPoint(c.x0 + 100 * f, 10));
            EXPECT_EQ(s->pictureId, CalculationRules::fixedCards()[f]);
        }
        // The empty waste piles' places, where their first cards will lie.
        for (int k = 0; k < 4; ++k) {
            // Pile k's first slot has code 50 * k, so this finds the window that marks pile k's
            // empty place.
            const CardSpec* s = view.find({CalculationRules::Waste, 50 * k});
            ASSERT_TRUE(s);
            EXPECT_EQ(s->pictureId, PlaceholderMark);
            // Each waste pile lies under its foundation, at y 120.
            EXPECT_EQ(QPoint(s->x, s->y), QPoint(c.x0 + 100 * k, 120));
        }
        // The hint window is the only panel, 120 by 260, level with the foundations.
        ASSERT_EQ(view.panels.size(), 1u);
        EXPECT_EQ(view.panels[0].place, QRect(c.helpX, 10, 120, 260));
    }
}

TEST(CalculationLayout, WastePilesStepDownAndWrap)
{
    // index in the pile -> place on a wide table (pile 1: x0 + 100 = 250)
    const std::pair<int, QPoint> places[] = {
        {0, {250, 120}}, {1, {250, 150}}, {2, {250, 180}}, {8, {250, 360}},
        {9, {260, 170}}, {16, {260, 380}}, {17, {270, 190}},
    };
    // Each card lies 30 pixels below the one before, from y 120. Once y would pass 380 it goes up
    // 220 and x moves 10 right. Index 8 gives 360; 9 gives 390, so 170 at x 260; 17 gives 630,
    // then 410, then 190 at x 270.
    for (const auto& [index, place] : places)
        EXPECT_EQ(CalculationWastePlace(Wide, 1, index), place) << index;
    // On a narrow table x0 is 125, so pile 3 lies at 425. Index 9 wraps once: x 435, y 390 - 220 =
    // 170.
    EXPECT_EQ(CalculationWastePlace(Narrow, 3, 9), QPoint(435, 170));

    // Only a pile's top card can be clicked.
    const TableView view = CalculationLayout(Lay().waste(1, "2C 3C 4C").sel(1).rules(), Wide);
    // Pile 1's three cards have window keys 50, 51 and 52, from the bottom up.
    for (int i = 0; i < 3; ++i) {
        const CardSpec* s = Key(view, 50 + i);
        ASSERT_TRUE(s);
        EXPECT_EQ(QPoint(s->x, s->y), CalculationWastePlace(Wide, 1, i));
        // Only the top card (index 2) is enabled and highlighted, the highlight coming from
        // sel(1). The cards under it get NoPile, so clicks on them reach no pile.
        EXPECT_EQ(s->enabled, i == 2);
        EXPECT_EQ(s->highlighted, i == 2);
        EXPECT_EQ(s->pile, i == 2 ? CalculationRules::Waste : NoPile);
    }
}

TEST(CalculationLayout, TheStockAndTheOpenCard)
{
    // Three cards: two backs painted under the top, the top waiting under the open card.
    TableView view = CalculationLayout(Lay().stock("5C 6C 7C").open("9D").rules(), Wide);
    // Of three stock cards the top is a window, so only the two under it are painted backs.
    ASSERT_EQ(view.painted.size(), 2u);
    // Backs step one right and one up from (10, 10): the second card, 6C, is painted at (11, 9),
    // and the top window follows at (12, 8).
    EXPECT_EQ(view.painted[1], (PaintedCard{11, 9, game_test::CardFromText("6C"), false}));
    const CardSpec* top = view.find({CalculationRules::Stock, CalculationRules::StockCode});
    ASSERT_TRUE(top);
    EXPECT_EQ(QPoint(top->x, top->y), QPoint(12, 8));
    // While the open place holds a card the stock top is disabled. The one-card stock below, with
    // no open card, shows it enabled.
    EXPECT_FALSE(top->faceUp);
    EXPECT_FALSE(top->enabled);
    const CardSpec* open = view.find({CalculationRules::Open, CalculationRules::OpenCode});
    ASSERT_TRUE(open);
    EXPECT_EQ(QPoint(open->x, open->y), QPoint(20, 20));
    EXPECT_TRUE(open->faceUp);
    // The open card's window is pushed last, so it lies over every other window, the stock's
    // included.
    EXPECT_EQ(&view.windows.back(), open) << "the open card lies over the stock";

    view = CalculationLayout(Lay().stock("5C").rules(), Wide);
    EXPECT_TRUE(view.find({CalculationRules::Stock, CalculationRules::StockCode})->enabled);

    // An empty stock is only the mark on the table; nothing there takes a click.
    view = CalculationLayout(Lay().open("9D").rules(), Wide);
    // An empty stock leaves one painted item, the face-up no-redeal mark at (10, 10), and no stock
    // window.
    EXPECT_EQ(view.painted, (std::vector<PaintedCard>{{10, 10, NoRedealMark, true}}));
    EXPECT_FALSE(view.find({CalculationRules::Stock, CalculationRules::StockCode}));
    EXPECT_TRUE(view.find({CalculationRules::Open, CalculationRules::OpenCode}));
}

TEST(CalcHelp, TheTableOfSequences)
{
    // Row r, column c is foundation c's card after r + 1 steps from its base. Each step adds c + 1
    // ranks, modulo 13; for column 2, Q (rank 11) plus 3 wraps to 2. The last row is K in every
    // column.
    const char* rows[12][4] = {
        {"2", "4", "6", "8"},   {"3", "6", "9", "Q"},   {"4", "8", "Q", "3"},
        {"5", "10", "2", "7"},  {"6", "Q", "5", "J"},   {"7", "A", "8", "2"},
        {"8", "3", "J", "6"},   {"9", "5", "A", "10"},  {"10", "7", "4", "A"},
        {"J", "9", "7", "5"},   {"Q", "J", "10", "9"},  {"K", "K", "K", "K"},
    };
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_STREQ(TCalcHelp::Entry(r, c), rows[r][c]) << r << ',' << c;
            // Rows lie 20 pixels apart from y 10, so row 11 is at 230.
            EXPECT_EQ(TCalcHelp::EntryPlace(r, c).y(), 10 + 20 * r);
        }
}

TEST(CalcHelp, ThePanelRepaintsWhenTheCrossingOutChanges)
{
    // Only the played counts differ among these three; the argument to panel is the panel's
    // top-left corner.
    const PanelSpec none = TCalcHelp({0, 0, 0, 0}).panel({650, 10});
    const PanelSpec one = TCalcHelp({1, 0, 0, 0}).panel({650, 10});
    const PanelSpec other = TCalcHelp({0, 1, 0, 0}).panel({650, 10});
    // State changes with a count and with which foundation holds it, so any change in the crossing
    // out repaints the panel.
    EXPECT_NE(none.state, one.state);
    EXPECT_NE(one.state, other.state);
    // The place takes no part in state: the same counts at x 512 give the same state.
    EXPECT_EQ(none.state, TCalcHelp({0, 0, 0, 0}).panel({512, 10}).state);
    EXPECT_EQ(none.place, QRect(650, 10, 120, 260));
}

TEST(CalcHelp, AScreenReaderHearsWhatEachFoundationNeeds)
{
    // played[c] is how many of foundation c's twelve sequence entries are crossed out; 12 means
    // complete. For played 10 on the first foundation (A 2 … K), the entries left are Q, then K.
    const struct {
        int language;
        std::array<int, 4> played;
        const char* heard;
    } cases[] = {
        {0, {10, 11, 12, 0},
         "Foundation 1 needs Q, then K. Foundation 2 needs K. Foundation 3 is complete. "
         "Foundation 4 needs 8, then Q 3 7 J 2 6 10 A 5 9 K."},
        {1, {12, 0, 11, 10},
         "База 1 собрана. База 2: нужна 4, затем 6 8 10 Q A 3 5 7 9 J K. База 3: нужна K. "
         "База 4: нужна 9, затем K."},
    };
    for (const auto& c : cases) {
        // RusInterface is global; it is set for each case and put back to 0 afterwards so later
        // tests get English text.
        RusInterface = c.language;
        const PanelSpec panel = TCalcHelp(c.played).panel({650, 10});
        EXPECT_EQ(panel.description.toStdString(), c.heard);
        EXPECT_EQ(panel.name.toStdString(),
                  c.language ? "Последовательности баз" : "Foundation sequences");
    }
    RusInterface = 0;
}

// Red pixels are the crossing out: each entry's own box has them exactly when it is played.
TEST(CalcHelp, PaintsPlayedEntriesCrossedOutInRed)
{
    // Counts of 0, 3, 7 and 12 cover an untouched column, a full one and two partial ones.
    const std::array<int, 4> played{3, 0, 12, 7};
    // The image is the panel's own size, 120 by 260, painted from its top-left corner.
    QImage image(TCalcHelp::Width, TCalcHelp::Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter is scoped so that it ends before any pixel is read back.
        QPainter p(&image);
        TCalcHelp(played).paint(p, image.size());
    }
    // (60, 250) lies below the last row, whose box ends at 230 + 16, so it shows the ground.
    EXPECT_EQ(image.pixelColor(60, 250), QColor(192, 192, 192)) << "light grey ground";
    EXPECT_EQ(image.pixelColor(0, 100), QColor(Qt::black)) << "black border";
    // Columns 0 and 119 are the panel's outer edges.
    EXPECT_EQ(image.pixelColor(119, 100), QColor(Qt::black));

    // Counts strong red pixels in the box of entry (r, c): rows 10 + 20r + 2 up to 10 + 20r + 15,
    // and columns 15 + 30c ± 8. For (2, 1) that is y 52..65, x 37..53.
    auto redIn = [&](int r, int c) {
        int n = 0;
        for (int y = 10 + 20 * r + 2; y < 10 + 20 * r + 16; ++y)
            for (int x = 15 + 30 * c - 8; x <= 15 + 30 * c + 8; ++x) {
                const QColor px = image.pixelColor(x, y);
                n += px.red() > 200 && px.green() < 80 && px.blue() < 80;
            }
        return n;
    };
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(redIn(r, c) > 0, r < played[c]) << "row " << r << ", column " << c;
}
