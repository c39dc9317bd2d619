#pragma once
// The Glory hall's rankings, computed afresh from the players' records: the best tour and small
// tour results, the general rating, and per game the best percentages of wins and averages.

#include "club/PlayerRecord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int ResultRankingSize = 10; // tour, small tour and general rating pages
inline constexpr int GameRankingSize = 3;    // each of a game's two lists

// What each game's result must exceed to add to the general rating, indexed by GameKind.
inline constexpr std::array<int, StatisticsGameCount> GeneralRatingThresholds = {
    32, 43, 10, 10, 34, 38, 39, 7, 21, 42};

// One place of a ranking. An element whose key is 0 is an empty place.
struct RatingElement {
    int player = 0;            // index in the club
    int key = 0;               // the value ranked
    int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    double timeValue = 0;      // RatingTimeValue of the fields above
};

// The tie-breaker between equal keys: smaller first. The day is weighted twice (10^5 + 10^4),
// so it is not the calendar order; the stored rankings players know were made with it.
double RatingTimeValue(int year, int month, int day, int hour, int minute, int second);

// Keeps the best n of the candidates offered: a larger key first, for equal keys a smaller time
// value first, and for equal keys and times the candidate offered first.
class BestKeeper {
public:
    explicit BestKeeper(int n);
    void offer(int player, int key);
    void offer(int player, int key, const ResultEntry& when);
    // Always n places; places nobody reached are zero elements.
    const std::vector<RatingElement>& ranking() const { return places_; }

private:
    void offer(const RatingElement& candidate);
    std::vector<RatingElement> places_;
};

// The club as the rankings see it: one record per member, in club order.
using ClubView = std::span<const PlayerRecord* const>;
// Which block a result ranking reads.
using StatisticsBlock = GameStatistics PlayerRecord::*;

// Every stored result of the block competes on its own, so a member may hold several places.
std::vector<RatingElement> RankResults(ClubView club, StatisticsBlock block);
// The sum, over the ten games and their stored results, of what each score exceeds the game's
// threshold by.
int GeneralRating(const PlayerRecord& record);
std::vector<RatingElement> RankGeneralRating(ClubView club);
// Keys in hundredths, rounded to the nearest hundredth so that 39 wins in 50 games is 78.00 as
// on the statistics page. Counters that are not numbers, or no games, give 0 (not listed).
int WinPercentageKey(const GameStatistics& stats);
int AverageScoreKey(const GameStatistics& stats);
std::vector<RatingElement> RankWinPercentage(ClubView club, int game);
std::vector<RatingElement> RankAverageScore(ClubView club, int game);

// The lines of the pages, one per place; an empty place gives an empty line.
QStringList ResultLines(ClubView club, const std::vector<RatingElement>& ranking);
QStringList GeneralRatingLines(ClubView club, const std::vector<RatingElement>& ranking);
// A game's page: three percentage lines, then three average lines.
QStringList GameRatingLines(ClubView club, int game);
