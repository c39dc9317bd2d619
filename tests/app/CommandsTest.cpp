// The enablers, the launch of games and the windows each command opens.

#include "AppFixture.h"

#include "app/CommandIds.h"
#include "app/GameCatalog.h"
#include "club/BigBest.h"
#include "club/BigStat.h"
#include "games/klondike/TKlondike.h"
#include "help/AboutWindow.h"
#include "help/TablorHelp.h"
#include "table/Cartoon.h"
#include "table/Config.h"
#include "table/DeckSel.h"
#include "table/GameWindow.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <functional>

using namespace testing_support;

namespace {

// Adds nothing to AppFixture; it only groups these tests.
class Commands : public AppFixture {};

// The command of a game whose library is not built into the program, or 0 when all are.
int UnbuiltGameCommand()
{
    // Gives the first unbuilt game in Games() order; callers skip their unbuilt-game checks when
    // it returns 0.
    for (const GameEntry& game : Games())
        if (!GameAvailable(game.kind))
            return game.command;
    return 0;
}

// A state of the program and every command's expected availability in it.
struct EnablerCase {
    // Passed to SCOPED_TRACE, so a failed expectation names the state it came from.
    const char* name;
    // Runs after the loop resets the game state, the language and the current player, so it only
    // sets what differs from that start.
    std::function<void()> setUp;
    // Pairs of command id and expected enabled flag; a command a case does not list is not checked
    // in that case.
    std::vector<std::pair<int, bool>> expected;
};

TEST_F(Commands, EachCommandIsAvailableExactlyWhenItsConditionHolds)
{
    // Collects the game commands whose TABLORA_ macro is undefined; every case expects them
    // disabled on both the menu and the bar.
    std::vector<int> unbuiltGames;
#ifndef TABLORA_PYRAMID
    unbuiltGames.push_back(CmPyramid);
#endif
#ifndef TABLORA_GOLF
    unbuiltGames.push_back(CmGolf);
#endif
#ifndef TABLORA_TURKISH_KERCHIEF
    unbuiltGames.push_back(CmTurkishKerchief);
#endif
#ifndef TABLORA_FREECELL
    unbuiltGames.push_back(CmFreeCell);
#endif
#ifndef TABLORA_CANFIELD
    unbuiltGames.push_back(CmCanfield);
#endif
#ifndef TABLORA_RENO
    unbuiltGames.push_back(CmReno);
#endif
#ifndef TABLORA_CORNERS
    unbuiltGames.push_back(CmCorners);
#endif
#ifndef TABLORA_CALCULATION
    unbuiltGames.push_back(CmCalculation);
#endif
#ifndef TABLORA_THREESHUFFLES
    unbuiltGames.push_back(CmThreeShuffles);
#endif
    // The first case lists the full baseline. Each later case names only what its change should
    // affect: a busy game turns Klondike, Exit and New player off, but leaves Statistics and About
    // on.
    const std::vector<EnablerCase> cases = {
        {"idle English, first member logged in", [] {},
         {{CmKlondike, true},
#ifdef TABLORA_FREECELL
          {CmFreeCell, true},
#endif
#ifdef TABLORA_CANFIELD
          {CmCanfield, true},
#endif
#ifdef TABLORA_RENO
          {CmReno, true},
#endif
#ifdef TABLORA_CORNERS
          {CmCorners, true},
#endif
#ifdef TABLORA_CALCULATION
          {CmCalculation, true},
#endif
#ifdef TABLORA_THREESHUFFLES
          {CmThreeShuffles, true},
#endif
#ifdef TABLORA_PYRAMID
          {CmPyramid, true},
#endif
#ifdef TABLORA_GOLF
          {CmGolf, true},
#endif
#ifdef TABLORA_TURKISH_KERCHIEF
          {CmTurkishKerchief, true},
#endif
          {CmBackUp, false}, {CmRussian, true},
          {CmEnglish, false}, {CmExit, true}, {CmNewPlayer, true}, {CmDeletePlayer, true},
          {CmStartTour, true}, {CmNextTourGame, false}, {CmShowTourScore, false},
          {CmFinishTour, false}, {CmHallOfFame, true}, {CmStatistics, true},
          {CmSelectDeck, true}, {CmBackPicture, true}, {CmVelocity, true}, {CmAbout, true},
          {CmSound, true}, {CmAutoPlay, true}, {CmShowIntro, true}, {CmChangePassword, true},
          {CmClearStatistic, true}, {CmRulesPyramid, true}, {CmRulesFreeCell, true}}},
        {"Russian interface", [] { RusInterface = 1; },
         {{CmRussian, false}, {CmEnglish, true}}},
        {"another member logged in", [] { SetCurrentPlayer(1); },
         {{CmDeletePlayer, false}, {CmChangePassword, true}}},
        {"a game is busy", [] { GameBusy = true; },
         {{CmKlondike, false}, {CmFreeCell, false}, {CmExit, false}, {CmNewPlayer, false},
          {CmRussian, false}, {CmStatistics, true}, {CmAbout, true}}},
        {"a card is sliding", [] { CardAnimating = true; },
         {{CmKlondike, false}, {CmExit, false}, {CmNewPlayer, false}}},
        {"a launch is under way", [] { LaunchInProgress = true; },
         {{CmKlondike, false}, {CmFreeCell, false}, {CmExit, true}}},
        {"a tour is running", [] { TourActive = true; },
         {{CmKlondike, false}, {CmFreeCell, false}, {CmHallOfFame, true}, {CmStartTour, false},
          {CmNextTourGame, true}, {CmShowTourScore, true}, {CmFinishTour, true}}},
        {"a tour is running and a game is busy", [] {
             TourActive = true;
             GameBusy = true;
         },
         {{CmStartTour, false}, {CmNextTourGame, false}, {CmShowTourScore, false},
          {CmFinishTour, false}, {CmHallOfFame, true}}},
        {"a tour is running and a card is sliding", [] {
             TourActive = true;
             CardAnimating = true;
         },
         {{CmNextTourGame, false}, {CmShowTourScore, false}, {CmFinishTour, false}}},
        {"a tour is running and a launch is under way", [] {
             TourActive = true;
             LaunchInProgress = true;
         },
         {{CmNextTourGame, false}, {CmShowTourScore, false}, {CmFinishTour, false}}},
        {"no tour, a game is busy", [] { GameBusy = true; }, {{CmStartTour, false}}},
        {"no tour, a launch is under way", [] { LaunchInProgress = true; },
         {{CmStartTour, false}}},
        {"a BackUp is waiting", [] {
             // A hook and a Klondike game scored 51 make BackUp available; the next case shows
             // that 52 turns it off, and the one after shows that only the current game's score
             // counts.
             BackUpHook = [] {};
             GameKind = GameKlondike;
             TourScores[GameKlondike] = 51;
         },
         {{CmBackUp, true}}},
        {"the game is won", [] {
             BackUpHook = [] {};
             GameKind = GameKlondike;
             TourScores[GameKlondike] = 52;
         },
         {{CmBackUp, false}}},
        {"another game's score is 52", [] {
             BackUpHook = [] {};
             GameKind = GameKlondike;
             TourScores[GameFreeCell] = 52;
         },
         {{CmBackUp, true}}},
        {"AutoPlay is moving a card", [] {
             // A busy game or a sliding card overrides a waiting BackUp.
             BackUpHook = [] {};
             GameKind = GameKlondike;
             GameBusy = true;
         },
         {{CmBackUp, false}}},
        {"a BackUp while a card slides", [] {
             BackUpHook = [] {};
             GameKind = GameKlondike;
             CardAnimating = true;
         },
         {{CmBackUp, false}}},
    };
    // One frame serves every case; the state is reset between cases rather than the window being
    // rebuilt.
    makeFrame();
    for (const EnablerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Besides the fixture's reset, the language and player are restored, because earlier cases
        // change them.
        ResetGameState();
        RusInterface = 0;
        SetCurrentPlayer(0);
        c.setUp();
        // Re-evaluates availability from the globals just set, so the actions show this case and
        // not the one before.
        frame->refreshCommands();
        for (const auto& [command, enabled] : c.expected) {
            // The enabler, the menu action and, where the command has one, the bar button must all
            // agree.
            EXPECT_EQ(CommandEnabled(command), enabled) << "command " << command;
            EXPECT_EQ(frame->action(command)->isEnabled(), enabled) << "command " << command;
            if (QAction* button = frame->barAction(command)) {
                EXPECT_EQ(button->isEnabled(), enabled) << "button " << command;
            }
        }
        for (const int command : unbuiltGames)
        {
            EXPECT_FALSE(frame->action(command)->isEnabled()) << "game " << command;
            // Each unbuilt game is expected to have a bar button; barAction is used here without a
            // null check.
            EXPECT_FALSE(frame->barAction(command)->isEnabled()) << "game " << command;
        }
    }
}

TEST_F(Commands, ButtonsAndBackUpFollowTheStateWithoutAMenuBeingOpened)
{
    // Checks that the bar and BackUp follow the state through refreshVisibleCommands and then
    // through the frame's own periodic refresh, with no menu opened.
    makeFrame();
    EXPECT_FALSE(frame->action(CmBackUp)->isEnabled());
    BackUpHook = [] {};
    GameKind = GameKlondike;
    GameBusy = true;
    // While busy, the bar buttons and BackUp all read disabled after this call.
    frame->refreshVisibleCommands();
    EXPECT_FALSE(frame->barAction(CmKlondike)->isEnabled());
    EXPECT_FALSE(frame->barAction(CmExit)->isEnabled());
    EXPECT_FALSE(frame->action(CmBackUp)->isEnabled());
    GameBusy = false;
    // The frame looks again by itself, a few times a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->action(CmBackUp)->isEnabled(); }, 2000));
    EXPECT_TRUE(frame->barAction(CmBackUp)->isEnabled());
    EXPECT_TRUE(frame->barAction(CmKlondike)->isEnabled());
    EXPECT_TRUE(frame->barAction(CmExit)->isEnabled());
}

TEST_F(Commands, DisabledCommandsAreNotCarriedOut)
{
    // dispatch and the Alt+Backspace shortcut both go through the availability check: while busy,
    // neither launches Klondike nor calls the hook.
    makeFrame();
    int backUps = 0;
    BackUpHook = [&] { ++backUps; };
    GameKind = GameKlondike;
    GameBusy = true;
    frame->dispatch(CmKlondike);
    frame->dispatch(CmBackUp);
    QTest::keyClick(frame, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(CurrentGame, nullptr);
    EXPECT_EQ(backUps, 0);

    GameBusy = false;
    QTest::keyClick(frame, Qt::Key_Backspace, Qt::AltModifier);
    // Once the game is idle, the shortcut calls the hook once and dispatch a second time, giving
    // 2.
    EXPECT_EQ(backUps, 1) << "Alt+Backspace is BackUp";
    frame->dispatch(CmBackUp);
    EXPECT_EQ(backUps, 2);

    // Runs only when some game is unbuilt; dispatching it leaves no game and the plain caption.
    if (const int unbuilt = UnbuiltGameCommand()) {
        frame->dispatch(unbuilt); // a game that is not built
        EXPECT_EQ(CurrentGame, nullptr);
        EXPECT_EQ(frame->windowTitle(), "Tablora");
    }
}

TEST_F(Commands, LaunchSetsTheCaptionAndPutsTheGameOnTheTable)
{
    const struct {
        int language;
        int command;
        const char* caption;
        int kind;
    } cases[] = {
        {0, CmKlondike, "Tablora: Klondike", GameKlondike},
        {1, CmKlondike, "Tablora: Косынка", GameKlondike},
#ifdef TABLORA_FREECELL
        {0, CmFreeCell, "Tablora: FreeCell", GameFreeCell},
        {1, CmFreeCell, "Tablora: Свободная ячейка", GameFreeCell},
#endif
#ifdef TABLORA_CORNERS
        {0, CmCorners, "Tablora: Corners", GameCorners},
        {1, CmCorners, "Tablora: Уголки", GameCorners},
#endif
#ifdef TABLORA_CALCULATION
        {0, CmCalculation, "Tablora: Calculation", GameCalculation},
        {1, CmCalculation, "Tablora: Ряды", GameCalculation},
#endif
#ifdef TABLORA_THREESHUFFLES
        {0, CmThreeShuffles, "Tablora: Three shuffles", GameThreeShuffles},
        {1, CmThreeShuffles, "Tablora: Три перетасовки", GameThreeShuffles},
#endif
#ifdef TABLORA_PYRAMID
        {0, CmPyramid, "Tablora: Pyramid", GamePyramid},
        {1, CmPyramid, "Tablora: Пирамида", GamePyramid},
#endif
#ifdef TABLORA_GOLF
        {0, CmGolf, "Tablora: Golf", GameGolf},
        {1, CmGolf, "Tablora: Гольф", GameGolf},
#endif
#ifdef TABLORA_TURKISH_KERCHIEF
        {0, CmTurkishKerchief, "Tablora: Turkish kerchief", GameTurkishKerchief},
        {1, CmTurkishKerchief, "Tablora: Турецкий платок", GameTurkishKerchief},
#endif
    };
    // In each case, language 0 is English and 1 is Russian, as RusInterface reads it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        RusInterface = c.language;
        // Each case builds its frame after setting the language and deletes it at the end.
        makeFrame();
        frame->dispatch(c.command);
        EXPECT_EQ(frame->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(GameKind, c.kind);
        ASSERT_NE(CurrentGame, nullptr);
        EXPECT_EQ(CurrentGame->kind(), c.kind);
        EXPECT_EQ(CurrentGame->parentWidget(), frame->client());
        EXPECT_TRUE(CurrentGame->isVisible());
        // The game window fills the client area exactly.
        EXPECT_EQ(CurrentGame->geometry(), frame->client()->rect());
        EXPECT_FALSE(LaunchInProgress);
        // Deleting the frame must also clear CurrentGame, so the next case launches from an empty
        // table.
        delete frame.data();
        EXPECT_EQ(CurrentGame, nullptr);
    }
}

TEST_F(Commands, ALaunchKeepsTheAbandonedGamesScore)
{
    // Checks that launching again keeps the abandoned game's score in TourScores and in the
    // player's statistics.
    makeFrame();
    frame->dispatch(CmKlondike);
    auto* first = dynamic_cast<TKlondike*>(CurrentGame);
    ASSERT_NE(first, nullptr);
    // Clubs up to the Four on the foundations: a score of 4.
    KlondikeTable table;
    // Foundation 0 holds cards up to rank index 3; Tick runs before the score is read.
    table.foundations.put(0, 3);
    first->layPosition(KlondikeRules(table));
    first->Tick();
    ASSERT_EQ(first->score(), 4);

    // The same game again deals a new one; the abandoned one keeps what it reached.
    frame->dispatch(CmKlondike);
    ASSERT_NE(CurrentGame, nullptr);
    EXPECT_EQ(CurrentGame->score(), 0);
    // The abandoned game's 4 stays in TourScores; the statistics count two games started and keep
    // 4 as result 0.
    EXPECT_EQ(TourScores[GameKlondike], 4);
    const GameStatistics& stats = CurrentPlayer()->gameStats[GameKlondike];
    EXPECT_EQ(stats.gamesPlayed, 2.0f);
    EXPECT_EQ(stats.results[0].score, 4);

    if (const int unbuilt = UnbuiltGameCommand()) {
        frame->dispatch(unbuilt); // not built: the Klondike on the table stays
        EXPECT_EQ(CurrentGame->kind(), GameKlondike);
        EXPECT_EQ(TourScores[GameKlondike], 4);
    }
#ifdef TABLORA_FREECELL
    // FreeCell abandons the second Klondike at 0, so TourScores for Klondike drops to 0 while
    // result 0 still holds 4.
    frame->dispatch(CmFreeCell);
    EXPECT_EQ(TourScores[GameKlondike], 0) << "the second Klondike was left at 0";
    EXPECT_EQ(stats.results[0].score, 4);
    EXPECT_EQ(CurrentGame->kind(), GameFreeCell);
#endif
}

TEST_F(Commands, LaunchDuringAMoveIsIgnored)
{
    // A card in motion makes Launch leave the same game window and caption in place.
    makeFrame();
    frame->dispatch(CmKlondike);
    TGameWindow* game = CurrentGame;
    CardAnimating = true;
    frame->client()->Launch(GameKlondike);
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(frame->windowTitle(), "Tablora: Klondike");
}

// Counts the modal dialogs by their class while answering each with Rejected.
struct ModalLog {
    // Filled by the handler installed on construction; TearDown removes the handler with
    // SetModalHandler(nullptr).
    QStringList classes;
    ModalLog()
    {
        // Capturing this ties the handler to the log, which must outlive every dispatch it
        // records.
        SetModalHandler([this](QDialog& d) {
            classes.append(QString::fromLatin1(d.metaObject()->className()));
            return int(QDialog::Rejected);
        });
    }
};

TEST_F(Commands, ModalCommandsRunTheirDialogs)
{
    makeFrame();
    ModalLog log;
    frame->dispatch(CmBackPicture);
    frame->dispatch(CmSelectDeck);
    frame->dispatch(CmAbout);
    // F1 opens the same about window as CmAbout, hence two TAboutWindow entries.
    QTest::keyClick(frame, Qt::Key_F1);
    EXPECT_EQ(log.classes, QStringList({"TConfig", "TDeckSel", "TAboutWindow", "TAboutWindow"}));
}

template <class T>
QList<T*> Open(QWidget* under)
{
    QList<T*> found;
    // Only visible children count, so windows that are hidden but still parented to the frame are
    // left out.
    for (T* w : under->findChildren<T*>())
        if (w->isVisible())
            found.append(w);
    return found;
}

TEST_F(Commands, IndependentWindowsOpenAnewEachTime)
{
    // Statistics and Velocity open one more window on each dispatch; none of them is modal, so the
    // frame stays enabled.
    makeFrame();
    frame->dispatch(CmStatistics);
    frame->dispatch(CmStatistics);
    frame->dispatch(CmHallOfFame);
    frame->dispatch(CmVelocity);
    frame->dispatch(CmVelocity);
    EXPECT_EQ(Open<TBigStat>(frame).size(), 2);
    EXPECT_EQ(Open<TBigBest>(frame).size(), 1);
    EXPECT_EQ(Open<TCartoon>(frame).size(), 2);
    EXPECT_FALSE(Open<TBigStat>(frame).front()->isModal());
    EXPECT_FALSE(Open<TCartoon>(frame).front()->isModal());
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(Commands, StatisticsOpensOnTheGameStartedLast)
{
    // The statistics window opens on the tab of the game launched last.
    makeFrame();
    frame->dispatch(CmKlondike);
    frame->dispatch(CmStatistics);
    const QList<TBigStat*> windows = Open<TBigStat>(frame);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->currentTab(), GameKlondike);
}

TEST_F(Commands, RulesCommandsShowEveryGamesRulesInBothLanguages)
{
    // Ten rule commands, which must resolve to ten different files in each language.
    const int commands[] = {CmRulesPyramid,    CmRulesGolf,         CmRulesKlondike,
                            CmRulesCanfield,   CmRulesCorners,      CmRulesCalculation,
                            CmRulesThreeShuffles, CmRulesReno,      CmRulesTurkishKerchief,
                            CmRulesFreeCell};
    for (const int language : {0, 1}) {
        RusInterface = language;
        makeFrame();
        QStringList files;
        for (const int command : commands) {
            SCOPED_TRACE(command);
            frame->dispatch(command);
            const QList<TTablorHelp*> viewers = Open<TTablorHelp>(frame);
            ASSERT_FALSE(viewers.isEmpty());
            TTablorHelp* viewer = viewers.back();
            // More than five lines shows the rules file was found and read.
            EXPECT_GT(viewer->lines().size(), 5) << viewer->fileName().toStdString();
            EXPECT_TRUE(viewer->fileName().endsWith(language ? ".RUS" : ".ENG"));
            files.append(viewer->fileName());
        }
        files.removeDuplicates();
        EXPECT_EQ(files.size(), 10) << "ten different rule files";
        // The frame is deleted so that the second language gets a frame of its own.
        delete frame.data();
    }
}

TEST_F(Commands, PlayerCommandsAskForThePassword)
{
    makeFrame();
    QStringList dialogs;
    // Records each modal dialog's class and rejects it.
    SetModalHandler([&](QDialog& d) {
        dialogs.append(QString::fromLatin1(d.metaObject()->className()));
        return int(QDialog::Rejected);
    });
    frame->dispatch(CmChangePassword);
    // Each of the next two commands gets a Yes ready for its question; all three commands still
    // show TPassword, which the handler rejects.
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmClearStatistic);
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmDeletePlayer);
    EXPECT_EQ(dialogs, QStringList({"TPassword", "TPassword", "TPassword"}));

    // Not the administrator: the delete command does nothing at all.
    SetCurrentPlayer(1);
    dialogs.clear();
    // Cleared so that an empty list proves no question was asked.
    Asked().clear();
    frame->dispatch(CmDeletePlayer);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(Asked().empty());
}

TEST_F(Commands, AutoPlaySwitchedOnActsOnTheGameAtOnce)
{
    makeFrame();
    frame->dispatch(CmKlondike);
    ASSERT_NE(CurrentGame, nullptr);
    // Lets the events queued by the launch run first, so nothing is pending before AutoPlay is
    // switched on.
    QApplication::processEvents();
    EXPECT_FALSE(CurrentGame->autoPlayPending());
    // Switching AutoPlay on marks the game on the table as having a step pending straight away.
    frame->dispatch(CmAutoPlay);
    EXPECT_TRUE(AutoPlay);
    EXPECT_TRUE(CurrentGame->autoPlayPending());
}

} // namespace
