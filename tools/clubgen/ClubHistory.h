#pragma once
// Made-up club history for looking at the statistics windows and for the benchmarks: every
// result goes through AddResult, so the counters agree with the rings as in a played club.

#include "club/Club.h"
#include "club/PlayerRecord.h"

#include <QDateTime>
#include <algorithm>
#include <random>

namespace clubgen {

// How well a member plays each game: the chance of a win, and the usual score otherwise.
struct Skill {
    double winChance;
    int typicalScore;
};

// results: how many results each block gets (more than 500 wraps the rings).
inline void FillHistory(PlayerRecord& record, int results, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::normal_distribution<double> spread(0.0, 7.0);
    Skill skills[StatisticsGameCount];
    for (Skill& s : skills)
        s = {0.05 + 0.45 * chance(rng), 10 + int(30 * chance(rng))};

    QDateTime when(QDate(2024, 1, 1), QTime(9, 0, 0));
    auto play = [&](int game) {
        if (chance(rng) < skills[game].winChance)
            return 52;
        return std::clamp(int(skills[game].typicalScore + spread(rng)), 0, 51);
    };
    for (int i = 0; i < results; ++i) {
        int tour = 0;
        int smallTour = 0;
        for (int game = 0; game < StatisticsGameCount; ++game) {
            when = when.addSecs(60 + int(600 * chance(rng)));
            const int score = play(game);
            AddResult(record.gameStats[game], MakeResultEntry(score, when));
            tour += score;
            if (game < 8)
                smallTour += score;
        }
        // Not every evening is a tour, but the rings should fill like the games' do.
        AddResult(record.tourStats, MakeResultEntry(tour, when));
        AddResult(record.smallTourStats, MakeResultEntry(smallTour, when));
        when = when.addSecs(3600 * (4 + int(40 * chance(rng))));
    }
}

} // namespace clubgen
