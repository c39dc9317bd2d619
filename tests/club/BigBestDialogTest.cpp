#include "club/BigBest.h"
#include "club/BigBestPages.h"
#include "club/Club.h"
#include "club/StatTabRows.h"
#include "core/Settings.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Builds a result with the given score and date; the last three fields are always 12, 0 and 0.
ResultEntry At(int score, int year, int month, int day)
{
    return ResultEntry{int16_t(score), int16_t(year), int16_t(month), int16_t(day), 12, 0, 0};
}

} // namespace

// The first three tabs are the tour, small tour and general rating pages (TRatingDlg), and the ten
// game tabs after them are TGameRating pages. A new hall opens on tab 0.
TEST(GloryHall, ThirteenTabsInBothLanguages)
{
    UnloadClub();
    const QStringList english = {"Tour", "Small tour", "General rating", "Pyramid", "Golf",
                                 "Klondike", "Canfield", "Corners", "Calculation", "3 shuffles",
                                 "Reno", "Turkish kerchief", "FreeCell"};
    const QStringList russian = {"Полный тур", "Малый тур", "Общий рейтинг", "Пирамида", "Гольф",
                                 "Косынка", "Кэнфилд", "Уголки", "Ряды", "3 перетасовки", "Рено",
                                 "Турецкий платок", "Свободная ячейка"};
    for (const auto& [rus, names] : {std::pair{0, english}, std::pair{1, russian}}) {
        RusInterface = rus;
        TBigBest hall;
        QStringList tabs;
        for (int i = 0; i < hall.tabs()->count(); ++i)
            tabs.append(hall.tabs()->tabText(i));
        EXPECT_EQ(tabs, names);
        EXPECT_EQ(hall.currentTab(), 0);
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_NE(qobject_cast<TRatingDlg*>(hall.page(tab)), nullptr);
        for (int tab = 3; tab < 13; ++tab)
            EXPECT_NE(qobject_cast<TGameRating*>(hall.page(tab)), nullptr);
    }
}

// Alice's three results go into gameStats[2], and they show on tab 5 (Klondike), so a game's page
// sits at tab 3 plus its stats index. The Klondike average of 24.00 is (8 + 12 + 52) / 3 = 72 / 3.
TEST(GloryHall, PagesShowTheRankingsOfTheClubAsItWasWhenOpened)
{
    UnloadClub();
    PlayerRecord& alice = AppendPlayer("Alice", QByteArray());
    AddResult(alice.smallTourStats, At(150, 2002, 3, 4));
    for (int s : {8, 12, 52})
        AddResult(alice.gameStats[2], At(s, 2002, 3, 5));
    AppendPlayer("Bob", QByteArray());

    QWidget owner;
    QPointer<TBigBest> hall = OpenGloryHall(&owner);
    ASSERT_TRUE(hall);
    EXPECT_FALSE(hall->isModal());
    EXPECT_TRUE(hall->isVisible());

    // Later results do not reach an open window.
    AddResult(ClubRecord(1).smallTourStats, At(400, 2002, 3, 6));
    DeletePlayer(0);

    const auto* small = static_cast<TRatingDlg*>(hall->page(1));
    EXPECT_EQ(small->list()->lines().first(), "  1 \t Alice                \t  4. 3.2002 \t 150");
    // The small tour list always has ten lines here, even though only one player has a result.
    EXPECT_EQ(small->list()->lines().size(), 10);
    const auto* general = static_cast<TRatingDlg*>(hall->page(2));
    EXPECT_EQ(general->list()->lines().first(), "  1 \t Alice                \t\t         44");
    const auto* klondike = static_cast<TGameRating*>(hall->page(5));
    EXPECT_EQ(klondike->percentList()->lines().first(), " 1 \t Alice                \t \t 33.33");
    EXPECT_EQ(klondike->averageList()->lines().first(), " 1 \t Alice                \t \t 24.00");

    // The tab shown follows the tab picked.
    hall->tabs()->tabButton(5)->click();
    EXPECT_EQ(hall->currentTab(), 5);

    // Each call opens a window of its own. OK on the first window closes it through a deferred
    // delete, which is why the posted events are sent before the check, and the second window
    // stays open.
    QPointer<TBigBest> another = OpenGloryHall(&owner);
    EXPECT_NE(another.data(), hall.data());
    hall->okButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hall.isNull());
    EXPECT_FALSE(another.isNull());
}

TEST(GloryHall, ListsAreWideEnoughForTheirColumns)
{
    UnloadClub();
    PlayerRecord& r = AppendPlayer("WWWWWWWWWWWWWWWWWWW", QByteArray());
    AddResult(r.tourStats, At(520, 2009, 12, 31));
    TBigBest hall;
    hall.show();
    const auto* tour = static_cast<TRatingDlg*>(hall.page(0));
    // The width needed is one gap before the columns plus each column's width and the gap after
    // it, all taken from the list itself.
    int needed = tour->list()->columnGap();
    for (int w : tour->list()->columnWidths())
        needed += w + tour->list()->columnGap();
    EXPECT_GE(tour->list()->viewport()->width(), needed);
    // The list must show at least ten rows of its own font at once.
    EXPECT_GE(tour->list()->viewport()->height(), 10 * tour->list()->fontMetrics().height());
}

// Records as a damaged club file may hold them: the hall opens, every page paints, and what can
// be shown is shown.
TEST(GloryHall, DamagedRecordsOpenEveryPage)
{
    UnloadClub();
    PlayerRecord& noEnd = AppendPlayer("x", QByteArray());
    // The name fills every byte with 'N' and has no terminating zero.
    std::memset(noEnd.name, 'N', sizeof noEnd.name); // no terminating zero
    // A month of 13 and a day of 40 are shown as they are, as "40.13.2001".
    AddResult(noEnd.tourStats, At(30000, 2001, 13, 40));
    // A negative score and year leave the second tour line empty instead of printing them.
    AddResult(noEnd.tourStats, At(-5, -1, 0, 0));
    noEnd.gameStats[0].gamesPlayed = std::numeric_limits<float>::infinity();
    noEnd.gameStats[0].gamesWon = 3;
    PlayerRecord& odd = AppendPlayer("Odd", QByteArray());
    AddResult(odd.smallTourStats, At(90, 2003, 1, 1));
    // A negative gamesPlayed leaves the small tour with no slot to show, so its first line is
    // empty even though a result was added.
    odd.smallTourStats.gamesPlayed = -7;          // no valid slot
    odd.gameStats[2].gamesPlayed = 1e30f;         // the whole ring, stale zeros included
    odd.gameStats[2].gamesWon = std::nanf("");
    odd.gameStats[2].averageScore = -1e30f;
    odd.gameStats[2].results[499] = At(30000, 2001, 1, 1);
    odd.gameStats[9].gamesPlayed = std::nanf("");
    odd.gameStats[9].averageScore = std::numeric_limits<float>::infinity();

    for (int rus : {0, 1}) {
        RusInterface = rus;
        TBigBest hall;
        hall.show();
        // Every tab is clicked and grabbed in both languages, so each page must paint with these
        // values.
        for (int tab = 0; tab < GloryHallTabCount; ++tab) {
            hall.tabs()->tabButton(tab)->click();
            EXPECT_FALSE(hall.grab().isNull()) << "tab " << tab;
        }
        const auto* tour = static_cast<TRatingDlg*>(hall.page(0));
        EXPECT_EQ(tour->list()->lines().first(),
                  "  1 \t NNNNNNNNNNNNNNNNNNNN \t 40.13.2001 \t 30000");
        EXPECT_EQ(tour->list()->lines().at(1), QString());
        const auto* small = static_cast<TRatingDlg*>(hall.page(1));
        EXPECT_EQ(small->list()->lines().first(), QString());
        const auto* pyramid = static_cast<TGameRating*>(hall.page(3));
        EXPECT_EQ(pyramid->percentList()->lines().first(), QString());
    }
    // Restores English so the tests that follow start from it.
    RusInterface = 0;
}
