#include "LoginTestScript.h"
#include "TestSupport.h"

#include "club/Club.h"
#include "club/LoginDialogs.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using testing_support::Answers;
using testing_support::Asked;

QByteArray cp(const char* utf8) { return ToCp1251(QString::fromUtf8(utf8)).value(); }

class LoginDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { UnloadClub(); }
    void TearDown() override { UnloadClub(); }

    // What was asked, as "caption|text" lines, to compare whole conversations at once.
    static std::vector<std::string> conversation()
    {
        std::vector<std::string> out;
        for (const AskRecord& r : Asked())
            out.push_back((r.caption + "|" + r.text).toStdString());
        return out;
    }
};

struct Language {
    int rus;
    const char* incorrect;     // caption|text
    const char* firstTime;
    const char* checkName;
    const char* againPassword;
};

const Language languages[] = {
    {0, "Error|Incorrect password!", "|You in our club for the first time?",
     "|Check name and try once again", "|Enter password for checking once again"},
    {1, "Ошибка|Неверный пароль!", "|Вы впервые в нашем клубе?",
     "|Проверьте имя и попытайтесь снова", "|Введите пароль снова для проверки"},
};

TEST_F(LoginDialogsTest, MemberLogsInOnlyWithHisPassword)
{
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.rus);
        RusInterface = lang.rus;
        WriteClubFile({{"Anna", "pw"}, {"Boris", ""}, {"Cyril", "c"}});
        Asked().clear();
        {
            DialogScript script;
            // Wrong password: refused, the dialog stays open. Then Cancel in the password dialog:
            // still open. Then the right one.
            script.then([&](QDialog& d) {
                auto& club = dynamic_cast<TClubList&>(d);
                club.nameEdit()->setText("Boris");
                club.okButton()->click();
                EXPECT_NE(club.result(), QDialog::Accepted);
                club.okButton()->click();
                EXPECT_NE(club.result(), QDialog::Accepted);
                EXPECT_EQ(CurrentPlayer(), nullptr);
                club.okButton()->click();
                return club.result();
            });
            script.password("wrong").cancel().password("");
            EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
        }
        EXPECT_EQ(conversation(), std::vector<std::string>{lang.incorrect});
        EXPECT_EQ(Asked()[0].icon, AskIcon::Stop);
        ASSERT_NE(CurrentPlayer(), nullptr);
        EXPECT_EQ(CurrentPlayerIndex(), 1);
        EXPECT_EQ(PlayerNameBytes(*CurrentPlayer()), "Boris");
    }
}

TEST_F(LoginDialogsTest, NewNameJoinsAfterTheSamePasswordTwice)
{
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.rus);
        RusInterface = lang.rus;
        WriteClubFile({{"Anna", "pw"}});
        Asked().clear();
        Answers() = {AskAnswer::Yes, AskAnswer::Ok};
        {
            DialogScript script;
            script.logIn("Dora").password("secret").password("secret");
            EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
        }
        EXPECT_EQ(conversation(), (std::vector<std::string>{lang.firstTime, lang.againPassword}));
        EXPECT_EQ(Asked()[0].buttons, AskButtons::YesNo);
        EXPECT_EQ(Asked()[0].icon, AskIcon::Question);
        ASSERT_EQ(ClubCount(), 2);
        EXPECT_EQ(CurrentPlayerIndex(), 1);
        EXPECT_EQ(PlayerNameBytes(ClubRecord(1)), "Dora");
        EXPECT_TRUE(PasswordMatches(ClubRecord(1), "secret"));
        // Saved at once: a crash from here on keeps the new member.
        UnloadClub();
        ASSERT_TRUE(LoadClub());
        ASSERT_EQ(ClubCount(), 2);
        EXPECT_EQ(PlayerNameBytes(ClubRecord(1)), "Dora");
        EXPECT_TRUE(PasswordMatches(ClubRecord(1), "secret"));
    }
}

TEST_F(LoginDialogsTest, RefusedJoiningStepsLeaveTheClubAsItWas)
{
    struct Case {
        const char* what;
        std::deque<AskAnswer> answers;
        std::function<void(DialogScript&)> passwords;
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"not the first time", {AskAnswer::No}, [](DialogScript&) {},
         {"|You in our club for the first time?", "|Check name and try once again"}},
        {"first password cancelled", {AskAnswer::Yes}, [](DialogScript& s) { s.cancel(); },
         {"|You in our club for the first time?"}},
        {"second password cancelled", {AskAnswer::Yes, AskAnswer::Ok},
         [](DialogScript& s) { s.password("a").cancel(); },
         {"|You in our club for the first time?", "|Enter password for checking once again"}},
        {"passwords differ", {AskAnswer::Yes, AskAnswer::Ok},
         [](DialogScript& s) { s.password("abc").password("abd"); },
         {"|You in our club for the first time?", "|Enter password for checking once again",
          "Error|Incorrect password!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteClubFile({{"Anna", "pw"}});
        Asked().clear();
        Answers() = c.answers;
        {
            DialogScript script;
            script.then([&](QDialog& d) {
                auto& club = dynamic_cast<TClubList&>(d);
                club.nameEdit()->setText("Newcomer");
                club.okButton()->click();
                EXPECT_NE(club.result(), QDialog::Accepted);
                // Still open: the player gives up.
                club.cancelButton()->click();
                return club.result();
            });
            c.passwords(script);
            EXPECT_EQ(RunClubLogin(), QDialog::Rejected);
        }
        EXPECT_EQ(conversation(), c.asked);
        EXPECT_EQ(ClubCount(), 1);
        EXPECT_EQ(CurrentPlayer(), nullptr);
    }
}

TEST_F(LoginDialogsTest, NamesArePreciseAndCutToNineteenBytes)
{
    // Known members: exact bytes, case-sensitive; a 19-letter Cyrillic name fills the field.
    const QString longCyrillic = QString::fromUtf8("Александра-Владимировна"); // 23 letters
    const QByteArray stored19 = cp("Александра-Владимир");                   // 19 letters
    struct Case {
        const char* what;
        QString typed;
        bool known;       // logs in with the password, no joining questions
        QByteArray name;  // who is logged in afterwards
    };
    const Case cases[] = {
        {"exact", "Anna", true, "Anna"},
        {"other case is another member", "anna", false, "anna"},
        {"long name cut before the lookup", longCyrillic, true, stored19},
        {"long Latin name joins cut", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, "ABCDEFGHIJKLMNOPQRS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteClubFile({{"Anna", "x"}, {stored19, "x"}});
        Asked().clear();
        {
            DialogScript script;
            script.logIn(c.typed);
            if (c.known) {
                script.password("x");
            } else {
                Answers() = {AskAnswer::Yes, AskAnswer::Ok};
                script.password("x").password("x");
            }
            EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
        }
        ASSERT_NE(CurrentPlayer(), nullptr);
        EXPECT_EQ(PlayerNameBytes(*CurrentPlayer()), c.name);
        EXPECT_EQ(ClubCount(), c.known ? 2 : 3);
    }
}

// A name of nothing but spaces, or none at all, never joins: the dialog stays open without a
// question, as when the player declines. A member who has such a name in the file still logs in.
TEST_F(LoginDialogsTest, AnEmptyNameNeverJoins)
{
    for (const char* blank : {"", " ", "   "}) {
        SCOPED_TRACE("'" + std::string(blank) + "'");
        WriteClubFile({{"Anna", "x"}});
        Asked().clear();
        Answers() = {AskAnswer::Yes, AskAnswer::Ok};
        {
            DialogScript script; // no password dialog may open
            script.then([&](QDialog& d) {
                auto& club = dynamic_cast<TClubList&>(d);
                club.nameEdit()->setText(QString::fromLatin1(blank));
                club.okButton()->click();
                EXPECT_NE(club.result(), QDialog::Accepted);
                return int(QDialog::Rejected);
            });
            EXPECT_EQ(RunClubLogin(), QDialog::Rejected);
        }
        EXPECT_TRUE(Asked().empty());
        EXPECT_EQ(ClubCount(), 1);
        EXPECT_EQ(CurrentPlayer(), nullptr);
        UnloadClub();
        ASSERT_TRUE(LoadClub());
        EXPECT_EQ(ClubCount(), 1);
    }

    WriteClubFile({{"", "e"}, {"Anna", "x"}});
    {
        DialogScript script;
        script.logIn("").password("e");
        EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
    }
    EXPECT_EQ(CurrentPlayerIndex(), 0);
}

TEST_F(LoginDialogsTest, PasswordsAreCutToNineOnEveryTyping)
{
    WriteClubFile({});
    Answers() = {AskAnswer::Yes, AskAnswer::Ok};
    {
        DialogScript script;
        script.logIn("Long").password("123456789-first").password("123456789-second");
        EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
    }
    EXPECT_TRUE(PasswordMatches(ClubRecord(0), "123456789"));

    // Cyrillic letters are one byte each: nine of them fit, the rest is cut the same way.
    WriteClubFile({{"Cyr", cp("абвгдежзи")}});
    {
        DialogScript script;
        script.logIn("Cyr").password(QString::fromUtf8("абвгдежзийк"));
        EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
    }
    EXPECT_EQ(Asked().size(), 2u); // only the two joining questions of the first login
}

TEST_F(LoginDialogsTest, TextsThatCannotBeStoredAreRefusedAndTheDialogStaysOpen)
{
    WriteClubFile({{"Anna", ""}});
    const QString cjk = QString::fromUtf8("王");
    {
        DialogScript script;
        script.then([&](QDialog& d) {
            auto& club = dynamic_cast<TClubList&>(d);
            club.nameEdit()->setText(cjk);
            club.okButton()->click();
            EXPECT_NE(club.result(), QDialog::Accepted);
            EXPECT_EQ(club.nameEdit()->text(), cjk); // what was typed is kept for correcting
            club.nameEdit()->setText("Anna");
            club.okButton()->click();
            return club.result();
        });
        script.then([&](QDialog& d) {
            auto& pw = dynamic_cast<TPassword&>(d);
            pw.passwordEdit()->setText(cjk);
            pw.okButton()->click();
            EXPECT_NE(pw.result(), QDialog::Accepted);
            EXPECT_TRUE(EnteredPassword.isEmpty());
            pw.passwordEdit()->clear();
            pw.okButton()->click();
            return pw.result();
        });
        EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
    }
    ASSERT_EQ(Asked().size(), 2u);
    for (const AskRecord& r : Asked()) {
        EXPECT_EQ(r.caption, "Error");
        EXPECT_EQ(r.icon, AskIcon::Stop);
        EXPECT_TRUE(r.text.contains("cannot be stored")) << r.text.toStdString();
    }
    EXPECT_EQ(ClubCount(), 1);
    EXPECT_EQ(CurrentPlayerIndex(), 0);

    // The same refusal in Russian.
    RusInterface = 1;
    Asked().clear();
    TPassword pw;
    pw.passwordEdit()->setText(cjk);
    pw.okButton()->click();
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].caption, QString::fromUtf8("Ошибка"));
    EXPECT_TRUE(Asked()[0].text.contains(QString::fromUtf8("нельзя сохранить")));
}

TEST_F(LoginDialogsTest, MemberListShowsTheClubInOrderAndPicksNames)
{
    WriteClubFile({{"Zoe", "z"}, {cp("Борис"), "b"}, {"Adam", "a"}});
    TClubList club;
    QStringList shown;
    for (int i = 0; i < club.memberList()->count(); ++i)
        shown << club.memberList()->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"Zoe", QString::fromUtf8("Борис"), "Adam"}));

    club.memberList()->setCurrentRow(1);
    EXPECT_EQ(club.nameEdit()->text(), QString::fromUtf8("Борис"));

    // A double click picks and logs in at once.
    DialogScript script;
    script.password("a");
    QListWidgetItem* adam = club.memberList()->item(2);
    emit club.memberList()->itemDoubleClicked(adam);
    EXPECT_EQ(club.result(), QDialog::Accepted);
    EXPECT_EQ(CurrentPlayerIndex(), 2);

    // Members who joined meanwhile are listed on the next refresh, last.
    AppendPlayer("Eve", "");
    club.refresh();
    EXPECT_EQ(club.memberList()->count(), 4);
    EXPECT_EQ(club.memberList()->item(3)->text(), "Eve");
}

// A message box over the login dialog changes its activation twice; the player must find the
// help where he had scrolled it and his name still picked in the list.
TEST_F(LoginDialogsTest, ActivationKeepsTheHelpScrollAndThePickedMember)
{
    WriteClubFile({{"Zoe", "z"}, {"Adam", "a"}});
    TClubList club;
    club.show();
    QApplication::processEvents();
    QScrollBar* bar = club.helpPane()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the shipped help is longer than its pane";
    EXPECT_EQ(bar->value(), 0) << "the help is shown from its top";
    bar->setValue(bar->maximum() / 2);
    club.memberList()->setCurrentRow(1);

    club.refresh();
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum() / 2);
    EXPECT_EQ(club.memberList()->currentRow(), 1);
    EXPECT_EQ(club.nameEdit()->text(), "Adam");

    // A member who joined meanwhile is listed, and the picked one stays picked.
    AppendPlayer("Eve", "");
    club.refresh();
    ASSERT_EQ(club.memberList()->count(), 3);
    EXPECT_EQ(club.memberList()->item(2)->text(), "Eve");
    EXPECT_EQ(club.memberList()->currentItem()->text(), "Adam");

    // A help file changed meanwhile is shown anew.
    QDir().mkpath("help");
    QFile own("help/LoginEng.rtf");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(R"({\rtf1 Changed})");
    own.close();
    bar->setValue(bar->maximum());
    club.refresh();
    QApplication::processEvents();
    EXPECT_EQ(club.helpPane()->toPlainText(), "Changed");
    EXPECT_EQ(club.helpPane()->textCursor().position(), 0);
}

TEST_F(LoginDialogsTest, DialogTextsFollowTheLanguage)
{
    struct Texts {
        int rus;
        const char* caption;
        const char* label;
        const char* ok;
        const char* cancel;
        const char* pwLabel;
        const char* pwCancel;
        const char* helpWord;
    };
    const Texts cases[] = {
        {0, "Welcome to TablorClub", "Enter Your name", "OK", "Cancel", "Enter your password",
         "Cancel", "Joining the club"},
        {1, "Добро пожаловать в Tablor клуб!", "Укажите Ваше имя:", "Готово", "Отменить",
         "Введите пароль", "Отмена", "Вступление в клуб"},
    };
    for (const Texts& t : cases) {
        SCOPED_TRACE(t.rus);
        RusInterface = t.rus;
        TClubList club;
        EXPECT_EQ(club.windowTitle(), QString::fromUtf8(t.caption));
        EXPECT_EQ(club.nameLabel()->text(), QString::fromUtf8(t.label));
        EXPECT_EQ(club.okButton()->text(), QString::fromUtf8(t.ok));
        EXPECT_EQ(club.cancelButton()->text(), QString::fromUtf8(t.cancel));
        EXPECT_TRUE(club.helpPane()->toPlainText().contains(QString::fromUtf8(t.helpWord)));

        TPassword pw;
        EXPECT_EQ(pw.findChild<QLabel*>()->text(), QString::fromUtf8(t.pwLabel));
        EXPECT_EQ(pw.okButton()->text(), QString::fromUtf8(t.ok));
        EXPECT_EQ(pw.cancelButton()->text(), QString::fromUtf8(t.pwCancel));
        EXPECT_EQ(pw.passwordEdit()->echoMode(), QLineEdit::Password);

        TInputDlg in(nullptr, "Caption", "Prompt", 10);
        EXPECT_EQ(in.windowTitle(), "Caption");
        EXPECT_EQ(in.promptLabel()->text(), "Prompt");
        EXPECT_EQ(in.okButton()->text(), QString::fromUtf8(t.ok));
        EXPECT_EQ(in.cancelButton()->text(), QString::fromUtf8(t.pwCancel));
    }
}

TEST_F(LoginDialogsTest, HelpPaneReadsTheWorkingDirectoryFirstAndKeepsItsTextWithoutAFile)
{
    QDir().mkpath("help");
    QFile own("help/LoginEng.rtf");
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write(R"({\rtf1 Our {\b own} help})");
    own.close();
    TClubList club;
    EXPECT_EQ(club.helpPane()->toPlainText(), "Our own help");

    // Neither here nor in the data folder: the pane keeps what it showed.
    QFile::remove("help/LoginEng.rtf");
    SetDataDirectory(testing_support::WorkDir());
    club.refresh();
    EXPECT_EQ(club.helpPane()->toPlainText(), "Our own help");
}

TEST_F(LoginDialogsTest, InputDialogGivesBackAtMostBufferSizeLessOne)
{
    TInputDlg in(nullptr, "c", "p", 5);
    in.edit()->setText("abcdefgh");
    in.okButton()->click();
    EXPECT_EQ(in.result(), QDialog::Accepted);
    EXPECT_EQ(in.text(), "abcd");

    TInputDlg cancelled(nullptr, "c", "p", 50);
    cancelled.edit()->setText("typed");
    cancelled.cancelButton()->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_EQ(cancelled.text(), "");
}

TEST_F(LoginDialogsTest, UnreadableClubOffersRetryOrQuitAndNeverJoining)
{
    QDir().mkdir("ClubList.BIN"); // exists, cannot be read
    // Give up: the login dialog never opens (a dialog would fail the script).
    struct Language {
        int rus;
        const char* says;    // the file cannot be read
        const char* offers;  // try again or quit
    };
    const Language languages[] = {
        {0, "cannot be read", "Retry"},
        {1, "прочитать его не удается", "Повтор"},
    };
    for (const Language& lang : languages) {
        SCOPED_TRACE(lang.rus);
        RusInterface = lang.rus;
        Asked().clear();
        {
            DialogScript none;
            Answers() = {AskAnswer::Cancel};
            EXPECT_EQ(RunClubLogin(), QDialog::Rejected);
        }
        ASSERT_EQ(Asked().size(), 1u);
        EXPECT_EQ(Asked()[0].buttons, AskButtons::RetryCancel);
        EXPECT_TRUE(Asked()[0].text.contains("ClubList.BIN"));
        EXPECT_TRUE(Asked()[0].text.contains(QString::fromUtf8(lang.says)));
        EXPECT_TRUE(Asked()[0].text.contains(QString::fromUtf8(lang.offers)));
        EXPECT_FALSE(ClubLoaded());
    }
    RusInterface = 0;

    // Retry after the file was put right: the login goes on with the real club.
    Asked().clear();
    QDir().rmdir("ClubList.BIN");
    WriteClubFile({{"Anna", "a"}});
    QFile::rename("ClubList.BIN", "kept.bin");
    QDir().mkdir("ClubList.BIN");
    {
        DialogScript script;
        script.logIn("Anna").password("a");
        // The player puts the file right, then presses Retry.
        SetAnswerer([&](const AskRecord& r) {
            Asked().push_back(r);
            QDir().rmdir("ClubList.BIN");
            QFile::rename("kept.bin", "ClubList.BIN");
            return AskAnswer::Retry;
        });
        EXPECT_EQ(RunClubLogin(), QDialog::Accepted);
    }
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_EQ(CurrentPlayerIndex(), 0);

    // A login dialog that finds the club unreadable on OK asks again rather than joining.
    UnloadClub();
    QFile::rename("ClubList.BIN", "kept.bin");
    QDir().mkdir("ClubList.BIN");
    Asked().clear();
    SetAnswerer([&](const AskRecord& r) {
        Asked().push_back(r);
        return r.buttons == AskButtons::YesNo ? AskAnswer::Yes : AskAnswer::Cancel;
    });
    TClubList club;
    club.nameEdit()->setText("Newcomer");
    club.okButton()->click();
    EXPECT_EQ(club.result(), QDialog::Rejected);
    ASSERT_EQ(Asked().size(), 1u);
    EXPECT_EQ(Asked()[0].buttons, AskButtons::RetryCancel);
    EXPECT_EQ(ClubCount(), 0);
}

// The dialog goes without stand-in faces only when its own face shows every character a name
// can hold; otherwise a letter missing from the face would show as an empty box.
TEST_F(LoginDialogsTest, DialogFontShowsEveryCharacterANameCanHold)
{
    TClubList club;
    const QFont font = club.nameEdit()->font();
    EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
    if (!(font.styleStrategy() & QFont::NoFontMerging))
        return; // the face lacks something: the usual stand-ins fill in
    const QFontMetrics metrics(font);
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte == 0x7F || byte == 0x98 || byte == 0xAD)
            continue;
        const QChar c = FromCp1251(QByteArray(1, char(byte))).front();
        EXPECT_TRUE(metrics.inFont(c)) << byte;
    }
}

TEST_F(LoginDialogsTest, DialogUnitsScaleWithTheFont)
{
    QFont small(QStringLiteral("DejaVu Sans Mono"));
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(20);
    for (const QFont& font : {small, large}) {
        SCOPED_TRACE(font.pixelSize());
        const QRect r = DialogUnitsToPixels(font, QRect(4, 8, 40, 80));
        // Four units across are one character of a monospaced font; eight down are one line.
        const qreal charWidth = QFontMetricsF(font).horizontalAdvance('M');
        const int lineHeight = QFontMetrics(font).height();
        EXPECT_EQ(r.x(), qRound(charWidth));
        EXPECT_EQ(r.y(), lineHeight);
        EXPECT_EQ(r.width(), qRound(10 * charWidth));
        EXPECT_EQ(r.height(), 10 * lineHeight);
    }
    // A font twice as large gives a dialog about twice as large (text metrics are rounded to
    // whole pixels, so not exactly).
    const QRect a = DialogUnitsToPixels(small, QRect(0, 0, 336, 164));
    const QRect b = DialogUnitsToPixels(large, QRect(0, 0, 336, 164));
    EXPECT_NEAR(double(b.width()) / a.width(), 2.0, 0.15);
    EXPECT_NEAR(double(b.height()) / a.height(), 2.0, 0.25);
}

} // namespace
