// The tour sequence on a table of ten pretend games: what is launched, what is recorded and
// offered to the hall of fame, and what is asked.

#include "club/BigBest.h"
#include "club/Club.h"
#include "club/CurScore.h"
#include "club/HallOfFame.h"
#include "club/Tour.h"
#include "core/Settings.h"

#include "TestSupport.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <set>

using namespace testing_support;

namespace {

// Ten games that deal at once and whose scores the test sets. Like a real game window, the game
// on the table writes its score into the scores on its ticks and when it goes away.
class PretendTable : public TourTable {
public:
    bool busy() const override { return busyNow || launching; }
    int gameKind() const override { return kind; }
    void setGameKind(int k) override { kind = k; }
    TourScoreArray& scores() override { return tourScores; }
    int liveKind() const override { return onTable; }
    int liveScore() const override { return live; }
    bool available(int k) const override { return built.count(k) > 0; }
    bool launch(int k) override
    {
        if (busy() || !available(k) || refuse)
            return false;
        // As the client does: the kind is set first, then the old game goes and the new one
        // deals.
        launching = true;
        kind = k;
        deleteGame();
        if (whileLaunching)
            whileLaunching();
        onTable = k;
        live = 0;
        launches.push_back(k);
        launching = false;
        return true;
    }
    void deleteGame() override
    {
        if (onTable >= 0)
            tourScores[size_t(onTable)] = live;
        onTable = -1;
    }
    void dropBackUp() override { ++backUpDrops; }
    QWidget* window() const override { return owner.get(); }

    // The game on the table reaches a score and its timer ticks.
    void play(int score)
    {
        live = score;
        if (onTable >= 0)
            tourScores[size_t(onTable)] = score;
    }
    // The score moves, but no tick has written it yet.
    void playUnticked(int score) { live = score; }

    int kind = -1;
    TourScoreArray tourScores{};
    int onTable = -1;
    int live = 0;
    bool busyNow = false;
    bool launching = false;
    bool refuse = false; // the next launch does not happen (a move began meanwhile)
    std::set<int> built = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> launches;
    int backUpDrops = 0;
    std::function<void()> whileLaunching; // what arrives while a game is being dealt
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
};

class Tour : public ::testing::Test {
protected:
    // Also between the cases of one test: a club and a hall of fame of their own.
    void SetUp() override
    {
        UnloadClub(); // waits for a save of the club that is still running
        QFile::remove(QString::fromLatin1(ClubFileName));
        QFile::remove(QString::fromLatin1(HallOfFameFileName));
        ASSERT_TRUE(LoadClub());
        AppendPlayer("Ann", "");
        AppendPlayer("Bob", "");
        SetCurrentPlayer(0);
        LoadHallOfFame();
        TourActive = false;
        shownLines.clear();
        shownTotals.clear();
        SetModalHandler([this](QDialog& d) {
            if (auto* score = qobject_cast<TCurScore*>(&d)) {
                shownLines.append(score->lines());
                shownTotals.append(score->totalText());
            }
            return int(QDialog::Accepted);
        });
    }
    void TearDown() override
    {
        SetModalHandler(nullptr);
        TourActive = false;
        UnloadClub();
    }

    static std::vector<int> scoresOf(const GameStatistics& stats)
    {
        std::vector<int> out;
        for (int i = 0; i < ValidResultCount(stats); ++i)
            out.push_back(stats.results[i].score);
        return out;
    }
    static std::vector<int> tours() { return scoresOf(CurrentPlayer()->tourStats); }
    static std::vector<int> smallTours() { return scoresOf(CurrentPlayer()->smallTourStats); }
    int gloryHalls() const { return int(table.owner->findChildren<TBigBest*>().size()); }

    PretendTable table;
    QStringList shownLines;
    QStringList shownTotals;
};

// The scores of the example tour, game 0 first.
const std::vector<int> ExampleScores = {52, 30, 52, 10, 52, 20, 52, 5, 40, 52};

struct SequenceCase {
    const char* name;
    int finishAt;                 // the game during which Finish is chosen; 10: F8 after FreeCell
    std::vector<AskAnswer> answers; // to the finish questions, in order
    const char* caption;          // of the finish question
    std::vector<int> smallTours;
    std::vector<int> tours;
    bool running;                 // the tour still runs at the end
};

TEST_F(Tour, GamesFollowInOrderAndTheTotalsAreRecordedByHowFarTheTourWent)
{
    const SequenceCase cases[] = {
        {"F8 after FreeCell ends the whole tour", 10, {AskAnswer::Yes}, "Finish tour", {273},
         {365}, false},
        {"finished during Canfield: a small tour of four games", 3, {AskAnswer::Yes},
         "Finish small tour", {144}, {}, false},
        {"finished during Turkish kerchief: a full tour without FreeCell", 8, {AskAnswer::Yes},
         "Finish tour", {273}, {313}, false},
        {"No after FreeCell: the tour stays at FreeCell", 10, {AskAnswer::No}, "Finish tour",
         {273}, {}, true},
        {"finish declined during Pyramid", 0, {AskAnswer::No}, "Finish small tour", {}, {}, true},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        table = PretendTable();
        table.kind = GameKlondike; // a game was on the table before the tour
        table.onTable = GameKlondike;
        table.live = 17;
        Sounds().clear();
        Asked().clear();
        Answers().assign(c.answers.begin(), c.answers.end());

        StartTour(table);
        EXPECT_TRUE(TourActive);
        EXPECT_EQ(Sounds().value(0), "tour.wav");
        const int last = std::min(c.finishAt, GameCount - 1);
        for (int k = 0; k <= last; ++k) {
            ASSERT_EQ(table.onTable, k);
            table.play(ExampleScores[size_t(k)]);
            if (k < last)
                NextTourGame(table);
        }
        if (c.finishAt == GameCount)
            NextTourGame(table);
        else
            FinishTour(table);

        std::vector<int> expectedLaunches;
        for (int k = 0; k <= last; ++k)
            expectedLaunches.push_back(k);
        EXPECT_EQ(table.launches, expectedLaunches);
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0].text, "Are you shure?");
        EXPECT_EQ(Asked()[0].caption, c.caption);
        EXPECT_EQ(Asked()[0].buttons, AskButtons::YesNo);
        EXPECT_EQ(Asked()[0].icon, AskIcon::Question);
        EXPECT_EQ(smallTours(), c.smallTours);
        EXPECT_EQ(tours(), c.tours);
        EXPECT_EQ(TourActive, c.running);
        EXPECT_EQ(table.onTable, last) << "the last game stays on the table";
        EXPECT_EQ(ClubRecord(1).tourStats.gamesPlayed + ClubRecord(1).smallTourStats.gamesPlayed,
                  0.0f)
            << "only the player who plays counts";
        const bool finished = !c.running;
        EXPECT_EQ(shownLines.size(), finished ? GameCount : 0);
        EXPECT_EQ(gloryHalls(), finished ? 1 : 0);
        if (finished) {
            const int total = c.tours.empty() ? c.smallTours.back() : c.tours.back();
            EXPECT_EQ(shownTotals, QStringList{QString::asprintf("Total score: %3d", total)});
            EXPECT_EQ(HiScoreTable.entries[0].score, total);
            EXPECT_EQ(HallOfFameName(HiScoreTable.entries[0]), "Ann");
            EXPECT_EQ(Sounds().last(), "table.wav");
        } else {
            EXPECT_EQ(HiScoreTable.entries[0].score, 0);
        }
    }
}

TEST_F(Tour, DecliningAfterFreeCellAsksAgainOnTheNextF8)
{
    StartTour(table);
    for (int k = 0; k < GameCount; ++k) {
        table.play(ExampleScores[size_t(k)]);
        NextTourGame(table);
    }
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_TRUE(TourActive);
    EXPECT_EQ(table.onTable, GameFreeCell);
    table.play(51);
    Answers() = {AskAnswer::Yes};
    NextTourGame(table);
    ASSERT_EQ(Asked().size(), 2u);
    EXPECT_EQ(Asked()[1].caption, "Finish tour");
    EXPECT_FALSE(TourActive);
    EXPECT_EQ(tours(), std::vector<int>{364});
    EXPECT_EQ(smallTours(), std::vector<int>{273});
    EXPECT_EQ(table.launches.size(), size_t(GameCount));
}

TEST_F(Tour, ANewTourClearsTheScoresAndDropsTheGameOnTheTable)
{
    table.tourScores.fill(9);
    table.kind = GameFreeCell;
    table.onTable = GameFreeCell;
    table.live = 33;
    StartTour(table);
    EXPECT_EQ(table.launches, std::vector<int>{GamePyramid});
    EXPECT_EQ(TourTotal(table.tourScores), 0) << "the abandoned FreeCell counts for nothing";
    EXPECT_EQ(table.gameKind(), GamePyramid);

    StartTour(table); // a tour is already running
    EXPECT_EQ(table.launches, std::vector<int>{GamePyramid});
}

TEST_F(Tour, TheLatestScoreCountsEvenBeforeTheGameTicks)
{
    // Reno's last card falls just before F8, Turkish kerchief's (which writes no score when it
    // goes) just before Finish: neither has ticked since.
    StartTour(table);
    for (int k = 0; k < GameReno; ++k) {
        table.play(ExampleScores[size_t(k)]);
        NextTourGame(table);
    }
    table.play(4);
    table.playUnticked(5);
    NextTourGame(table);
    EXPECT_EQ(smallTours(), std::vector<int>{273});

    table.play(39);
    table.playUnticked(40);
    Answers() = {AskAnswer::Yes};
    FinishTour(table);
    EXPECT_EQ(tours(), std::vector<int>{313});
    EXPECT_EQ(shownTotals, QStringList{"Total score: 313"});
}

TEST_F(Tour, TheScoreWindowShowsTheScoresAsTheyStandNow)
{
    ShowTourScore(table);
    EXPECT_TRUE(shownLines.isEmpty()) << "no tour, no score";
    StartTour(table);
    table.play(52);
    NextTourGame(table);
    table.playUnticked(7);
    ShowTourScore(table);
    ASSERT_EQ(shownLines.size(), GameCount);
    EXPECT_EQ(shownLines[0], CurScoreLine(GamePyramid, 52));
    EXPECT_EQ(shownLines[1], CurScoreLine(GameGolf, 7));
    for (int k = 2; k < GameCount; ++k)
        EXPECT_EQ(shownLines[k], CurScoreLine(k, 0)) << "not played yet";
    EXPECT_EQ(shownTotals, QStringList{"Total score:  59"});
    EXPECT_TRUE(TourActive);
}

TEST_F(Tour, NothingHappensWhileTheTableIsBusy)
{
    table.busyNow = true;
    StartTour(table);
    EXPECT_FALSE(TourActive);
    EXPECT_TRUE(Sounds().isEmpty());

    table.busyNow = false;
    StartTour(table);
    table.play(20);
    table.busyNow = true;
    NextTourGame(table);
    FinishTour(table);
    ShowTourScore(table);
    EXPECT_EQ(table.launches, std::vector<int>{GamePyramid});
    EXPECT_EQ(table.backUpDrops, 1) << "only the first game's launch dropped a BackUp";
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(shownLines.isEmpty());
    EXPECT_TRUE(TourActive);
}

TEST_F(Tour, F8DuringALaunchDoesNothing)
{
    StartTour(table);
    for (int k = 0; k < GameTurkishKerchief; ++k)
        NextTourGame(table);
    // FreeCell's opening moments: F8 arrives twice before the deal is over. The tour is already
    // at FreeCell, so acting on it would ask to finish the tour before FreeCell is even dealt.
    table.whileLaunching = [this] {
        NextTourGame(table);
        NextTourGame(table);
        FinishTour(table);
        ShowTourScore(table);
    };
    NextTourGame(table);
    EXPECT_EQ(table.launches.size(), size_t(GameCount));
    EXPECT_EQ(table.onTable, GameFreeCell);
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(shownLines.isEmpty());
    EXPECT_TRUE(TourActive);
}

TEST_F(Tour, TheScoreWindowIsSkippedWhenAMoveStartsDuringTheQuestion)
{
    StartTour(table);
    table.play(30);
    SetAnswerer([this](const AskRecord& r) {
        Asked().push_back(r);
        table.busyNow = true; // AutoPlay moved a card while the question was open
        return AskAnswer::Yes;
    });
    FinishTour(table);
    EXPECT_FALSE(TourActive);
    EXPECT_EQ(smallTours(), std::vector<int>{30});
    EXPECT_TRUE(shownLines.isEmpty());
    EXPECT_EQ(gloryHalls(), 1);
}

TEST_F(Tour, AGameThatCannotBeDealtIsPassedOver)
{
    table.built = {GameKlondike, GameCanfield, GameFreeCell};
    StartTour(table);
    EXPECT_EQ(table.launches, std::vector<int>{GameKlondike});
    table.play(12);
    NextTourGame(table);
    table.play(8);
    NextTourGame(table); // past the small tour's games: recorded on the way
    EXPECT_EQ(table.launches, (std::vector<int>{GameKlondike, GameCanfield, GameFreeCell}));
    EXPECT_EQ(smallTours(), std::vector<int>{20});
    table.play(52);
    Answers() = {AskAnswer::Yes};
    NextTourGame(table);
    EXPECT_EQ(Asked().back().caption, "Finish tour");
    EXPECT_EQ(tours(), std::vector<int>{72});
}

TEST_F(Tour, ALaunchThatDoesNotHappenLeavesTheTourWhereItWas)
{
    StartTour(table);
    for (int k = 0; k < GameReno; ++k) {
        table.play(ExampleScores[size_t(k)]);
        NextTourGame(table);
    }
    table.play(5);
    table.refuse = true;
    NextTourGame(table);
    EXPECT_EQ(table.gameKind(), GameReno);
    EXPECT_EQ(table.onTable, GameReno);
    EXPECT_TRUE(smallTours().empty()) << "the small tour is recorded when Reno is left";
    table.refuse = false;
    NextTourGame(table);
    EXPECT_EQ(table.onTable, GameTurkishKerchief);
    EXPECT_EQ(smallTours(), std::vector<int>{273});
}

TEST_F(Tour, WhenNothingAfterRenoCanBeDealtF8OffersToFinishTheSmallTour)
{
    StartTour(table);
    for (int k = 0; k < GameReno; ++k)
        NextTourGame(table);
    table.play(5);
    table.built.erase(GameTurkishKerchief);
    table.built.erase(GameFreeCell);
    // Nothing after Reno can be dealt: F8 offers to finish the small tour instead.
    NextTourGame(table);
    EXPECT_EQ(Asked().back().caption, "Finish small tour");
    EXPECT_TRUE(smallTours().empty());
    EXPECT_EQ(table.gameKind(), GameReno);
}

struct HallCase {
    const char* name;
    std::vector<int> table; // positions 0..19
    int total;
    int position; // -1: not entered
};

TEST_F(Tour, TheTotalEntersTheHallOfFameAfterEqualScoresAndOnlyInTheTopTen)
{
    const HallCase cases[] = {
        {"after both equal scores", {300, 250, 250, 200, 190, 180, 170, 160, 150, 140, 130, 120,
                                     110, 100, 90, 80, 70, 60, 50, 40}, 250, 3},
        {"lower than the top ten, higher than places 11 to 20",
         {400, 390, 380, 370, 360, 350, 340, 330, 320, 310, 100, 90, 80, 70, 60, 50, 40, 30, 20,
          10}, 250, -1},
        {"just above place 10", {400, 390, 380, 370, 360, 350, 340, 330, 320, 300, 280},
         301, 9},
    };
    for (const HallCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        THiScoreTable before{};
        for (size_t p = 0; p < c.table.size(); ++p)
            before.entries[p].score = int16_t(c.table[p]);
        // The table as the file holds it (a key of zeros leaves it in plain).
        QByteArray file(HallOfFameFileSize, '\0');
        WriteHiScoreTable(before, file.data() + HallOfFameTableSize);
        QFile out(QString::fromLatin1(HallOfFameFileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        LoadHallOfFame();
        table = PretendTable();
        Sounds().clear();
        StartTour(table);
        table.play(c.total);
        Answers() = {AskAnswer::Yes};
        FinishTour(table);
        EXPECT_EQ(Sounds().contains("table.wav"), c.position >= 0);
        if (c.position < 0) {
            EXPECT_EQ(std::memcmp(&HiScoreTable, &before, sizeof before), 0);
            continue;
        }
        EXPECT_EQ(HiScoreTable.entries[c.position].score, c.total);
        EXPECT_EQ(HallOfFameName(HiScoreTable.entries[c.position]), "Ann");
        for (int p = c.position + 1; p < HallOfFamePositions; ++p)
            EXPECT_EQ(HiScoreTable.entries[p].score, before.entries[p - 1].score) << p;
    }
}

TEST_F(Tour, AnAbandonedTourEndsWithoutRecordingAnything)
{
    StartTour(table);
    table.play(40);
    AbandonTour();
    EXPECT_FALSE(TourActive);
    NextTourGame(table);
    FinishTour(table);
    EXPECT_EQ(table.launches, std::vector<int>{GamePyramid});
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(smallTours().empty());
    EXPECT_TRUE(tours().empty());
}

} // namespace
