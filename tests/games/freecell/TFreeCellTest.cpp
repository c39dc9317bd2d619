// The FreeCell window with real mouse events on its card windows: a whole game won, a carry as
// one undoable step that shuts out input while it runs, the column move chosen in the dialog,
// peeking, AutoPlay's pace, and the labels' strip.

#include "FreeCellFixtures.h"
#include "TestSupport.h"
#include "tests/table/GameWindowTestKit.h"
#include "club/Club.h"
#include "core/Settings.h"
#include "games/freecell/FreeCellPlaces.h"
#include "games/freecell/TFreeCell.h"
#include "table/CardWindow.h"
#include "table/EmptyMove.h"
#include "table/GameState.h"
#include "table/SolStatic.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

using namespace freecell_test;

namespace {

// The deck that deals these columns (row 0 first): the deal takes the deck from its end, row
// by row across the eight columns.
std::vector<int> DeckFor(const std::array<const char*, 8>& columns)
{
    std::vector<int> deck(52, NoCard);
    for (int c = 0; c < 8; ++c) {
        const std::vector<int> cards = Cards(columns[c]);
        for (int r = 0; r < int(cards.size()); ++r)
            deck[51 - (8 * r + c)] = cards[r];
    }
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i)
        if (sorted[i] != i)
            ADD_FAILURE() << "the columns do not hold each card once";
    return deck;
}

// Every column but 4 and 7 descends in rank, so once the run on column 4 has been carried onto
// the 7C and the 3D parked in a free cell, the cards go up rank by rank.
const std::array<const char*, 8> WinnableDeal = {
    "KC QD JC TD 9C 8D 7C", "KD QC JD TC 9D 8C 7D", "KH QS JH TS 9H 8S 7H",
    "KS QH JS TH 9S 8H 7S", "AC 6H 5S 4H 3S 2H",    "6D 5C 4D 3C 2D AD",
    "6C 5H 4C 3H 2C AH",    "6S 5D 4S 2S AS 3D",
};

class FreeCellWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrameCount = 4;
        FrameDelay = 0;
        AutoPlay = false;
        UnloadClub();
        ASSERT_TRUE(LoadClub());
        AppendPlayer("Tester", "secret");
        SetCurrentPlayer(0);
        TourScores = {};
        client = std::make_unique<QWidget>();
        client->resize(800, 600);
        client->show();
    }
    void TearDown() override
    {
        client.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UnloadClub();
    }

    TFreeCell* launch(const std::vector<int>& deck)
    {
        GameKind = GameFreeCell;
        PresetNextDeck(deck);
        game = new TFreeCell(client.get());
        settle();
        return game;
    }
    // Lets posted events run (deferred deletions, AutoPlay passes) until the table is quiet.
    void settle()
    {
        if (game)
            game_test::Settle(*game);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TCardWindow* card(CardSpot spot) const
    {
        TCardWindow* w = game->cardAt(spot);
        EXPECT_NE(w, nullptr) << "no window at " << spot.pile << "/" << spot.posCode << "\n"
                              << game->dump();
        return w;
    }
    TCardWindow* lastOf(int column) const
    {
        return card({Col, FreeCellRules::lastSlot(game->rules().table(), column)});
    }
    // Real mouse events at a point of a card window (by default inside its top strip, which
    // shows even when other cards cover the rest).
    QPoint at(TCardWindow* w, QPoint offset = QPoint(35, 8)) const
    {
        return w->mapTo(client.get(), offset);
    }
    void click(TCardWindow* w, QPoint offset = QPoint(35, 8))
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(client->windowHandle(), Qt::LeftButton, {}, at(w, offset));
        settle();
    }
    void rightClick(TCardWindow* w, QPoint offset)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(client->windowHandle(), Qt::RightButton, {}, at(w, offset));
        settle();
    }
    void doubleClick(TCardWindow* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseDClick(client->windowHandle(), Qt::LeftButton, {}, at(w));
        settle();
    }
    std::string column(int c) const { return Names(game->rules().table().columns[c]); }

    std::unique_ptr<QWidget> client;
    QPointer<TFreeCell> game;
};

TEST_F(FreeCellWindowTest, AWholeGameIsWonWithRealClicks)
{
    launch(DeckFor(WinnableDeal));
    ASSERT_EQ(column(0), "KC QD JC TD 9C 8D 7C");
    ASSERT_EQ(column(7), "6S 5D 4S 2S AS 3D");
    EXPECT_EQ(CurrentPlayer()->gameStats[GameFreeCell].gamesPlayed, 1.0f);

    // Five cards onto the 7C: four go through the free cells.
    click(lastOf(4));
    click(lastOf(0));
    ASSERT_EQ(column(0), "KC QD JC TD 9C 8D 7C 6H 5S 4H 3S 2H") << game->dump();
    ASSERT_EQ(column(4), "AC");
    // The 3D goes into a free cell to free the AS.
    click(lastOf(7));
    click(card({Cell, 0}));
    ASSERT_EQ(game->rules().table().cells[0], Card("3D"));

    // Then rank by rank: column cards by double click, the free-cell card by two clicks.
    for (int rank = 0; rank < 13; ++rank) {
        for (int suit = 0; suit < 4; ++suit) {
            const int wanted = suit * 13 + rank;
            const FreeCellTable& t = game->rules().table();
            bool played = false;
            for (int j = 0; j < FreeCellCount && !played; ++j) {
                if (t.cells[j] != wanted)
                    continue;
                const int f = t.foundations.firstTaking(wanted);
                ASSERT_GE(f, 0);
                click(card({Cell, j}));
                click(card({Fnd, f}));
                played = true;
            }
            for (int c = 0; c < ColumnCount && !played; ++c) {
                if (t.lastCard(c) != wanted)
                    continue;
                doubleClick(lastOf(c));
                played = true;
            }
            ASSERT_TRUE(played) << CardText(wanted) << " is not free\n" << game->dump();
            const auto& tops = game->rules().table().foundations.top;
            ASSERT_NE(std::find(tops.begin(), tops.end(), wanted), tops.end())
                << CardText(wanted) << " did not go up\n" << game->dump();
        }
    }
    EXPECT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver()) << "over the moment the last card lands";

    testing_support::Clock().advance(1000);
    game->Tick();
    EXPECT_TRUE(game->gameOver());
    EXPECT_FALSE(game->hasBackUp()) << "a won game cannot be taken back";
    EXPECT_FALSE(BackUpHook);
    const int seconds = game->seconds();
    const QString shown = game->timeLabel()->text();
    game->Tick();
    testing_support::Clock().advance(5000);
    game->Tick();
    EXPECT_EQ(game->seconds(), seconds) << "the clock stops";
    EXPECT_EQ(game->timeLabel()->text(), shown);
    EXPECT_EQ(game->scoreLabel()->text(), QStringLiteral("Score:   52"));
    EXPECT_EQ(testing_support::Sounds().filter(QStringLiteral("win")).size(), 1)
        << testing_support::Sounds().join(' ').toStdString();
    EXPECT_EQ(TourScores[GameFreeCell], 52);
    const GameStatistics& stats = CurrentPlayer()->gameStats[GameFreeCell];
    EXPECT_EQ(stats.gamesPlayed, 1.0f);
    EXPECT_EQ(stats.gamesWon, 1.0f);
    EXPECT_EQ(ValidResultCount(stats), 1);
    EXPECT_EQ(stats.results[0].score, 52);
}

TEST_F(FreeCellWindowTest, ACarrySlidesEveryCardAndIsOneStepForBackUp)
{
    launch(DeckFor(WinnableDeal));
    const FreeCellRules dealt = game->rules();

    // During the carry: record what the table lets through.
    QPointer<TCardWindow> other = lastOf(1);
    std::vector<int> slid; // each card seen between its place and its target, in order
    testing_support::Sounds().clear();
    click(lastOf(4));
    game_test::BusyProbe probe(*game, [&] {
        EXPECT_TRUE(GameBusy);
        // A BackUp and a click in the middle of the carry are both turned away (the test's
        // click lets events run, so the BackUp goes first).
        if (BackUpHook)
            BackUpHook();
        if (other)
            QTest::mouseClick(client->windowHandle(), Qt::LeftButton, {}, at(other));
        for (const CardSpec& s : game->view().windows) {
            TCardWindow* w = game->cardByKey(s.key);
            if (w && w->pos() != QPoint(s.x, s.y) && (slid.empty() || slid.back() != s.pictureId))
                slid.push_back(s.pictureId);
        }
    });
    click(lastOf(0));
    probe.stop();

    EXPECT_GT(probe.steps(), 5);
    EXPECT_FALSE(GameBusy);
    EXPECT_EQ(column(0), "KC QD JC TD 9C 8D 7C 6H 5S 4H 3S 2H") << game->dump();
    EXPECT_EQ(column(4), "AC");
    EXPECT_EQ(column(1), "KD QC JD TC 9D 8C 7D") << "the click in the middle moved something";
    EXPECT_FALSE(game->rules().hasSelection());
    // Nine single steps, each its own slide: four cards into the free cells, the 6H onto the
    // 7C, and the four back, the last one parked first.
    EXPECT_EQ(Names(slid), "2H 3S 4H 5S 6H 5S 4H 3S 2H");
    EXPECT_EQ(testing_support::Sounds().count("one_move.wav"), 9);
    EXPECT_EQ(testing_support::Sounds().count("select.wav"), 1 + 9);
    EXPECT_EQ(testing_support::Sounds().count("unselect.wav"), 1);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(card({Cell, j})->pictureId, PlaceholderMark);
    // The windows on the target stand where a dealt column would put them.
    for (int r = 7; r < 12; ++r) {
        TCardWindow* w = card({Col, Slot(0, r)});
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), FreeCellColumnPlace(0, r, game->height())) << "row " << r;
    }

    // The carry was the first move, and BackUp takes back exactly the carry.
    ASSERT_TRUE(game->hasBackUp());
    BackUpHook();
    settle();
    EXPECT_EQ(game->rules(), dealt) << game->dump();
    EXPECT_EQ(game->cardAt({Col, Slot(0, 7)}), nullptr);
    EXPECT_EQ(card({Col, Slot(4, 5)})->pictureId, Card("2H"));

    // A move, then a carry: BackUp returns to the table after the move, not before it.
    doubleClick(lastOf(5));
    ASSERT_EQ(game->score(), 1) << "the AD went up";
    const FreeCellRules afterMove = game->rules();
    click(lastOf(4));
    click(lastOf(0));
    ASSERT_EQ(column(0), "KC QD JC TD 9C 8D 7C 6H 5S 4H 3S 2H");
    BackUpHook();
    settle();
    EXPECT_EQ(game->rules(), afterMove) << game->dump();
    EXPECT_FALSE(game->hasBackUp());
}

TEST_F(FreeCellWindowTest, TheDialogsMoveColumnAnswerMovesTheRunIntoTheEmptyColumn)
{
    launch(DeckFor(WinnableDeal));
    FreeCellTable t = Table({"KC 9S 8H 7C", "", "QD", "QH", "QS", "JC", "JD", "JH"},
                            {"2C", "", "", "2H"});
    // The other cards do not matter for this move; they go to the foundations' side.
    game->layPosition(FreeCellRules(t));
    settle();

    int asked = 0;
    SetModalHandler([&](QDialog& dialog) {
        ++asked;
        EXPECT_TRUE(GameBusy) << "nothing may start while the question is open";
        EXPECT_EQ(dialog.parentWidget(), game.data());
        dialog.findChild<QPushButton*>(QStringLiteral("moveColumn"))->click();
        return dialog.result();
    });
    click(lastOf(0));
    click(card({Col, Slot(1, 0)}));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(column(0), "KC");
    EXPECT_EQ(column(1), "9S 8H 7C");
    EXPECT_EQ(game->rules().table().cells, t.cells);
    BackUpHook();
    settle();
    EXPECT_EQ(game->rules().table(), t);
}

TEST_F(FreeCellWindowTest, ACarryThroughAnEmptyColumnEndsWithTheRunOnTheTargetAndUndoesAsOne)
{
    launch(DeckFor(WinnableDeal));
    // 8H 7C 6D 5S onto the 9S with one free cell and one empty column: too long for the free
    // places alone, so the bottom cards go through column 2 first.
    const FreeCellTable t = Table({"KC 8H 7C 6D 5S", "9S", "", "QD", "QH", "QS", "JC", "JD"},
                                  {"2C", "", "2D", "2H"});
    game->layPosition(FreeCellRules(t));
    settle();
    click(lastOf(0));
    testing_support::Sounds().clear();
    click(lastOf(1));
    EXPECT_EQ(column(1), "9S 8H 7C 6D 5S") << game->dump();
    EXPECT_EQ(column(0), "KC");
    EXPECT_EQ(column(2), "") << "the parking column is empty again";
    EXPECT_EQ(game->rules().table().cells, t.cells);
    EXPECT_EQ(card({Col, Slot(2, 0)})->pictureId, PlaceholderMark);
    EXPECT_FALSE(game->rules().hasSelection());
    EXPECT_FALSE(GameBusy);
    // Every card window on the target stands in its row.
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(card({Col, Slot(1, r)})->pos(), FreeCellColumnPlace(1, r, game->height()));
    const int steps = int(testing_support::Sounds().count("one_move.wav"));
    EXPECT_GE(steps, 4);
    EXPECT_EQ(testing_support::Sounds().count("select.wav"), steps + 2)
        << "each step selects its card, and each of the two later carries selects its run";

    ASSERT_TRUE(game->hasBackUp());
    BackUpHook();
    settle();
    EXPECT_EQ(game->rules().table(), t) << game->dump();
}

TEST_F(FreeCellWindowTest, ARunTooLongToCarryIsRefusedInTheInterfaceLanguageWhileBusy)
{
    launch(DeckFor(WinnableDeal));
    // Six cards from the 8H down onto the 9S, four free cells and no empty column: room for
    // five.
    const FreeCellTable t =
        Table({"KC 8H 7C 6D 5S 4H 3C", "9S", "QD", "QH", "QS", "JC", "JD", "JH"});
    struct Case {
        int rus;
        const char* text;
    };
    for (const Case c : {Case{0, "Can Not carry more then 5 cards"},
                         Case{1, "Не могу перенести более 5 карт"}}) {
        SCOPED_TRACE(c.text);
        RusInterface = c.rus;
        game->layPosition(FreeCellRules(t));
        settle();
        std::vector<AskRecord> asked;
        bool busy = false;
        SetAnswerer([&](const AskRecord& r) {
            asked.push_back(r);
            busy = GameBusy;
            return AskAnswer::Ok;
        });
        click(lastOf(0));
        testing_support::Sounds().clear();
        click(lastOf(1));
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(asked[0].caption, QStringLiteral("Tablora"));
        EXPECT_EQ(asked[0].buttons, AskButtons::Ok);
        EXPECT_EQ(asked[0].icon, AskIcon::Information);
        EXPECT_TRUE(busy) << "nothing may start while the message is open";
        EXPECT_FALSE(GameBusy);
        EXPECT_EQ(game->rules().table(), t) << "nothing moves";
        EXPECT_EQ(game->rules().selection(), Slot(0, 6)) << "the selection stays";
        EXPECT_TRUE(testing_support::Sounds().isEmpty());
        EXPECT_FALSE(game->hasBackUp());
    }
    RusInterface = 0;
}

TEST_F(FreeCellWindowTest, ARightClickFlashesACoveredCardFourTimesWhileBusy)
{
    launch(DeckFor(WinnableDeal));
    // Column 2: KH QS JH TS 9H 8S 7H at y = 120 ... 240. Right click on the JH's strip.
    TCardWindow* jack = card({Col, Slot(2, 2)});
    TCardWindow* ten = card({Col, Slot(2, 3)});
    const QPoint inJackBody(35, 30); // covered by the ten only
    ASSERT_EQ(client->childAt(at(jack, inJackBody)), ten);

    int flashesSeen = 0;
    bool shownWhole = false;
    bool inputRefused = true;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!GameBusy)
            return;
        if (jack->highlighted) {
            ++flashesSeen;
            shownWhole = shownWhole || client->childAt(at(jack, inJackBody)) == jack;
        }
        const FreeCellRules before = game->rules();
        QTest::mouseClick(client->windowHandle(), Qt::LeftButton, {}, at(lastOf(5)));
        inputRefused = inputRefused && game->rules() == before;
    });
    testing_support::Sounds().clear();
    const quint32 start = TickCount();
    probe.start();
    rightClick(jack, QPoint(35, 5));
    probe.stop();

    EXPECT_GT(flashesSeen, 0);
    EXPECT_TRUE(shownWhole) << "the flashing card is not shown over the cards that cover it";
    EXPECT_TRUE(inputRefused);
    EXPECT_EQ(testing_support::Sounds(), QStringList(4, QStringLiteral("select.wav")));
    EXPECT_EQ(TickCount() - start, 4u * (200 + 300));
    EXPECT_FALSE(jack->highlighted);
    EXPECT_FALSE(game->rules().hasSelection());
    EXPECT_EQ(client->childAt(at(jack, inJackBody)), ten) << "the covering cards are back on top";

    testing_support::Sounds().clear();
    rightClick(lastOf(2), QPoint(35, 50));
    EXPECT_TRUE(testing_support::Sounds().isEmpty());
}

TEST_F(FreeCellWindowTest, AutoPlayTakesOneColumnCardAndOneFreeCellCardPerPass)
{
    launch(DeckFor(WinnableDeal));
    // Two Aces at the bottoms of columns, two in free cells. One pass moves a column Ace and a
    // free-cell Ace; the next pass the other two. So the foundations fill in the order column,
    // cell, column, cell.
    game->layPosition(FreeCellRules(Table({"KC AD", "KD AC", "KS"}, {"AS", "AH", "", ""})));
    settle();
    AutoPlay = true;
    game->scheduleAutoPlay();
    settle();
    const Foundations& f = game->rules().table().foundations;
    EXPECT_EQ(f.top[0], Card("AD"));
    EXPECT_EQ(f.top[1], Card("AS"));
    EXPECT_EQ(f.top[2], Card("AC"));
    EXPECT_EQ(f.top[3], Card("AH"));
    EXPECT_EQ(game->score(), 4);
}

TEST_F(FreeCellWindowTest, LabelsSitInTheStripAboveTheBottomAndLongColumnsWrapAboveIt)
{
    launch(DeckFor(WinnableDeal));
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(10, 570, 95, 24));
    EXPECT_EQ(game->timeLabel()->geometry(), QRect(110, 570, 95, 24));

    // A column of 13 cards: on a 600-pixel table every card fits above the strip; on a
    // 480-pixel one the cards from row 12 on continue higher up and further right.
    game->layPosition(FreeCellRules(
        Table({"KS QD JC TH 9S 8D 7C 6H 5S 4D 3C 2H AS"})));
    settle();
    EXPECT_EQ(card({Col, Slot(0, 12)})->pos(), QPoint(5, 360));
    client->resize(800, 480);
    settle();
    EXPECT_EQ(game->height(), 480);
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(10, 450, 95, 24));
    EXPECT_EQ(card({Col, Slot(0, 11)})->pos(), QPoint(5, 340));
    EXPECT_EQ(card({Col, Slot(0, 12)})->pos(), QPoint(10, 170));
}

} // namespace
