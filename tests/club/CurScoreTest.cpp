// The "Current tour score" window: its lines, total and texts in both languages, and the scores
// drawn in one column.

#include "club/CurScore.h"
#include "core/Settings.h"

#include "TestSupport.h"

#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Ten scores, one per game, in the order the lines appear: five 52s make 260, plus 30+10+20+5+40 =
// 105, giving a total of 365.
const std::array<int, GameCount> ExampleScores = {52, 30, 52, 10, 52, 20, 52, 5, 40, 52};

TEST(CurScore, LinesTotalAndTextsInBothLanguages)
{
    const struct {
        int language;
        QStringList lines;
        const char* total;
        const char* caption;
        const char* header;
        const char* ok;
    } cases[] = {
        {0,
         {"         Pyramid     \t\t 52", "         Golf         \t\t 30",
          "         Klondike    \t\t 52", "         Canfield    \t\t 10",
          "         Corners     \t\t 52", "         Calculation \t\t 20",
          "         3 shuffles  \t\t 52", "         Reno        \t\t 5",
          "         Turkish kerchief \t 40", "         FreeCell       \t\t 52"},
         "Total score: 365", "Current tour score", "Game                   Score", "OK"},
        {1,
         {"         Пирамида  \t\t 52", "         Гольф        \t\t 30",
          "         Клондайк    \t\t 52", "         Кэнфилд      \t\t 10",
          "         Уголки       \t\t 52", "         Ряды          \t\t 20",
          "         3 перетасовки \t 52", "         Рено         \t\t 5",
          "         Турецкий платок \t 40", "         Свободная ячейка \t 52"},
         "Общий счет: 365", "Текущий счет тура", "Игра                        Счет", "Закрыть"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // RusInterface picks the texts: 0 gives English and 1 gives Russian. The expected lines
        // include their exact spaces and tabs.
        RusInterface = c.language;
        TCurScore dialog(ExampleScores);
        EXPECT_EQ(dialog.lines(), c.lines);
        EXPECT_EQ(dialog.totalText(), QString::fromUtf8(c.total));
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.headerText(), QString::fromUtf8(c.header));
        EXPECT_EQ(dialog.okButton()->text(), QString::fromUtf8(c.ok));
        EXPECT_TRUE(dialog.isModal());
    }
}

TEST(CurScore, UnplayedGamesShowZeroAndTheTotalIsTheirSum)
{
    // Only Klondike (7) and FreeCell (100) are set; every other game must show 0, and the total is
    // their sum, 107.
    std::array<int, GameCount> scores{};
    scores[GameKlondike] = 7;
    scores[GameFreeCell] = 100;
    TCurScore dialog(scores);
    ASSERT_EQ(dialog.lines().size(), GameCount);
    for (int k = 0; k < GameCount; ++k)
        EXPECT_TRUE(dialog.lines()[k].endsWith(QStringLiteral(" %1").arg(scores[size_t(k)])))
            << dialog.lines()[k].toStdString();
    EXPECT_EQ(dialog.totalText(), "Total score: 107");
    scores.fill(0);
    // The total is right-aligned in three places, so a zero total is printed as two spaces
    // followed by 0.
    EXPECT_EQ(TCurScore(scores).totalText(), "Total score:   0") << "three places wide";
}

TEST(CurScore, OkCloses)
{
    TCurScore dialog(ExampleScores);
    dialog.show();
    // Clicking OK must both hide the dialog and leave its result as Accepted.
    dialog.okButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The right edge of the dark pixels of each row of the list: the scores end in one column.
TEST(CurScore, TheScoresLineUpInOneColumn)
{
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        RusInterface = language;
        std::array<int, GameCount> scores = ExampleScores;
        scores[GameReno] = 5; // one digit among the twos
        TCurScore dialog(scores);
        dialog.show();
        QListWidget* list = dialog.list();
        // The viewport is captured once, and each row's right edge is the rightmost pixel in its
        // rectangle with a gray value below 128.
        const QImage shot = list->viewport()->grab().toImage();
        std::vector<int> rightEdges;
        for (int row = 0; row < list->count(); ++row) {
            const QRect r = list->visualItemRect(list->item(row));
            // A row outside the viewport would have no pixels in the capture, so its edge could
            // not be measured.
            ASSERT_TRUE(list->viewport()->rect().contains(r))
                << "row " << row << " is in sight: " << r.x() << "," << r.y() << " " << r.width()
                << "x" << r.height() << " in " << list->viewport()->width() << "x"
                << list->viewport()->height();
            // Stays at -1 if a row contains no dark pixel, which would then fail the check that
            // every edge lies past half the width.
            int right = -1;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (qGray(shot.pixel(x, y)) < 128)
                        right = std::max(right, x);
            rightEdges.push_back(right);
        }
        const auto [lo, hi] = std::minmax_element(rightEdges.begin(), rightEdges.end());
        EXPECT_GT(*lo, list->viewport()->width() / 2) << "the scores stand at the right";
        // A spread of at most 2 pixels allows for glyph shapes; for example, the one-digit 5 must
        // end at the same column as the two-digit scores.
        EXPECT_LE(*hi - *lo, 2) << "every score ends at the same place";
    }
}

} // namespace
