// Real processes sharing one club file: two copies saving in turn, a copy killed while it saves,
// and a copy whose disk fills up in the middle of a save.

#include "club/Club.h"
#include "ClubFileRecords.h"
#include "ClubTestBytes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <csignal>
#include <random>

namespace {

// One copy of the program, driven line by line (see ClubWorker.cxx).
class Worker {
public:
    Worker()
    {
        process_.setWorkingDirectory(testing_support::WorkDir());
        process_.setProgram(QStringLiteral(CLUB_FILE_WORKER));
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        EXPECT_TRUE(process_.waitForStarted(30000));
    }
    ~Worker()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(30000);
        }
    }

    // Sends a line without waiting for the answer; the line is on its way when this returns.
    void post(const QByteArray& line)
    {
        process_.write(line + "\n");
        process_.waitForBytesWritten(30000);
    }
    std::string send(const QByteArray& line)
    {
        post(line);
        return readLine();
    }
    std::string readLine()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(60000))
                return "no answer";
        return process_.readLine().trimmed().toStdString();
    }
    // Kills the process at once and returns every line it had written.
    QStringList kill()
    {
        process_.kill();
        process_.waitForFinished(30000);
        return QString::fromLatin1(process_.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QProcess& process() { return process_; }

private:
    QProcess process_;
};

// "name:score,score|score" — the results of the Pyramid and Golf blocks, for every player.
QStringList describe(const std::vector<PlayerRecord>& records)
{
    QStringList out;
    for (const PlayerRecord& r : records) {
        QStringList blocks;
        for (int game = 0; game < 2; ++game) {
            QStringList scores;
            for (int i = 0; i < ValidResultCount(r.gameStats[game]); ++i)
                scores << QString::number(r.gameStats[game].results[i].score);
            blocks << scores.join(',');
        }
        out << PlayerName(r) + ":" + blocks.join('|');
    }
    return out;
}

// A new club file of `players` members named P000, P001..., written by a copy that then quits.
void makeClubFile(int players)
{
    Worker maker;
    ASSERT_EQ(maker.send("load"), "ok 0");
    ASSERT_EQ(maker.send("make " + QByteArray::number(players)), "ok");
    ASSERT_EQ(maker.send("save"), "ok");
}

QStringList strayFiles()
{
    return QDir(".").entryList({"ClubList.BIN.*"}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(ClubProcesses, TwoCopiesSavingInTurnKeepEachOthersWork)
{
    Worker a, b;
    ASSERT_EQ(a.send("load"), "ok 0");
    ASSERT_EQ(a.send("login Anna"), "ok 0");
    ASSERT_EQ(a.send("add 0 30"), "ok");
    ASSERT_EQ(a.send("save"), "ok");

    ASSERT_EQ(b.send("load"), "ok 1");
    ASSERT_EQ(b.send("login Boris"), "ok 1");
    ASSERT_EQ(b.send("add 1 40"), "ok");
    ASSERT_EQ(b.send("save"), "ok");
    EXPECT_EQ(describe(fileRecords()), (QStringList{"Anna:30|", "Boris:|40"}));

    // From here on every save follows the other copy's by milliseconds.
    ASSERT_EQ(a.send("add 0 45"), "ok");
    ASSERT_EQ(a.send("save"), "ok");
    EXPECT_EQ(describe(fileRecords()), (QStringList{"Anna:30,45|", "Boris:|40"}));

    ASSERT_EQ(b.send("add 1 50"), "ok");
    ASSERT_EQ(b.send("save"), "ok");
    EXPECT_EQ(describe(fileRecords()), (QStringList{"Anna:30,45|", "Boris:|40,50"}));

    // A new member in one copy, and each copy saving twice in a row.
    ASSERT_EQ(a.send("login Carl"), "ok 2");
    ASSERT_EQ(a.send("add 1 7"), "ok");
    ASSERT_EQ(a.send("save"), "ok");
    ASSERT_EQ(a.send("save"), "ok");
    ASSERT_EQ(b.send("add 0 52"), "ok");
    ASSERT_EQ(b.send("save"), "ok");
    ASSERT_EQ(b.send("save"), "ok");
    ASSERT_EQ(a.send("add 1 8"), "ok");
    ASSERT_EQ(a.send("save"), "ok");
    EXPECT_EQ(describe(fileRecords()),
              (QStringList{"Anna:30,45|", "Boris:52|40,50", "Carl:|7,8"}));
}

TEST(ClubProcesses, AFullDiskLeavesTheOldClubWhole)
{
    ASSERT_NO_FATAL_FAILURE(makeClubFile(5));
    const QByteArray before = club_bytes::readBytes("ClubList.BIN");
    ASSERT_EQ(before.size(), 5 * 168590);

    Worker w;
    ASSERT_EQ(w.send("load"), "ok 5");
    ASSERT_EQ(w.send("login P002"), "ok 2");
    ASSERT_EQ(w.send("limit 300000"), "ok"); // room for less than two records
    // The new deal's own save fails in the background, and so does the save at the end.
    ASSERT_EQ(w.send("deal 3 40"), "ok");
    EXPECT_EQ(w.send("settle"), "error " + std::to_string(int(ClubError::Unwritable)));
    EXPECT_EQ(w.send("save"), "error " + std::to_string(int(ClubError::Unwritable)));
    EXPECT_EQ(club_bytes::readBytes("ClubList.BIN"), before);
    EXPECT_TRUE(strayFiles().isEmpty());
}

TEST(ClubProcesses, ACopyKilledWhileSavingLeavesAWholeVersion)
{
    constexpr int Players = 40; // about 6.7 MB on disk
    ASSERT_NO_FATAL_FAILURE(makeClubFile(Players));
    const std::vector<PlayerRecord> start = fileRecords();
    ASSERT_EQ(int(start.size()), Players);
    int generation = int(start[0].gameStats[0].gamesPlayed);

    // How long one save takes here, so that the kills spread over whole saves.
    qint64 savePeriodMs = 0;
    {
        Worker w;
        ASSERT_EQ(w.send("load"), "ok " + std::to_string(Players));
        w.post("churn");
        ASSERT_TRUE(w.readLine().starts_with("sav"));
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 6; ++i) // three more saves, each announced and reported
            ASSERT_TRUE(w.readLine().starts_with("sav"));
        savePeriodMs = std::max<qint64>(timer.elapsed() / 3, 1);
        w.kill();
        generation = int(fileRecords()[0].gameStats[0].gamesPlayed);
    }

    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<qint64> delay(0, 2 * savePeriodMs);
    int killsInsideASave = 0;
    const int kills = int(std::clamp<qint64>(8000 / (savePeriodMs + 60), 12, 40));
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k));
        Worker w;
        ASSERT_EQ(w.send("load"), "ok " + std::to_string(Players));
        w.post("churn");
        w.process().waitForFinished(int(delay(random))); // returns when the delay is up
        int lastSaved = generation;
        const QStringList lines = w.kill();
        for (const QString& line : lines)
            if (line.startsWith("saved "))
                lastSaved = line.mid(6).toInt();
        if (!lines.isEmpty() && lines.back().startsWith("saving "))
            ++killsInsideASave;

        // The file is one whole version: the last save reported or the one in flight.
        EXPECT_EQ(QFileInfo("ClubList.BIN").size(), qint64(Players) * 168590);
        const std::vector<PlayerRecord> records = fileRecords();
        ASSERT_EQ(int(records.size()), Players);
        const int found = int(records[0].gameStats[0].gamesPlayed);
        EXPECT_TRUE(found == lastSaved || found == lastSaved + 1)
            << "found " << found << ", last saved " << lastSaved;
        for (int i = 0; i < Players; ++i) {
            EXPECT_EQ(PlayerName(records[size_t(i)]), QString("P%1").arg(i, 3, 10, QChar('0')));
            EXPECT_EQ(records[size_t(i)].gameStats[0].gamesPlayed, float(found)) << "player " << i;
            EXPECT_EQ(std::memcmp(&records[size_t(i)].gameStats[1], &start[size_t(i)].gameStats[1],
                                  sizeof(GameStatistics)),
                      0);
        }
        generation = found;
    }
    // Without kills in the middle of writing, this test would prove nothing. The worker spends
    // nearly all its time saving, so most kills land inside a save.
    EXPECT_GE(killsInsideASave, std::max(1, kills / 4)) << "of " << kills << " kills";
    ::testing::Test::RecordProperty("killsInsideASave", killsInsideASave);
    ::testing::Test::RecordProperty("kills", kills);
}

// Nobody asks for a save here: the join and the results that became final save themselves, so a
// copy killed right after keeps them.
TEST(ClubProcesses, AKilledCopyKeepsTheJoinAndEveryFinalResult)
{
    struct Step {
        const char* command;
        QStringList fileAfterKill; // what the file may hold once the copy is killed after it
    };
    const Step steps[] = {
        {"join Anna", {"Anna:|"}},
        {"deal 0 12", {"Anna:12|"}}, // a game is counted at its deal
        // Still being played: not final, so not saved for its own sake (a save that was already
        // due may take it along).
        {"update 0 30", {"Anna:12|", "Anna:30|"}},
        {"deal 1 5", {"Anna:30|5"}},     // the next deal makes the 30 final
        {"update 1 52", {"Anna:30|52"}}, // a win is final at once
    };
    for (size_t last = 0; last < std::size(steps); ++last) {
        SCOPED_TRACE(steps[last].command);
        QFile::remove("ClubList.BIN");
        Worker w;
        ASSERT_EQ(w.send("load"), "ok 0");
        for (size_t i = 0; i <= last; ++i)
            ASSERT_TRUE(w.send(steps[i].command).starts_with("ok"));
        ASSERT_EQ(w.send("settle"), "ok"); // the saves the copy started by itself
        w.kill();
        const QStringList found = describe(fileRecords());
        ASSERT_EQ(found.size(), 1);
        EXPECT_TRUE(steps[last].fileAfterKill.contains(found[0])) << found[0].toStdString();
    }
}

TEST(ClubProcesses, AnEndSignalSavesEverythingAndEndsCleanly)
{
    for (const char* how : {"SIGTERM", "SIGINT", "SIGHUP"}) {
        SCOPED_TRACE(how);
        QFile::remove("ClubList.BIN");
        Worker w;
        ASSERT_EQ(w.send("load"), "ok 0");
        ASSERT_EQ(w.send("join Boris"), "ok 0");
        ASSERT_EQ(w.send("deal 2 20"), "ok");
        ASSERT_EQ(w.send("settle"), "ok");
        ASSERT_EQ(w.send("update 2 33"), "ok"); // in memory only, as the game is being played
        ASSERT_EQ(w.send("serve"), "serving");
        const int signal = std::string(how) == "SIGTERM" ? SIGTERM
                         : std::string(how) == "SIGINT"  ? SIGINT
                                                         : SIGHUP;
        ASSERT_EQ(::kill(pid_t(w.process().processId()), signal), 0);
        ASSERT_TRUE(w.process().waitForFinished(30000));
        EXPECT_EQ(w.process().exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(w.process().exitCode(), 0);
        const std::vector<PlayerRecord> records = fileRecords();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(PlayerName(records[0]), "Boris");
        const GameStatistics& klondike = records[0].gameStats[2];
        EXPECT_EQ(klondike.gamesPlayed, 1.0f);
        EXPECT_EQ(klondike.results[0].score, 33);
    }
}

// Two copies that saved their new members at the same moment (both leaving the program at once,
// say): without one lock around each read, merge and write, the later file would take the place of
// the earlier one and its member would be lost.
TEST(ClubProcesses, TwoCopiesSavingAtTheSameMomentKeepEveryMember)
{
    constexpr int Members = 12; // a club of some size, so that a save takes a while
    constexpr int Rounds = 8;
    ASSERT_NO_FATAL_FAILURE(makeClubFile(Members));
    QStringList expected;
    for (int i = 0; i < Members; ++i)
        expected << QString("P%1").arg(i, 3, 10, QChar('0'));
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Worker a, b;
        const std::string count = "ok " + std::to_string(expected.size());
        ASSERT_EQ(a.send("load"), count);
        ASSERT_EQ(b.send("load"), count);
        const QString nameA = QString("A%1").arg(round), nameB = QString("B%1").arg(round);
        ASSERT_TRUE(a.send("login " + nameA.toLatin1()).starts_with("ok"));
        ASSERT_TRUE(b.send("login " + nameB.toLatin1()).starts_with("ok"));
        a.post("save");
        b.post("save");
        ASSERT_EQ(a.readLine(), "ok");
        ASSERT_EQ(b.readLine(), "ok");
        expected << nameA << nameB;
        QStringList members;
        for (const PlayerRecord& r : fileRecords())
            members << PlayerName(r);
        QStringList sortedExpected = expected;
        members.sort();
        sortedExpected.sort();
        ASSERT_EQ(members, sortedExpected);
    }
}

TEST(ClubProcesses, ALockLeftByAKilledCopyDoesNotHoldUpTheNext)
{
    ASSERT_NO_FATAL_FAILURE(makeClubFile(2));
    Worker holder;
    ASSERT_EQ(holder.send("hold"), "held");

    Worker next;
    ASSERT_EQ(next.send("load"), "ok 2");
    ASSERT_EQ(next.send("login Cleo"), "ok 2");
    next.post("save");
    // While the holder lives, the save waits for it.
    EXPECT_FALSE(next.process().waitForReadyRead(300));
    holder.kill();
    EXPECT_TRUE(QFileInfo::exists("ClubList.lock")); // what the killed copy left
    EXPECT_EQ(next.readLine(), "ok");
    EXPECT_EQ(int(fileRecords().size()), 3);

    // And a copy that starts after the kill saves at once.
    Worker later;
    ASSERT_EQ(later.send("load"), "ok 3");
    ASSERT_EQ(later.send("join Dan"), "ok 3");
    EXPECT_EQ(later.send("settle"), "ok");
    EXPECT_EQ(int(fileRecords().size()), 4);
}
