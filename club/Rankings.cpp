/*
 * Builds the hall's rankings. Each Rank function walks the club in order, computes an integer key
 * per player or per stored result, and offers it to a BestKeeper, which keeps a fixed number of
 * places sorted best first. The Lines functions then turn a ranking into display text, one line
 * per place. Places start as zero elements, so a candidate must rank before key 0 to get in: a key
 * of 0 or below is never placed. Key 0 also marks an empty place, which prints as a blank line.
 */
#include "club/Rankings.h"

#include <algorithm>
#include <cmath>

namespace {

// Keys beyond this come only from damaged counters; they are held there rather than overflow.
constexpr double KeyLimit = 1e9;

// Infinite and NaN values give 0. Other values are held within ±1e9, which fits an int, and then
// rounded half away from zero, so 7800.5 gives 7801.
int RoundedKey(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::lround(std::clamp(value, -KeyLimit, KeyLimit)));
}

// This is the strict order upper_bound needs: a larger key first, then a smaller time value.
bool RanksBefore(const RatingElement& a, const RatingElement& b)
{
    if (a.key != b.key)
        return a.key > b.key;
    return a.timeValue < b.timeValue;
}

// A player index outside the club gives an empty name with no padding.
QString Name(ClubView club, int player)
{
    if (player < 0 || player >= int(club.size()))
        return QString();
    // Pad by characters, as the single-byte names were: a Cyrillic name stays in its column.
    return PlayerName(*club[size_t(player)]).leftJustified(20, QLatin1Char(' '));
}

} // namespace

// One day adds 110000 while one month adds 1000000, so day 31 adds 3410000, more than three months
// do.
double RatingTimeValue(int year, int month, int day, int hour, int minute, int second)
{
    return year * 1e7 + month * 1e6 + day * (1e5 + 1e4) + hour * 1000.0 + minute * 100.0 + second;
}

// A negative n gives no places, and upper_bound on an empty vector returns its end, so every offer
// is then dropped.
BestKeeper::BestKeeper(int n) : places_(size_t(std::max(n, 0))) {}

void BestKeeper::offer(int player, int key)
{
    RatingElement e;
    e.player = player;
    e.key = key;
    offer(e);
}

// The date fields are kept so ResultLines can print when the result was made. An offer without a
// date leaves the time value at 0, so equal keys fall to offer order.
void BestKeeper::offer(int player, int key, const ResultEntry& when)
{
    RatingElement e;
    e.player = player;
    e.key = key;
    e.year = when.year;
    e.month = when.month;
    e.day = when.day;
    e.hour = when.hour;
    e.minute = when.minute;
    e.second = when.second;
    e.timeValue = RatingTimeValue(e.year, e.month, e.day, e.hour, e.minute, e.second);
    offer(e);
}

void BestKeeper::offer(const RatingElement& candidate)
{
    // The places are always in order, so sorting them with the candidate behind them is one
    // insertion; a candidate that ties stays behind those already placed.
    const auto at = std::upper_bound(places_.begin(), places_.end(), candidate, RanksBefore);
    // The candidate would land after the last place, so it is dropped.
    if (at == places_.end())
        return;
    // The worst place gives way, so the vector keeps n places.
    places_.pop_back();
    places_.insert(at, candidate);
}

// Each stored slot is offered with its raw score as the key. The member pointer block chooses
// which statistics block is read, and ValidResultCount bounds which slots are read.
std::vector<RatingElement> RankResults(ClubView club, StatisticsBlock block)
{
    BestKeeper keeper(ResultRankingSize);
    for (size_t player = 0; player < club.size(); ++player) {
        const GameStatistics& stats = club[player]->*block;
        const int stored = ValidResultCount(stats);
        for (int slot = 0; slot < stored; ++slot)
            keeper.offer(int(player), stats.results[slot].score, stats.results[slot]);
    }
    return keeper.ranking();
}

// Only the excess over each game's threshold counts: with a threshold of 32, scores of 40, 30 and
// 35 add 8 + 0 + 3 = 11. The sum is kept as a double and truncated at the end.
int GeneralRating(const PlayerRecord& record)
{
    double sum = 0;
    for (int game = 0; game < StatisticsGameCount; ++game) {
        const GameStatistics& stats = record.gameStats[game];
        const int stored = ValidResultCount(stats);
        for (int slot = 0; slot < stored; ++slot) {
            const double over = double(stats.results[slot].score) - GeneralRatingThresholds[game];
            if (over > 0)
                sum += over;
        }
    }
    return static_cast<int>(sum);
}

std::vector<RatingElement> RankGeneralRating(ClubView club)
{
    BestKeeper keeper(ResultRankingSize);
    for (size_t player = 0; player < club.size(); ++player)
        keeper.offer(int(player), GeneralRating(*club[player]));
    return keeper.ranking();
}

// The test also catches NaN games played. 39 wins in 50 games gives 0.78 × 10000 = 7800, shown as
// 78.00.
int WinPercentageKey(const GameStatistics& stats)
{
    if (!(stats.gamesPlayed > 0))
        return 0;
    const float ratio = stats.gamesWon / stats.gamesPlayed;
    return RoundedKey(double(ratio) * 10000.0);
}

// An average of 12.5 gives key 1250, printed as 12.50.
int AverageScoreKey(const GameStatistics& stats)
{
    return RoundedKey(double(stats.averageScore) * 100.0);
}

// A game index out of range leaves all three places empty.
std::vector<RatingElement> RankWinPercentage(ClubView club, int game)
{
    BestKeeper keeper(GameRankingSize);
    if (game >= 0 && game < StatisticsGameCount) {
        for (size_t player = 0; player < club.size(); ++player)
            keeper.offer(int(player), WinPercentageKey(club[player]->gameStats[game]));
    }
    return keeper.ranking();
}

std::vector<RatingElement> RankAverageScore(ClubView club, int game)
{
    BestKeeper keeper(GameRankingSize);
    if (game >= 0 && game < StatisticsGameCount) {
        for (size_t player = 0; player < club.size(); ++player)
            keeper.offer(int(player), AverageScoreKey(club[player]->gameStats[game]));
    }
    return keeper.ranking();
}

QStringList ResultLines(ClubView club, const std::vector<RatingElement>& ranking)
{
    QStringList lines;
    // The place number is the index plus 1 even for empty places, so lines stay in step with
    // places.
    for (size_t k = 0; k < ranking.size(); ++k) {
        const RatingElement& e = ranking[k];
        if (e.key == 0) {
            lines.append(QString());
            continue;
        }
        lines.append(QString::asprintf("%3d \t ", int(k) + 1) + Name(club, e.player)
                     + QString::asprintf(" \t %2d.%2d.%4d \t %3d", e.day, e.month, e.year, e.key));
    }
    return lines;
}

QStringList GeneralRatingLines(ClubView club, const std::vector<RatingElement>& ranking)
{
    QStringList lines;
    for (size_t k = 0; k < ranking.size(); ++k) {
        const RatingElement& e = ranking[k];
        lines.append(e.key == 0 ? QString()
                                : QString::asprintf("%3d \t ", int(k) + 1) + Name(club, e.player)
                                      + QString::asprintf(" \t\t %10d", e.key));
    }
    return lines;
}

QStringList GameRatingLines(ClubView club, int game)
{
    QStringList lines;
    // The two rankings are made in turn, percentages first, so the page gets six lines. key × 0.01
    // turns the hundredths back into the shown value.
    for (const auto& ranking : {RankWinPercentage(club, game), RankAverageScore(club, game)}) {
        for (size_t k = 0; k < ranking.size(); ++k) {
            const RatingElement& e = ranking[k];
            lines.append(e.key == 0 ? QString()
                                    : QString::asprintf("%2d \t ", int(k) + 1) + Name(club, e.player)
                                          + QString::asprintf(" \t \t %3.2f", e.key * 0.01));
        }
    }
    return lines;
}
