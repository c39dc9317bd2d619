/*
 * Tests for the personal statistics window and the glory hall. They cover how the four figures are
 * formatted, which tab opens first, arrow-key moves across the rows of tabs, the block each tab
 * shows, and the graphs' boxes following the picked point in idle time. They also cover damaged
 * records and both interface languages. Most tests use the program's own global club table and
 * current player, so they first call FreshClub and SetCurrentPlayer and only then build a dialog
 * that reads them. Windows opened through OpenPersonalStatistics close and delete themselves, so
 * tests that check this flush deferred deletes before looking.
 */
#include "club/BigBest.h"
#include "club/BigBestPages.h"
#include "club/BigStat.h"
#include "club/Club.h"
#include "club/DisGraph.h"
#include "club/DynGraph.h"
#include "club/GraphControl.h"
#include "club/StatFigures.h"
#include "club/StatPages.h"
#include "club/StatTabRows.h"
#include "core/Settings.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Builds one stored result from a score and a date, with noon as the default time and zero as the
// last field. Each value is narrowed to int16_t, so the damaged-record test can store out-of-range
// months, days and hours that still fit 16 bits.
ResultEntry At(int score, int year, int month, int day, int hour = 12, int minute = 0)
{
    return ResultEntry{int16_t(score), int16_t(year), int16_t(month), int16_t(day),
                       int16_t(hour), int16_t(minute), 0};
}

// A fresh club with the given members; returns nothing, the table is the program's own.
void FreshClub(std::initializer_list<const char*> names)
{
    // Unloading first drops members left by an earlier test, so player indexes start at 0 in the
    // order given. The encoded name is dereferenced unchecked, so every name passed must be
    // encodable.
    UnloadClub();
    for (const char* name : names)
        AppendPlayer(*EncodePlayerName(QString::fromUtf8(name)), QByteArray());
}

// Keeps the order of the boxes given, so comparisons against a QStringList are order-sensitive.
QStringList Texts(const std::initializer_list<QLineEdit*>& boxes)
{
    QStringList texts;
    for (QLineEdit* box : boxes)
        texts.append(box->text());
    return texts;
}

// Reads games, wins, percent and average, the same order as the fields of StatFigures in the first
// test.
QStringList Figures(const TMainStat* page)
{
    const TGameStat* f = page->figures();
    return Texts({f->gamesBox(), f->winsBox(), f->percentBox(), f->averageBox()});
}

void DeleteClosedWindows()
{
    // deleteLater only posts a DeferredDelete event. Sending those events here destroys the
    // windows that closed themselves, so QPointers to them become null without running an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Worked values: 3 wins of 8 gives 37.5 percent, and 52 of 1234 gives 4.2. Counts are padded to
// three places but are never cut when wider. Negative counts are not clamped, so -3 played with 1
// won gives -33.3.
TEST(StatFigures, FourFiguresWithTheirFormats)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float played; float won; float average; QStringList shown; };
    const Case cases[] = {
        {0, 0, 0, {"  0", "  0", "0.0", "0.00"}},
        {8, 3, 27.5f, {"  8", "  3", "37.5", "27.50"}},
        {50, 39, 40.25f, {" 50", " 39", "78.0", "40.25"}},
        {1234, 52, 7, {"1234", " 52", "4.2", "7.00"}},
        {0, 5, 3, {"  0", "  5", "0.0", "3.00"}},
        // Damaged counters are shown as stored, never pushed through an int that cannot hold them.
        {3e9f, 0, nan, {"3000000000", "  0", "0.0", "nan"}},
        {inf, 1, -inf, {"inf", "  1", "0.0", "-inf"}},
        {-3, 1, -5, {" -3", "  1", "-33.3", "-5.00"}},
    };
    for (const Case& c : cases) {
        // Zero-initialised, so only the three counters under test differ from an empty record.
        GameStatistics s{};
        s.gamesPlayed = c.played;
        s.gamesWon = c.won;
        s.averageScore = c.average;
        const StatFigures f = FormatStatFigures(s);
        EXPECT_EQ((QStringList{f.games, f.wins, f.percent, f.average}), c.shown) << c.played;
    }
}

TEST(PersonalStatistics, OpensOnTheGameStartedLast)
{
    FreshClub({"Alice"});
    SetCurrentPlayer(0);
    struct Case { int gameKind; int tab; };
    // Only kinds 0 to 9 open their own tab; -1 and 10 both fall back to the first tab.
    const Case cases[] = {{-1, 0}, {0, 0}, {2, 2}, {9, 9}, {10, 0}};
    for (const Case& c : cases) {
        TBigStat dialog(CurrentPlayer(), c.gameKind);
        EXPECT_EQ(dialog.currentTab(), c.tab) << c.gameKind;
        EXPECT_EQ(dialog.tabs()->currentIndex(), c.tab);
        EXPECT_EQ(dialog.page(c.tab)->tabs()->currentIndex(), 0); // the figures first
        // The keyboard focus waits on the tab control.
        EXPECT_EQ(dialog.focusWidget(), dialog.tabs()->tabButton(c.tab));
    }
}

// The rows of tabs answer the arrow keys as one tab bar: the next or previous tab becomes
// current, its page is shown, and the ends stay where they are.
TEST(PersonalStatistics, ArrowKeysMoveBetweenTabs)
{
    FreshClub({"Alice"});
    SetCurrentPlayer(0);
    TBigStat dialog(CurrentPlayer(), 2);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    struct Step { Qt::Key key; int tab; };
    // Four tabs a row: 0-3, 4-7, 8-11.
    const Step steps[] = {{Qt::Key_Right, 3}, {Qt::Key_Right, 4}, {Qt::Key_Left, 3},
                          {Qt::Key_Down, 7},  {Qt::Key_Down, 11}, {Qt::Key_Down, 11},
                          {Qt::Key_Right, 11}, {Qt::Key_Up, 7},   {Qt::Key_Left, 6},
                          {Qt::Key_Up, 2},    {Qt::Key_Up, 2},    {Qt::Key_Left, 1},
                          {Qt::Key_Left, 0},  {Qt::Key_Left, 0}};
    for (const Step& s : steps) {
        // Keys go to whichever widget has focus, so this depends on focus moving to the new
        // current tab's button after each step.
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(dialog.currentTab(), s.tab) << "after key " << s.key;
        EXPECT_EQ(dialog.tabs()->currentIndex(), s.tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.tabs()->tabButton(s.tab));
    }
}

TEST(PersonalStatistics, EachTabShowsItsOwnBlock)
{
    FreshClub({"Alice"});
    PlayerRecord& alice = ClubRecord(0);
    // Game n receives n+1 results, so each page's games box shows a different count and proves the
    // pages are not mixed up.
    for (int game = 0; game < 10; ++game)
        for (int n = 0; n <= game; ++n)
            AddResult(alice.gameStats[game], At(52, 2001, 1, 1));
    AddResult(alice.tourStats, At(300, 2001, 1, 1));
    AddResult(alice.tourStats, At(52, 2001, 1, 2)); // a tour total of exactly 52 counts as a win
    AddResult(alice.smallTourStats, At(200, 2001, 1, 1));
    SetCurrentPlayer(0);

    TBigStat dialog(CurrentPlayer(), -1);
    ASSERT_EQ(dialog.tabs()->count(), 12);
    for (int game = 0; game < 10; ++game)
        EXPECT_EQ(dialog.page(game)->figures()->gamesBox()->text(), QString::asprintf("%3d", game + 1));
    // Tour results 300 and 52 average 176, and only the 52 counts as a win. The small tour's
    // single 200 counts as no win.
    EXPECT_EQ(Figures(dialog.page(10)), (QStringList{"  2", "  1", "50.0", "176.00"}));
    EXPECT_EQ(Figures(dialog.page(11)), (QStringList{"  1", "  0", "0.0", "200.00"}));

    // Changing the tab changes the page.
    dialog.tabs()->tabButton(11)->click();
    EXPECT_EQ(dialog.currentTab(), 11);
}

TEST(PersonalStatistics, AGameDealtIsCountedAtOnce)
{
    FreshClub({"Alice", "Bob"});
    SetCurrentPlayer(1);
    // What a game does when it has been dealt: counts itself with its score so far.
    AddResult(CurrentPlayer()->gameStats[9], At(3, 2001, 6, 15));
    QWidget owner;
    TBigStat* dialog = OpenPersonalStatistics(&owner, 9);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->currentTab(), 9);
    EXPECT_EQ(Figures(dialog->page(9)), (QStringList{"  1", "  0", "0.0", "3.00"}));
    // The score box shows 0 because the first point is a filler; the dealt score of 3 is held in
    // the graph data's first value.
    EXPECT_EQ(dialog->page(9)->results()->scoreBox()->text(), "0"); // point 1 is a filler
    EXPECT_EQ(dialog->page(9)->results()->data().values[0], 3);
}

TEST(PersonalStatistics, IndependentWindowsThatCloseThemselves)
{
    FreshClub({"Alice"});
    SetCurrentPlayer(0);
    QWidget owner;
    // Two calls with the same owner give two distinct non-modal windows, and no modal widget
    // becomes active.
    QPointer<TBigStat> first = OpenPersonalStatistics(&owner, 1);
    QPointer<TBigStat> second = OpenPersonalStatistics(&owner, 2);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Clicking OK closes only the first window; it is gone once the deferred deletes are sent,
    // while the second stays open.
    first->okButton()->click();
    DeleteClosedWindows();
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
}

TEST(PersonalStatistics, KeepsShowingItsPlayerAfterTheClubChanges)
{
    FreshClub({"Alice", "Bob"});
    AddResult(ClubRecord(1).gameStats[0], At(17, 2001, 2, 3));
    AddResult(ClubRecord(1).gameStats[0], At(25, 2001, 2, 4));
    SetCurrentPlayer(1);
    // The dialog is built while Bob is at index 1 with results 17 and 25.
    TBigStat dialog(CurrentPlayer(), 0);

    // Alice leaves, Bob moves up, and a newcomer with other results takes Bob's old place.
    DeletePlayer(0);
    // After Alice is deleted, Bob is at index 0 and Zed takes index 1, which the dialog was built
    // on.
    PlayerRecord& zed = AppendPlayer("Zed", QByteArray());
    for (int i = 0; i < 5; ++i)
        AddResult(zed.gameStats[0], At(44, 1999, 9, 9));
    AddResult(CurrentPlayer()->gameStats[0], At(52, 2001, 2, 5));

    TDynGraph* graph = dialog.page(0)->results();
    graph->graph()->setFocus();
    QTest::keyClick(graph->graph(), Qt::Key_Left); // pick point 0, shown once idle
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts({graph->scoreBox(), graph->yearBox(), graph->monthBox(), graph->dayBox()}),
              (QStringList{"17", "2001", "2", "3"}));
    // Only Bob's two earlier results appear, averaging (17+25)/2 = 21. Zed's five results and the
    // 52 added after the dialog was built are not shown.
    EXPECT_EQ(Figures(dialog.page(0)), (QStringList{"  2", "  0", "0.0", "21.00"}));
}

TEST(PersonalStatistics, GraphBoxesFollowThePickedPointWhenIdle)
{
    GameStatistics stats{};
    AddResult(stats, At(30, 2002, 5, 6));
    AddResult(stats, At(52, 2002, 7, 8));
    // The third result is dated earlier but is stored last, so the points follow storage order:
    // point 1 is the 30 from 2002.
    AddResult(stats, At(30, 2001, 1, 2));
    TDynGraph results(stats);
    TDisGraph distribution(stats);

    // Both start with the figures of point 1.
    EXPECT_EQ(Texts({results.scoreBox(), results.yearBox(), results.monthBox(), results.dayBox()}),
              (QStringList{"30", "2002", "5", "6"}));
    // The distribution starts on score 1, which no result has, so its count is 0.
    EXPECT_EQ(Texts({distribution.scoreBox(), distribution.countBox()}), (QStringList{"1", "0"}));

    QTest::keyClick(results.graph(), Qt::Key_Right);
    EXPECT_EQ(results.scoreBox()->text(), "30"); // not yet: the boxes follow in idle time
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts({results.scoreBox(), results.yearBox(), results.monthBox(), results.dayBox()}),
              (QStringList{"52", "2002", "7", "8"}));
    EXPECT_EQ(results.data().shown, 2);

    // Pick score 30 in the distribution with the mouse.
    distribution.resize(600, 400);
    distribution.show();
    // Grabbing forces a paint, so plotRect holds the laid-out plot before the click position is
    // worked out from it.
    distribution.graph()->grab();
    const GraphRect plot = distribution.graph()->plotRect();
    // The plot width is split into 53 slots, for scores 0 to 52. Clicking at 30.5 slots from the
    // left lands mid-slot on score 30, which two results have.
    const double step = double(plot.right - plot.left) / 53;
    QTest::mouseClick(distribution.graph(), Qt::LeftButton, {},
                      QPoint(plot.left + int(step * 30.5), (plot.top + plot.bottom) / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(Texts({distribution.scoreBox(), distribution.countBox()}), (QStringList{"30", "2"}));
}

TEST(PersonalStatistics, DamagedRecordOpensAndShowsWhatCanBeShown)
{
    FreshClub({"x"});
    PlayerRecord& r = ClubRecord(0);
    // The name is filled to its end with no terminator, so the hall must still list the record
    // without reading past the field.
    std::memset(r.name, 'Q', sizeof r.name);
    GameStatistics& klondike = r.gameStats[2];
    AddResult(klondike, At(-5, 2001, 1, 1));
    AddResult(klondike, At(30000, 32767, -4, 99, 77));
    klondike.gamesPlayed = std::numeric_limits<float>::infinity();
    klondike.averageScore = std::nanf("");
    // Infinite games, a NaN average and a negative next slot, all at once, must not stop the
    // dialog from opening.
    klondike.nextSlot = -300;
    r.gameStats[3].gamesPlayed = -7;
    r.gameStats[4].gamesPlayed = std::nanf("");
    r.tourStats.gamesPlayed = 1e30f;
    SetCurrentPlayer(0);

    TBigStat dialog(CurrentPlayer(), 2);
    EXPECT_EQ(Figures(dialog.page(2)), (QStringList{"inf", "  0", "0.0", "nan"}));
    EXPECT_EQ(Figures(dialog.page(3)).first(), " -7");
    // The whole ring is read, and no further: 500 stored results give 410 points.
    EXPECT_EQ(dialog.page(2)->results()->data().pointCount, 410);
    EXPECT_EQ(dialog.page(10)->distribution()->data().pointCount, 53);

    TBigBest hall;
    const auto* tour = static_cast<TRatingDlg*>(hall.page(0));
    // The tour list shows ten blank lines: the damaged record's huge games count, with no tour
    // results, yields no line.
    EXPECT_EQ(tour->list()->lines().join('|'), QStringList(10, QString()).join('|'));
}

TEST(PersonalStatistics, BothWindowsInBothLanguages)
{
    FreshClub({"Alice", "Борис", "Carol"});
    AddResult(ClubRecord(0).tourStats, At(310, 2003, 4, 5));
    AddResult(ClubRecord(1).tourStats, At(275, 2003, 4, 6));
    for (int s : {52, 52, 52, 10})
        AddResult(ClubRecord(1).gameStats[1], At(s, 2003, 4, 7));
    AddResult(ClubRecord(2).gameStats[1], At(20, 2003, 4, 8));
    SetCurrentPlayer(1);

    struct Language {
        int rus;
        QString statCaption, hallCaption, ok, firstTab, tourTab, innerTabs, labels;
        QStringList golf;
    };
    const Language languages[] = {
        {0, "Personal statistics", "Glory hall", "OK", "Pyramid", "Tour",
         "Statistics|Graph of results|Scores Distribution",
         "Amount of games|Amount of wins|Persent of wins|Average score",
         {" 1 \t Борис                \t \t 75.00", "", "",
          " 1 \t Борис                \t \t 41.50", " 2 \t Carol                \t \t 20.00", ""}},
        {1, "Личная статистика", "Зал славы", "Закрыть", "Пирамида", "Полный тур",
         "Статистика|График достижений|Распределение очков",
         "Всего сыграно|Выиграно|Процент побед|Средний счет",
         {" 1 \t Борис                \t \t 75.00", "", "",
          " 1 \t Борис                \t \t 41.50", " 2 \t Carol                \t \t 20.00", ""}},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.rus);
        // The global is read when each window is built, so both dialogs are constructed after it
        // is set.
        RusInterface = l.rus;

        TBigStat stat(CurrentPlayer(), 1);
        EXPECT_EQ(stat.windowTitle(), l.statCaption);
        EXPECT_EQ(stat.okButton()->text(), l.ok);
        EXPECT_EQ(stat.tabs()->tabText(0), l.firstTab);
        EXPECT_EQ(stat.tabs()->tabText(10), l.tourTab);
        TMainStat* golf = stat.page(1);
        QStringList inner;
        for (int i = 0; i < golf->tabs()->count(); ++i)
            inner.append(golf->tabs()->tabText(i));
        EXPECT_EQ(inner.join('|'), l.innerTabs);
        QStringList labels;
        for (QLineEdit* box : {golf->figures()->gamesBox(), golf->figures()->winsBox(),
                               golf->figures()->percentBox(), golf->figures()->averageBox()})
            labels.append(box->accessibleName());
        EXPECT_EQ(labels.join('|'), l.labels);
        EXPECT_EQ(Figures(golf), (QStringList{"  4", "  3", "75.0", "41.50"}));
        // The results graph starts on point 1, which is Borис's first 52.
        EXPECT_EQ(golf->results()->scoreBox()->text(), "52");
        EXPECT_EQ(golf->distribution()->countBox()->text(), "0");

        TBigBest hall;
        EXPECT_EQ(hall.windowTitle(), l.hallCaption);
        EXPECT_EQ(hall.okButton()->text(), l.ok);
        const auto* tour = static_cast<TRatingDlg*>(hall.page(0));
        // Tour lines are ranked by score, with day and month padded to two places in front of the
        // year.
        EXPECT_EQ(tour->list()->lines().mid(0, 3),
                  (QStringList{"  1 \t Alice                \t  5. 4.2003 \t 310",
                               "  2 \t Борис                \t  6. 4.2003 \t 275", ""}));
        const auto* golfRating = static_cast<TGameRating*>(hall.page(4));
        // The percent list comes first and the average list second. Carol, with no wins, appears
        // only in the average list, ranked below Борис.
        EXPECT_EQ(golfRating->percentList()->lines() + golfRating->averageList()->lines(), l.golf);
        EXPECT_EQ(golfRating->percentList()->accessibleName(),
                  l.rus ? "Процент побед" : "Persent of wins");
    }
}
