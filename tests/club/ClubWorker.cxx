// A stand-in for one copy of Tablora working on the club file of its working directory. It reads
// one command per line from stdin and answers each with one line on stdout:
//   load | save | login NAME | add GAME SCORE | delete NAME | make COUNT | limit BYTES | churn | quit
// "churn" never answers: it records one more result for every player and saves, over and over,
// printing "saving GENERATION" before and "saved GENERATION" after each save, until the process
// is killed.

#include "club/Club.h"
#include "core/Clock.h"

#include <QDateTime>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace {

void answer(const std::string& line)
{
    std::cout << line << std::endl; // endl flushes: the test waits for every line
}

std::string failure()
{
    return "error " + std::to_string(int(LastClubError()));
}

ResultEntry resultNow(int score) { return MakeResultEntry(score, QDateTime::currentDateTime()); }

// A full-sized, realistic club: every block of every player holds a full ring.
void makeClub(int count)
{
    uint32_t x = 12345;
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%03d", i);
        PlayerRecord& r = AppendPlayer(name, "pw");
        GameStatistics* blocks[] = {&r.tourStats, &r.smallTourStats};
        for (GameStatistics* s : blocks)
            for (int k = 0; k < ResultRingSize; ++k)
                AddResult(*s, resultNow(int((x = x * 1103515245u + 12345u) >> 16) % 400));
        for (GameStatistics& s : r.gameStats)
            for (int k = 0; k < ResultRingSize; ++k)
                AddResult(s, resultNow(int((x = x * 1103515245u + 12345u) >> 16) % 53));
    }
}

void churn()
{
    for (;;) {
        int generation = 0;
        for (int i = 0; i < ClubCount(); ++i) {
            GameStatistics& s = ClubRecord(i).gameStats[0];
            AddResult(s, resultNow(int(s.gamesPlayed) % 50));
            generation = int(s.gamesPlayed);
        }
        answer("saving " + std::to_string(generation));
        if (!SaveClub()) {
            answer(failure());
            return;
        }
        answer("saved " + std::to_string(generation));
    }
}

} // namespace

int main()
{
    // The pause before a retry is the single-process tests' business; here it would only make
    // the tests wait. A fake clock lets every retry happen at once.
    static FakeClock clock;
    SetFakeClock(&clock);

    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command, arg;
        in >> command;
        if (command == "load") {
            answer(LoadClub() ? "ok " + std::to_string(ClubCount()) : failure());
        } else if (command == "save") {
            answer(SaveClub() ? "ok" : failure());
        } else if (command == "login") {
            in >> arg;
            int index = FindPlayer(QByteArray::fromStdString(arg));
            if (index < 0) {
                AppendPlayer(QByteArray::fromStdString(arg), QByteArray());
                index = ClubCount() - 1;
            }
            SetCurrentPlayer(index);
            answer("ok " + std::to_string(index));
        } else if (command == "add") {
            int game = 0, score = 0;
            in >> game >> score;
            AddResult(CurrentPlayer()->gameStats[game], resultNow(score));
            answer("ok");
        } else if (command == "delete") {
            in >> arg;
            DeletePlayer(FindPlayer(QByteArray::fromStdString(arg)));
            answer("ok " + std::to_string(CurrentPlayerIndex()));
        } else if (command == "make") {
            int count = 0;
            in >> count;
            makeClub(count);
            answer("ok");
        } else if (command == "limit") {
            // A disk that fills up: writes beyond this size fail instead of killing us.
            rlim_t bytes = 0;
            in >> bytes;
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{bytes, bytes};
            answer(setrlimit(RLIMIT_FSIZE, &limit) == 0 ? "ok" : "error limit");
        } else if (command == "churn") {
            churn();
        } else if (command == "quit") {
            answer("ok");
            return 0;
        } else {
            answer("error unknown command");
        }
    }
    return 0;
}
