/*
 * Checks how club rankings are built from player records: the time value that orders results, the
 * keeper of the best entries, the tour result pages, the general rating over game thresholds, the
 * per-game percentage and average lists, and damaged records. Each test builds a small club with
 * TestClub, fills statistics blocks through AddResult, ranks with a Rank function and compares the
 * text lines its Lines function makes.
 */
#include "club/Club.h"
#include "club/Rankings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

// Readable failures.
static void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Each value is narrowed to 16 bits; the time defaults to noon.
ResultEntry At(int score, int year, int month, int day, int hour = 12, int minute = 0,
               int second = 0)
{
    return ResultEntry{int16_t(score), int16_t(year), int16_t(month), int16_t(day),
                       int16_t(hour), int16_t(minute), int16_t(second)};
}

// A small hand-built club; records are large, so they live on the heap.
struct TestClub {
    // Each record has its own unique_ptr, so the pointers in view stay valid as the vectors grow.
    std::vector<std::unique_ptr<PlayerRecord>> records;
    std::vector<const PlayerRecord*> view;

    PlayerRecord& add(const char* name)
    {
        auto r = std::make_unique<PlayerRecord>();
        *r = PlayerRecord{};
        SetPlayerName(*r, QByteArray(name));
        records.push_back(std::move(r));
        view.push_back(records.back().get());
        return *records.back();
    }
    // Rankings name players by their index in view, that is, the order of add: Alice first, Bob
    // second.
    ClubView club() const { return ClubView(view.data(), view.size()); }
};

void Play(GameStatistics& block, std::initializer_list<int> scores)
{
    // Each score gets the next minute of one day, so results of one call never share a time.
    int minute = 0;
    for (int s : scores)
        AddResult(block, At(s, 2001, 3, 4, 12, minute++));
}

QStringList WithEmpty(QStringList lines, int total)
{
    while (lines.size() < total)
        lines.append(QString());
    return lines;
}

} // namespace

TEST(Rankings, TimeValueWeighsTheDayTwice)
{
    // Not the calendar: 1 February comes before 31 January, 11:00:00 before 10:59:00.
    EXPECT_LT(RatingTimeValue(2001, 2, 1, 0, 0, 0), RatingTimeValue(2001, 1, 31, 0, 0, 0));
    EXPECT_LT(RatingTimeValue(2001, 2, 1, 11, 0, 0), RatingTimeValue(2001, 2, 1, 10, 59, 0));
    EXPECT_DOUBLE_EQ(RatingTimeValue(2001, 2, 3, 4, 5, 6), 20012000000.0 + 330000 + 4506);
}

TEST(Rankings, KeeperHoldsTheBestInOrderWithEmptyPlacesLast)
{
    // Of the keys 5, 0, 9, 5 and -7, three stay: 9 from player 2, then the 5s of players 0 and 3.
    BestKeeper keeper(3);
    const struct { int player; int key; } offers[] = {{0, 5}, {1, 0}, {2, 9}, {3, 5}, {4, -7}};
    for (const auto& o : offers)
        keeper.offer(o.player, o.key);
    const auto& r = keeper.ranking();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].player, 2);
    EXPECT_EQ(r[1].player, 0); // equal keys without a time: the first offered stays ahead
    EXPECT_EQ(r[2].player, 3);

    // Places no offer fills still exist, each with key 0.
    BestKeeper few(3);
    few.offer(7, 4);
    EXPECT_EQ(few.ranking()[0].key, 4);
    EXPECT_EQ(few.ranking()[1].key, 0);
    EXPECT_EQ(few.ranking()[2].key, 0);
}

TEST(Rankings, TourPageLines)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::vector<ResultEntry>>> members;
        QStringList lines; // the rest are empty
    };
    // Each line has the rank right-aligned in three columns, the name padded to 20, day and month
    // each two wide, and the score at least three wide.
    const std::vector<Case> cases = {
        {"31 January against 1 February: the February result stands higher",
         {{"Alice", {At(300, 2001, 1, 31)}}, {"Bob", {At(300, 2001, 2, 1)}}},
         {"  1 \t Bob                  \t  1. 2.2001 \t 300",
          "  2 \t Alice                \t 31. 1.2001 \t 300"}},
        {"10:59:00 against 11:00:00 of one day: the later one stands higher",
         {{"Alice", {At(250, 2001, 5, 6, 10, 59, 0)}}, {"Bob", {At(250, 2001, 5, 6, 11, 0, 0)}}},
         {"  1 \t Bob                  \t  6. 5.2001 \t 250",
          "  2 \t Alice                \t  6. 5.2001 \t 250"}},
        {"each result competes on its own; a score of 0 is never listed",
         {{"Alice", {At(120, 2003, 10, 12), At(0, 2003, 10, 13), At(410, 2003, 11, 1)}},
          {"Bob", {At(0, 2003, 1, 1)}},
          {"Carol", {At(99, 2002, 12, 25)}}},
         {"  1 \t Alice                \t  1.11.2003 \t 410",
          "  2 \t Alice                \t 12.10.2003 \t 120",
          "  3 \t Carol                \t 25.12.2002 \t  99"}},
        {"no tours at all", {{"Alice", {}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestClub club;
        for (const auto& [name, results] : c.members) {
            PlayerRecord& r = club.add(name);
            for (const ResultEntry& e : results)
                AddResult(r.tourStats, e);
        }
        EXPECT_EQ(ResultLines(club.club(), RankResults(club.club(), &PlayerRecord::tourStats)),
                  WithEmpty(c.lines, 10));
        // The small tour page reads its own block only.
        EXPECT_EQ(ResultLines(club.club(), RankResults(club.club(), &PlayerRecord::smallTourStats)),
                  WithEmpty({}, 10));
    }
}

TEST(Rankings, OnlyTheTenBestOfManyResults)
{
    TestClub club;
    PlayerRecord& a = club.add("Alice");
    PlayerRecord& b = club.add("Bob");
    // Alice scores 101 to 120 and Bob 199 down to 180, so the ten best are all Bob's, 199 to 190;
    // the tenth came on 10 August.
    for (int day = 1; day <= 20; ++day) {
        AddResult(a.smallTourStats, At(100 + day, 2004, 7, day));
        AddResult(b.smallTourStats, At(200 - day, 2004, 8, day));
    }
    const auto ranking = RankResults(club.club(), &PlayerRecord::smallTourStats);
    const int expected[] = {199, 198, 197, 196, 195, 194, 193, 192, 191, 190};
    ASSERT_EQ(ranking.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(ranking[k].key, expected[k]);
        EXPECT_EQ(ranking[k].player, 1);
    }
    EXPECT_EQ(ResultLines(club.club(), ranking)[9], " 10 \t Bob                  \t 10. 8.2004 \t 190");
}

TEST(Rankings, GeneralRatingAddsWhatEachScoreExceedsItsThreshold)
{
    struct Case { int game; std::vector<int> scores; int rating; };
    // The rating sums score minus threshold over the scores above each game's threshold: in game
    // 8, 52 and 52 give 31 + 31 = 62.
    const Case cases[] = {
        {2, {8, 12, 52}, 44},    // Klondike, threshold 10: 2 + 42
        {0, {32, 33, 52}, 21},   // Pyramid 32: 0 + 1 + 20
        {1, {43, 44}, 1},        // Golf 43
        {7, {7, 6, 0}, 0},       // Reno 7: nothing exceeds
        {9, {52}, 10},           // FreeCell 42
        {8, {52, 52}, 62},       // Turkish kerchief 21
    };
    for (const Case& c : cases) {
        auto r = std::make_unique<PlayerRecord>();
        *r = PlayerRecord{};
        for (int s : c.scores)
            AddResult(r->gameStats[c.game], At(s, 2001, 1, 1));
        EXPECT_EQ(GeneralRating(*r), c.rating) << "game " << c.game;
    }

    TestClub club;
    Play(club.add("Alice").gameStats[2], {8, 12, 52});
    club.add("Bob"); // nothing above any threshold: not listed
    PlayerRecord& carol = club.add("Carol");
    Play(carol.gameStats[2], {52});
    Play(carol.gameStats[4], {52, 40}); // Corners 34: 18 + 6
    // Carol's 42 from game 2 and 24 from game 4 make 66, ahead of Alice's 44; the rating is
    // right-aligned in eleven columns after two tabs.
    EXPECT_EQ(GeneralRatingLines(club.club(), RankGeneralRating(club.club())),
              WithEmpty({"  1 \t Carol                \t\t         66",
                         "  2 \t Alice                \t\t         44"},
                        10));
}

TEST(Rankings, GamePercentagesAndAverages)
{
    TestClub club;
    Play(club.add("Alice").gameStats[1], {52, 52, 10, 52});      // 3 in 4: 75.00, average 41.50
    club.add("Bob");                                             // never played Golf
    Play(club.add("Carol").gameStats[1], {20, 30, 40});          // no win: average only
    // Three places for the win percentage, then three for the average; here each 52 counts as a
    // win, so Alice has 3 of 4 and averages 166 / 4 = 41.50. Carol appears only among averages,
    // Bob in neither.
    EXPECT_EQ(GameRatingLines(club.club(), 1),
              (QStringList{" 1 \t Alice                \t \t 75.00", "", "",
                           " 1 \t Alice                \t \t 41.50",
                           " 2 \t Carol                \t \t 30.00", ""}));
    // Another game's lists know nothing of these results.
    EXPECT_EQ(GameRatingLines(club.club(), 2), QStringList(6, QString()));
}

TEST(Rankings, KeysAreRoundedToTheNearestHundredth)
{
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float played; float won; int key; };
    // The key is wins over games times 10000, rounded: 1 of 3 gives 3333, 2 of 3 gives 6667; no
    // games, negative or non-finite counts and NaN wins give 0.
    const Case percentages[] = {
        {50, 39, 7800},  // 0.78f times 10000 is just below 7800
        {4, 3, 7500},    {8, 3, 3750}, {3, 1, 3333}, {3, 2, 6667}, {0, 0, 0}, {0, 5, 0},
        {nan, 1, 0},     {-4, -3, 0},  {inf, 3, 0},  {4, nan, 0},
    };
    for (const Case& c : percentages) {
        GameStatistics s{};
        s.gamesPlayed = c.played;
        s.gamesWon = c.won;
        EXPECT_EQ(WinPercentageKey(s), c.key) << c.won << " of " << c.played;
    }
    struct Average { float average; int key; };
    // The key is the average times 100, rounded: 0.125 gives 13; NaN and infinity give 0, and 1e30
    // is held at 1000000000.
    const Average averages[] = {
        {30.5f, 3050}, {41.5f, 4150}, {0.125f, 13}, {-5, -500}, {nan, 0}, {inf, 0}, {1e30f, 1000000000},
    };
    for (const Average& a : averages) {
        GameStatistics s{};
        s.averageScore = a.average;
        EXPECT_EQ(AverageScoreKey(s), a.key) << a.average;
    }
}

TEST(Rankings, DamagedRecordsStayInsideTheirFields)
{
    TestClub club;
    PlayerRecord& noEnd = club.add("x");
    // All 20 name bytes are filled, so exactly twenty N must print, with nothing read past the
    // field.
    std::memset(noEnd.name, 'N', sizeof noEnd.name); // no terminating zero
    // Day 40 and month 13 are printed as stored, while the -5 result is not listed.
    AddResult(noEnd.tourStats, At(30000, 2001, 13, 40, 99, 99, 99));
    AddResult(noEnd.tourStats, At(-5, 2001, 1, 1));
    PlayerRecord& odd = club.add("Odd");
    AddResult(odd.tourStats, At(70, 2001, 1, 1));
    // With a NaN game count, this 70 result is not listed on the tour page.
    odd.tourStats.gamesPlayed = std::nanf("");    // no valid slot
    odd.gameStats[3].gamesPlayed = 1e30f;         // the whole ring, stale zeros included
    odd.gameStats[3].results[499] = At(60, 2001, 1, 1);
    odd.gameStats[3].averageScore = std::numeric_limits<float>::infinity();

    EXPECT_EQ(ResultLines(club.club(), RankResults(club.club(), &PlayerRecord::tourStats)),
              WithEmpty({"  1 \t NNNNNNNNNNNNNNNNNNNN \t 40.13.2001 \t 30000"}, 10));
    // Only results[499] scores above zero, and 60 - 10 = 50; the zeros in the rest of the ring add
    // nothing.
    EXPECT_EQ(GeneralRating(odd), 50); // 60 over Canfield's 10
    // No wins and an infinite average leave game 3's lists empty; game index 10, past
    // gameStats[9], gives six empty lines.
    EXPECT_EQ(GameRatingLines(club.club(), 3), QStringList(6, QString()));
    EXPECT_EQ(GameRatingLines(club.club(), 10), QStringList(6, QString()));
}
