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

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

ResultEntry At(int score, int year, int month, int day)
{
    return ResultEntry{int16_t(score), int16_t(year), int16_t(month), int16_t(day), 12, 0, 0};
}

} // namespace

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
    EXPECT_EQ(small->list()->lines().size(), 10);
    const auto* general = static_cast<TRatingDlg*>(hall->page(2));
    EXPECT_EQ(general->list()->lines().first(), "  1 \t Alice                \t\t         44");
    const auto* klondike = static_cast<TGameRating*>(hall->page(5));
    EXPECT_EQ(klondike->percentList()->lines().first(), " 1 \t Alice                \t \t 33.33");
    EXPECT_EQ(klondike->averageList()->lines().first(), " 1 \t Alice                \t \t 24.00");

    // The tab shown follows the tab picked.
    hall->tabs()->tabButton(5)->click();
    EXPECT_EQ(hall->currentTab(), 5);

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
    int needed = tour->list()->columnGap();
    for (int w : tour->list()->columnWidths())
        needed += w + tour->list()->columnGap();
    EXPECT_GE(tour->list()->viewport()->width(), needed);
    EXPECT_GE(tour->list()->viewport()->height(), 10 * tour->list()->fontMetrics().height());
}
