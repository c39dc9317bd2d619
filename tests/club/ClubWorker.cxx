// A stand-in for one copy of Tablora working on the club file of its working directory. It reads
// one command per line from stdin and answers each with one line on stdout:
//   load | save | login NAME | add GAME SCORE | delete NAME | make COUNT | limit BYTES | churn | quit
//   join NAME | deal GAME SCORE | update GAME SCORE | settle | race PREFIX COUNT | hold | serve
// "churn" never answers: it records one more result for every player and saves, over and over,
// printing "saving GENERATION" before and "saved GENERATION" after each save, until the process
// is killed.
// "join", "deal" and "update" do what the login and a game do (JoinClub, AddResult and
// UpdateLastResult on the current player), with whatever saves they start by themselves;
// "settle" waits for those saves. "race" joins COUNT members PREFIX0, PREFIX1 ..., saving after
// each. "hold" takes the club's lock and keeps it until the process ends. "serve" runs the event
// loop until an end signal (SIGTERM, SIGINT, SIGHUP) saves the club and ends the process.

#include "club/Club.h"
#include "core/Clock.h"
#include "core/EndSignals.h"
#include "core/SafeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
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

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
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
        } else if (command == "join") {
            in >> arg;
            JoinClub(QByteArray::fromStdString(arg), QByteArray());
            answer("ok " + std::to_string(CurrentPlayerIndex()));
        } else if (command == "deal" || command == "update") {
            int game = 0, score = 0;
            in >> game >> score;
            GameStatistics& block = CurrentPlayer()->gameStats[game];
            if (command == "deal")
                AddResult(block, resultNow(score));
            else
                UpdateLastResult(block, resultNow(score));
            answer("ok");
        } else if (command == "settle") {
            answer(FinishClubSaves() ? "ok" : failure());
        } else if (command == "race") {
            int count = 0;
            in >> arg >> count;
            bool ok = true;
            for (int i = 0; i < count && ok; ++i) {
                JoinClub(QByteArray::fromStdString(arg + std::to_string(i)), QByteArray());
                ok = SaveClub();
            }
            answer(ok ? "ok" : failure());
        } else if (command == "hold") {
            static FileLock lock(QString::fromLatin1(ClubLockName));
            answer(lock.acquire(1000) ? "held" : "error lock");
        } else if (command == "serve") {
            WatchEndSignals([] {
                const bool saved = SaveClub();
                std::fflush(nullptr);
                std::_Exit(saved ? 0 : 3);
            });
            QTimer::singleShot(0, [] { answer("serving"); });
            return app.exec();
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
