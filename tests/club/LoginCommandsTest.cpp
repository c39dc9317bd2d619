/*
 * Drives the logged-in player's commands for changing a password, clearing one's statistics and
 * deleting a member, through scripted dialogs and recorded questions. Each command runs on an
 * in-memory club of Anna, Boris and Cyril; a DialogScript answers password and input dialogs in
 * order, Answers() queues the replies to yes/no questions, and Asked() records each question with
 * its caption, text, buttons and icon. The checks then compare the whole conversation and the club
 * afterwards, in English and Russian.
 */
#include "LoginTestScript.h"
#include "TestSupport.h"

#include "club/Club.h"
#include "club/LoginCommands.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QFile>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using testing_support::Answers;
using testing_support::Asked;

class LoginCommandsTest : public ::testing::Test {
protected:
    // Removing ClubList.BIN before LoadClub starts from an empty club, so the three players sit at
    // indices 0, 1 and 2.
    void SetUp() override
    {
        UnloadClub();
        // Each case starts from this club in memory; the commands save what they change.
        QFile::remove("ClubList.BIN");
        ASSERT_TRUE(LoadClub());
        for (const char* name : {"Anna", "Boris", "Cyril"}) {
            // Each password is the name's first letter in lower case plus "pw": apw, bpw and cpw.
            PlayerRecord& r = AppendPlayer(name, QByteArray(name).left(1).toLower() + "pw");
            // One game result and one tour result give each player gamesPlayed of 1 in both, which
            // the clearing test watches.
            AddResult(r.gameStats[GameIndexKlondike], MakeResultEntry(30, QDateTime()));
            AddResult(r.tourStats, MakeResultEntry(200, QDateTime()));
        }
    }
    void TearDown() override { UnloadClub(); }

    // Index into gameStats where each player's one game result is added.
    static constexpr int GameIndexKlondike = 2;

    // Joins caption and text with "|"; an empty caption gives a line that starts with "|".
    static std::vector<std::string> conversation()
    {
        std::vector<std::string> out;
        for (const AskRecord& r : Asked())
            out.push_back((r.caption + "|" + r.text).toStdString());
        return out;
    }

    // Reads gamesPlayed at GameIndexKlondike for the player at that club index.
    static float played(int index) { return ClubRecord(index).gameStats[GameIndexKlondike].gamesPlayed; }
};

TEST_F(LoginCommandsTest, ChangePasswordNeedsTheOldOneAndTheNewOneTwice)
{
    struct Case {
        const char* what;
        std::function<void(DialogScript&)> dialogs;
        std::vector<std::string> asked;
        const char* passwordAfter;
    };
    // Each case lists the exact questions in order: the current password, the new one, the check,
    // and an error only when a step fails.
    const std::string current = "Changing a password|Enter current password";
    const std::string fresh = "Changing a password|Enter new password";
    const std::string again = "|Enter password for checking once again";
    const std::string wrong = "Error|Incorrect password!";
    // "Bpw" differs from Boris's password only in case and is refused, so the comparison is
    // case-sensitive; an empty new password typed twice is accepted.
    const Case cases[] = {
        {"changed", [](DialogScript& s) { s.password("bpw").password("new").password("new"); },
         {current, fresh, again}, "new"},
        {"wrong current password", [](DialogScript& s) { s.password("Bpw"); },
         {current, wrong}, "bpw"},
        {"new passwords differ", [](DialogScript& s) { s.password("bpw").password("n1").password("n2"); },
         {current, fresh, again, wrong}, "bpw"},
        {"cancel current", [](DialogScript& s) { s.cancel(); }, {current}, "bpw"},
        {"cancel new", [](DialogScript& s) { s.password("bpw").cancel(); }, {current, fresh}, "bpw"},
        {"cancel check", [](DialogScript& s) { s.password("bpw").password("n").cancel(); },
         {current, fresh, again}, "bpw"},
        {"empty new password", [](DialogScript& s) { s.password("bpw").password("").password(""); },
         {current, fresh, again}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting Boris's password each round undoes what the previous case changed.
        SetPassword(ClubRecord(1), "bpw");
        SetCurrentPlayer(1);
        Asked().clear();
        {
            // The braces end the script before the checks, so its destructor runs first.
            DialogScript script;
            c.dialogs(script);
            ChangePasswordCommand(nullptr);
        }
        EXPECT_EQ(conversation(), c.asked);
        EXPECT_TRUE(PasswordMatches(ClubRecord(1), c.passwordAfter));
        EXPECT_TRUE(PasswordMatches(ClubRecord(0), "apw")); // nobody else's changes
    }
}

TEST_F(LoginCommandsTest, ChangePasswordSpeaksRussian)
{
    RusInterface = 1;
    SetCurrentPlayer(0);
    DialogScript script;
    script.password("apw").password("x").password("y");
    ChangePasswordCommand(nullptr);
    EXPECT_EQ(conversation(), (std::vector<std::string>{
                                  "Смена пароля|Введите текущий пароль",
                                  "Смена пароля|Введите новый пароль",
                                  "|Введите пароль снова для проверки",
                                  "Ошибка|Неверный пароль!"}));
    EXPECT_EQ(Asked().back().icon, AskIcon::Stop);
}

TEST_F(LoginCommandsTest, ClearStatisticAsksAndNeedsThePassword)
{
    struct Case {
        const char* what;
        AskAnswer reply;
        std::function<void(DialogScript&)> dialogs;
        bool cleared;
        int asked;
    };
    // The password asked for is the logged-in Cyril's own: Anna's apw is wrong for him.
    const Case cases[] = {
        {"declined", AskAnswer::No, [](DialogScript&) {}, false, 1},
        {"password cancelled", AskAnswer::Yes, [](DialogScript& s) { s.cancel(); }, false, 1},
        {"wrong password", AskAnswer::Yes, [](DialogScript& s) { s.password("apw"); }, false, 2},
        {"cleared", AskAnswer::Yes, [](DialogScript& s) { s.password("cpw"); }, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs again for each case so every case starts with results of 1, which an earlier
        // clearing would have removed.
        SetUp();
        SetCurrentPlayer(2);
        Asked().clear();
        Answers() = {c.reply};
        {
            DialogScript script;
            c.dialogs(script);
            ClearStatisticCommand(nullptr);
        }
        // A wrong password adds the error as a second question; declining or cancelling adds
        // nothing after the first.
        ASSERT_EQ(int(Asked().size()), c.asked);
        EXPECT_EQ(Asked()[0].text, "You really want to delete information on Your results?");
        EXPECT_EQ(Asked()[0].caption, "Clear statistic");
        EXPECT_EQ(Asked()[0].buttons, AskButtons::YesNo);
        EXPECT_EQ(Asked()[0].icon, AskIcon::Question);
        const PlayerRecord& me = ClubRecord(2);
        EXPECT_EQ(me.gameStats[GameIndexKlondike].gamesPlayed, c.cleared ? 0.0f : 1.0f);
        // Clearing empties the tour results too, resetting nextSlot to 0, while the name and
        // password checked below stay.
        EXPECT_EQ(me.tourStats.gamesPlayed, c.cleared ? 0.0f : 1.0f);
        EXPECT_EQ(me.tourStats.nextSlot, c.cleared ? 0 : 1);
        EXPECT_EQ(PlayerNameBytes(me), "Cyril");
        EXPECT_TRUE(PasswordMatches(me, "cpw"));
        EXPECT_EQ(played(0), 1.0f); // the others keep theirs
    }
}

TEST_F(LoginCommandsTest, ClearStatisticSpeaksRussian)
{
    RusInterface = 1;
    SetCurrentPlayer(2);
    Answers() = {AskAnswer::Yes};
    {
        DialogScript script;
        script.password("wrong");
        ClearStatisticCommand(nullptr);
    }
    EXPECT_EQ(conversation(),
              (std::vector<std::string>{
                  "Очистить статистику|Вы действительно хотите удалить информацию о Ваших результатах?",
                  "Ошибка|Неверный пароль!"}));
    EXPECT_EQ(Asked().back().icon, AskIcon::Stop);
    // The wrong password leaves the statistics as they were, as in English.
    EXPECT_EQ(ClubRecord(2).gameStats[GameIndexKlondike].gamesPlayed, 1.0f);
}

TEST_F(LoginCommandsTest, AdministratorIsTheSettingOrElseTheFirstMember)
{
    struct Case {
        const char* what;
        const char* setting;  // nullptr: no key
        std::vector<bool> mayDelete; // for players 0, 1, 2 logged in
    };
    // With no key or an empty one the first member, Anna, may delete; a designated name must match
    // exactly, so "boris" and a name that cannot be stored give nobody the right.
    const Case cases[] = {
        {"no key", nullptr, {true, false, false}},
        {"empty key", "", {true, false, false}},
        {"designated", "Boris", {false, true, false}},
        {"case matters", "boris", {false, false, false}},
        {"nobody can have that name", "王", {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the settings file lets a case without a key really have none.
        QFile::remove("Tablor.ini");
        if (c.setting)
            WriteSetting("AdministratorName", QString::fromUtf8(c.setting));
        for (int i = 0; i < 3; ++i) {
            SetCurrentPlayer(i);
            EXPECT_EQ(DeletePlayerAllowed(), c.mayDelete[i]) << i;
        }
    }
    // With nobody logged in, nobody may delete.
    SetCurrentPlayer(-1);
    EXPECT_FALSE(DeletePlayerAllowed());
}

TEST_F(LoginCommandsTest, DeletePlayerFlows)
{
    struct Case {
        const char* what;
        AskAnswer reply;
        std::function<void(DialogScript&)> dialogs;
        std::vector<std::string> asked;
        std::vector<QByteArray> membersAfter;
    };
    const std::string question = "|You really want to delete someone from the club?";
    const std::vector<QByteArray> all = {"Anna", "Boris", "Cyril"};
    // Only the administrator's own password, bpw, opens the name prompt; the deleted player's apw
    // is refused. The name must match a member exactly, and may not be the administrator's own.
    const Case cases[] = {
        {"declined", AskAnswer::No, [](DialogScript&) {}, {question}, all},
        {"password cancelled", AskAnswer::Yes, [](DialogScript& s) { s.cancel(); }, {question}, all},
        {"the deleted player's password is not enough", AskAnswer::Yes,
         [](DialogScript& s) { s.password("apw"); }, {question, "Error|Incorrect password!"}, all},
        {"name cancelled", AskAnswer::Yes, [](DialogScript& s) { s.password("bpw").cancel(); },
         {question}, all},
        {"himself", AskAnswer::Yes, [](DialogScript& s) { s.password("bpw").input("Boris"); },
         {question, "Error|You can't delete yourself!"}, all},
        {"nobody of that name", AskAnswer::Yes,
         [](DialogScript& s) { s.password("bpw").input("anna"); },
         {question, "Error|No player with such name."}, all},
        {"a name no member can have", AskAnswer::Yes,
         [](DialogScript& s) { s.password("bpw").input(QString::fromUtf8("王")); },
         {question, "Error|No player with such name."}, all},
        {"deleted before him", AskAnswer::Yes, [](DialogScript& s) { s.password("bpw").input("Anna"); },
         {question}, {"Boris", "Cyril"}},
        {"deleted after him", AskAnswer::Yes, [](DialogScript& s) { s.password("bpw").input("Cyril"); },
         {question}, {"Anna", "Boris"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // An extra result for Boris, checked at the end as gamesWon of 1, shows he keeps his
        // statistics when others are removed.
        AddResult(ClubRecord(1).gameStats[5], MakeResultEntry(52, QDateTime()));
        WriteSetting("AdministratorName", "Boris");
        SetCurrentPlayer(1);
        Asked().clear();
        Answers() = {c.reply};
        {
            DialogScript script;
            c.dialogs(script);
            DeletePlayerCommand(nullptr);
        }
        EXPECT_EQ(conversation(), c.asked);
        std::vector<QByteArray> members;
        for (int i = 0; i < ClubCount(); ++i)
            members.push_back(PlayerNameBytes(ClubRecord(i)));
        EXPECT_EQ(members, c.membersAfter);
        // The administrator stays logged in with all his statistics.
        ASSERT_NE(CurrentPlayer(), nullptr);
        // Deleting Anna moves Boris from index 1 to 0, yet he is still the current player.
        EXPECT_EQ(PlayerNameBytes(*CurrentPlayer()), "Boris");
        EXPECT_EQ(CurrentPlayer()->gameStats[5].gamesWon, 1.0f);
    }
}

TEST_F(LoginCommandsTest, DeletePlayerChecksTheRightItself)
{
    WriteSetting("AdministratorName", "Boris");
    // Once the setting names Boris, Anna is not the administrator, so the command refuses before
    // asking anything and no member goes.
    SetCurrentPlayer(0);
    Answers() = {AskAnswer::Yes};
    DialogScript none; // any dialog would fail the test
    DeletePlayerCommand(nullptr);
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(ClubCount(), 3);
}

TEST_F(LoginCommandsTest, DeletePlayerSpeaksRussian)
{
    RusInterface = 1;
    SetCurrentPlayer(0); // the first member: the administrator without a setting
    Answers() = {AskAnswer::Yes};
    {
        DialogScript script;
        // The input dialog is driven by hand to check its Russian caption and prompt, then given
        // Anna's own name, which draws the error of deleting oneself.
        script.password("apw").then([](QDialog& d) {
            auto& in = dynamic_cast<TInputDlg&>(d);
            EXPECT_EQ(in.windowTitle(), QString::fromUtf8("Удалить игрока из клуба"));
            EXPECT_EQ(in.promptLabel()->text(), QString::fromUtf8("Введите имя игрока"));
            in.edit()->setText("Anna");
            in.okButton()->click();
            return in.result();
        });
        DeletePlayerCommand(nullptr);
    }
    EXPECT_EQ(conversation(), (std::vector<std::string>{
                                  "|Вы действительно хотите удалить кого-то из клуба?",
                                  "Ошибка|Вы не можете удалить себя!"}));
}

} // namespace
