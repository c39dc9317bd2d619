// Tours through the real program: the "Tour sequence" commands, F8, the games they deal, and
// what a finished tour leaves in the player's record and the hall of fame.

#include "AppFixture.h"

#include "app/CommandIds.h"
#include "app/GameCatalog.h"
#include "club/BigBest.h"
#include "club/CurScore.h"
#include "club/HallOfFame.h"

#ifdef TABLORA_KLONDIKE
#include "games/klondike/TKlondike.h"
#endif
#ifdef TABLORA_FREECELL
#include "games/freecell/TFreeCell.h"
#endif

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTimer>

using namespace testing_support;

namespace {

// Loads the hall of fame before each test and answers every dialog with Accepted. It records the
// lines and the total of each TCurScore that is shown, for the checks that follow.
class TourCommands : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        LoadHallOfFame();
        SetModalHandler([this](QDialog& d) {
            if (auto* score = qobject_cast<TCurScore*>(&d)) {
                shownLines.append(score->lines());
                shownTotals.append(score->totalText());
            }
            return int(QDialog::Accepted);
        });
    }

    void pressF8() { QTest::keyClick(frame, Qt::Key_F8); }

    static std::vector<int> scoresOf(const GameStatistics& stats)
    {
        std::vector<int> out;
        // Only the first ValidResultCount results are taken, so slots past that count never appear
        // in the list.
        for (int i = 0; i < ValidResultCount(stats); ++i)
            out.push_back(stats.results[i].score);
        return out;
    }

    static std::vector<int> availableKinds()
    {
        // Kinds come in the order of Games(), skipping those GameAvailable rejects; a tour is
        // expected to visit them in that same order.
        std::vector<int> kinds;
        for (const GameEntry& g : Games())
            if (GameAvailable(g.kind))
                kinds.push_back(g.kind);
        return kinds;
    }

    QStringList shownLines;
    QStringList shownTotals;
};

// Gives the game on the table a score of its own where this test knows the game's rules, without
// letting its timer tick; every other game keeps the score of its deal. The game's score now.
int PlaySome(TGameWindow* game)
{
#ifdef TABLORA_KLONDIKE
    // Puts clubs on the first foundation up to the Four, which gives the game a score of its own.
    if (auto* klondike = dynamic_cast<TKlondike*>(game)) {
        KlondikeTable t;
        t.foundations.put(0, 3); // clubs up to the Four
        klondike->layPosition(KlondikeRules(t));
    }
#endif
#ifdef TABLORA_FREECELL
    if (auto* freeCell = dynamic_cast<TFreeCell*>(game)) {
        FreeCellTable t;
        // The second foundation gets the Seven of diamonds (13 + 6) and the third the Two of
        // hearts (26 + 1).
        t.foundations.put(0, 13 + 6); // diamonds up to the Seven
        t.foundations.put(1, 26 + 1); // hearts up to the Two
        freeCell->layPosition(FreeCellRules(t));
    }
#endif
    // The score is read back whether or not a position was laid, so a game this function does not
    // know returns the score of its deal.
    return game->score();
}

TEST_F(TourCommands, AWholeTourWithF8RecordsTheSmallTourTheTourAndTheHallOfFameEntry)
{
    const std::vector<int> kinds = availableKinds();
    ASSERT_FALSE(kinds.empty());
    makeFrame();
    // This Klondike is started outside the tour, and its score must not appear in any total
    // checked below.
    frame->dispatch(CmKlondike); // a game under way before the tour: it counts for nothing
    ASSERT_NE(CurrentGame, nullptr);
    PlaySome(CurrentGame);

    frame->dispatch(CmStartTour);
    EXPECT_TRUE(TourActive);
    EXPECT_TRUE(Sounds().contains("tour.wav"));

    // Scores are kept by game kind. Kinds the build leaves out stay 0 and still go into TourTotal
    // and the score lines.
    std::array<int, GameCount> played{};
    std::vector<int> visited;
    int smallTourTotal = 0;
    bool pastSmallTour = false;
    for (;;) {
        ASSERT_NE(CurrentGame, nullptr);
        const int kind = CurrentGame->kind();
        SCOPED_TRACE(kind);
        visited.push_back(kind);
        EXPECT_EQ(GameKind, kind);
        EXPECT_EQ(frame->windowTitle(), GameCaption(kind));
        // The first kind at or after Turkish kerchief ends the small tour. At that point the small
        // tour record holds exactly one entry, the sum of the scores played before it.
        if (kind >= GameTurkishKerchief && !pastSmallTour) {
            pastSmallTour = true;
            EXPECT_EQ(scoresOf(CurrentPlayer()->smallTourStats),
                      std::vector<int>{smallTourTotal})
                << "the small tour is recorded on the way to Turkish kerchief";
        }
        // The full tour record stays empty while the tour runs.
        EXPECT_TRUE(scoresOf(CurrentPlayer()->tourStats).empty());
        // Commands are refreshed before their enabled state is read. During a tour every game
        // command and Start Tour are off, and only Next Tour Game on the bar is on.
        frame->refreshCommands();
        for (const GameEntry& g : Games())
            EXPECT_FALSE(frame->action(g.command)->isEnabled()) << "game " << g.kind;
        EXPECT_FALSE(frame->action(CmStartTour)->isEnabled());
        EXPECT_TRUE(frame->barAction(CmNextTourGame)->isEnabled());

        played[size_t(kind)] = PlaySome(CurrentGame);
        if (kind < GameTurkishKerchief)
            smallTourTotal += played[size_t(kind)];
        // The loop stops on the last available game without pressing F8, so the finishing F8 is
        // tested on its own below.
        if (visited.size() == kinds.size())
            break;
        pressF8();
        ASSERT_NE(CurrentGame->kind(), kind) << "F8 deals the next game";
    }
    EXPECT_EQ(visited, kinds) << "every game that exists, in order";
    if (kinds.size() == size_t(GameCount)) {
        EXPECT_EQ(visited.front(), GamePyramid);
    }
    EXPECT_TRUE(Asked().empty()) << "no question until the tour is over";

    // F8 after the last game finishes the tour.
    Answers() = {AskAnswer::Yes};
    TGameWindow* last = CurrentGame;
    pressF8();
    // When the build has no kind from Turkish kerchief on, only the small tour is played and
    // finished, so it asks and records differently.
    const bool fullTour = visited.back() >= GameTurkishKerchief;
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].text, "Are you shure?");
    EXPECT_EQ(Asked()[0].caption, fullTour ? "Finish tour" : "Finish small tour");
    EXPECT_FALSE(TourActive);

    // The total covers every kind's entry in played, with 0 for kinds not played.
    const int total = TourTotal(played);
    const PlayerRecord& ann = *CurrentPlayer();
    if (fullTour) {
        EXPECT_EQ(scoresOf(ann.tourStats), std::vector<int>{total});
        EXPECT_EQ(scoresOf(ann.smallTourStats), std::vector<int>{smallTourTotal});
        EXPECT_EQ(ann.tourStats.results[0].year, 2001) << "stamped with the local date";
    } else {
        EXPECT_TRUE(scoresOf(ann.tourStats).empty());
        EXPECT_EQ(scoresOf(ann.smallTourStats).back(), total);
    }
    // The finished tour's total becomes the first hall of fame entry, under the current player's
    // name.
    EXPECT_EQ(HiScoreTable.entries[0].score, total);
    EXPECT_EQ(HallOfFameName(HiScoreTable.entries[0]), "Ann");
    EXPECT_TRUE(Sounds().contains("table.wav"));

    QStringList expectedLines;
    // The score dialog shows one line for every game in Games(), including the ones not played.
    for (const GameEntry& g : Games())
        expectedLines.append(CurScoreLine(g.kind, played[size_t(g.kind)]));
    EXPECT_EQ(shownLines, expectedLines);
    EXPECT_EQ(shownTotals, QStringList{QString::asprintf("Total score: %3d", total)});
    // Finishing the tour opens exactly one visible glory hall on the frame.
    ASSERT_EQ(frame->findChildren<TBigBest*>().size(), 1);
    EXPECT_TRUE(frame->findChildren<TBigBest*>().front()->isVisible());

    // The last game stays on the table, now outside a tour.
    EXPECT_EQ(CurrentGame, last);
    frame->refreshCommands();
    for (const int kind : kinds)
        EXPECT_TRUE(frame->action(GameOfKind(kind)->command)->isEnabled()) << "game " << kind;
    EXPECT_FALSE(frame->action(CmNextTourGame)->isEnabled());
    EXPECT_TRUE(frame->action(CmStartTour)->isEnabled());
}

TEST_F(TourCommands, TheScoreCommandShowsTheLatestScoresInBothLanguages)
{
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        RusInterface = language;
        // Game state and the recorded dialog text are cleared before each language, so only this
        // run's score dialog is checked.
        ResetGameState();
        shownLines.clear();
        shownTotals.clear();
        makeFrame();
        frame->dispatch(CmStartTour);
        ASSERT_NE(CurrentGame, nullptr);
        const int kind = CurrentGame->kind();
        const int score = PlaySome(CurrentGame);
        frame->dispatch(CmShowTourScore);
        // The score dialog has GameCount lines, indexed by kind. The total equals the one score
        // played.
        ASSERT_EQ(shownLines.size(), GameCount);
        EXPECT_EQ(shownLines[kind], CurScoreLine(kind, score));
        EXPECT_EQ(shownTotals, QStringList{QString::asprintf(
                                   language ? "Общий счет: %3d" : "Total score: %3d", score)});
        EXPECT_TRUE(TourActive);
        // The frame is deleted so that the next language builds a new one.
        delete frame.data();
    }
}

TEST_F(TourCommands, NewPlayerAbandonsTheTour)
{
    makeFrame();
    frame->dispatch(CmStartTour);
    ASSERT_NE(CurrentGame, nullptr);
    PlaySome(CurrentGame);
    Answers() = {AskAnswer::Yes};
    frame->dispatch(CmNewPlayer);
    // The Yes answer ends the run. settle() lets the frame's deletion happen before it is checked.
    settle();
    ASSERT_TRUE(frame.isNull());
    EXPECT_TRUE(RestartRequested);
    EXPECT_FALSE(TourActive);
    // No player's tour or small tour record counts a game, and the hall of fame gets no entry, so
    // the tour is dropped without being scored.
    for (int player = 0; player < ClubCount(); ++player) {
        EXPECT_EQ(ClubRecord(player).tourStats.gamesPlayed, 0.0f);
        EXPECT_EQ(ClubRecord(player).smallTourStats.gamesPlayed, 0.0f);
    }
    EXPECT_EQ(HiScoreTable.entries[0].score, 0);

    // Bob logs in next: no tour of Ann's runs on for him.
    RestartRequested = false;
    // The next login uses player 1 on a new frame. Without a tour, F8 deals no game.
    SetCurrentPlayer(1);
    makeFrame();
    frame->refreshCommands();
    EXPECT_FALSE(frame->action(CmNextTourGame)->isEnabled());
    EXPECT_FALSE(frame->action(CmFinishTour)->isEnabled());
    EXPECT_TRUE(frame->action(CmStartTour)->isEnabled());
    EXPECT_TRUE(frame->action(CmKlondike)->isEnabled());
    pressF8();
    EXPECT_EQ(CurrentGame, nullptr);
    // The single question asked in this test is the New Player one; F8 asks nothing.
    EXPECT_EQ(Asked().size(), 1u) << "nothing asked after the New Player question";
}

TEST_F(TourCommands, NewPlayerDeclinedKeepsTheTour)
{
    makeFrame();
    frame->dispatch(CmStartTour);
    TGameWindow* game = CurrentGame;
    // With No, the frame, the tour and the game on the table all stay.
    Answers() = {AskAnswer::No};
    frame->dispatch(CmNewPlayer);
    settle();
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(TourActive);
    EXPECT_EQ(CurrentGame, game);
}

// A move of the game or a launch under way: every tour command and F8 leave everything as it is.
TEST_F(TourCommands, TourCommandsWaitForMovesAndLaunches)
{
    const struct {
        const char* name;
        bool* flag;
    } states[] = {
        {"a move runs", &GameBusy},
        {"a card slides", &CardAnimating},
        {"a game is being launched", &LaunchInProgress},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        ResetGameState();
        makeFrame();
        *state.flag = true;
        frame->dispatch(CmStartTour);
        EXPECT_FALSE(TourActive);
        EXPECT_EQ(CurrentGame, nullptr);
        *state.flag = false;

        frame->dispatch(CmStartTour);
        ASSERT_NE(CurrentGame, nullptr);
        TGameWindow* game = CurrentGame;
        const int kind = GameKind;
        PlaySome(game);
        *state.flag = true;
        pressF8();
        pressF8();
        frame->dispatch(CmNextTourGame);
        frame->dispatch(CmFinishTour);
        frame->dispatch(CmShowTourScore);
        frame->client()->command(CmNextTourGame);
        EXPECT_EQ(CurrentGame, game) << "the game was not deleted";
        EXPECT_EQ(GameKind, kind);
        EXPECT_TRUE(Asked().empty());
        EXPECT_TRUE(shownLines.isEmpty());
        EXPECT_TRUE(TourActive);
        EXPECT_EQ(CurrentPlayer()->smallTourStats.gamesPlayed, 0.0f);
        *state.flag = false;
        delete frame.data();
    }
}

TEST_F(TourCommands, AfterTheLastGameF8TakesItsBackUpAwayEvenWhenTheTourGoesOn)
{
    makeFrame();
    frame->dispatch(CmStartTour);
    // Pressing F8 one time fewer than there are available games reaches the last game of the tour.
    for (size_t i = 1; i < availableKinds().size(); ++i)
        pressF8();
    ASSERT_NE(CurrentGame, nullptr);
    ASSERT_EQ(CurrentGame->kind(), availableKinds().back());
    int backUps = 0;
    // The hook counts every BackUp that is still run after F8.
    BackUpHook = [&] { ++backUps; };
    Answers() = {AskAnswer::No};
    // Answering No keeps the tour going, but F8 still clears BackUpHook, so the following BackUp
    // command never calls it.
    pressF8();
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_TRUE(TourActive);
    EXPECT_EQ(BackUpHook, nullptr);
    frame->dispatch(CmBackUp);
    EXPECT_EQ(backUps, 0);
}

#ifdef TABLORA_THREESHUFFLES
// 3 shuffles handles the waiting events before it deals; a move that one of them starts keeps
// its game on the table instead of losing it in its middle.
TEST_F(TourCommands, AThreeShufflesLaunchLeavesAGameWhoseMoveStartedMeanwhile)
{
    makeFrame();
    frame->dispatch(CmKlondike);
    TGameWindow* game = CurrentGame;
    ASSERT_NE(game, nullptr);
    // The timer fires while Launch handles the waiting events and marks a move as running. Launch
    // then gives up: it returns false, keeps Klondike on the table and clears LaunchInProgress.
    QTimer::singleShot(0, [] { GameBusy = true; });
    EXPECT_FALSE(frame->client()->Launch(GameThreeShuffles));
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(GameKind, GameKlondike);
    EXPECT_FALSE(LaunchInProgress);
    GameBusy = false;
    // Once the move is over, the same launch succeeds and deals 3 shuffles.
    EXPECT_TRUE(frame->client()->Launch(GameThreeShuffles));
    ASSERT_NE(CurrentGame, nullptr);
    EXPECT_EQ(CurrentGame->kind(), GameThreeShuffles);
}
#endif

} // namespace
