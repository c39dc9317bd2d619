// The club's dialogs and windows from the keyboard alone: where the focus opens, where Tab and
// the arrows take it, what Enter and Escape do.

#include "KeyboardPlay.h"
#include "LoginTestScript.h"
#include "TestSupport.h"
#include "club/BigBest.h"
#include "club/BigStat.h"
#include "club/Club.h"
#include "club/CurScore.h"
#include "club/DynGraph.h"
#include "club/GraphControl.h"
#include "club/LoginDialogs.h"
#include "club/StatPages.h"
#include "club/StatTabRows.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace keyboard_play;

namespace {

const Key Tab{Qt::Key_Tab};
const Key BackTab{Qt::Key_Tab, Qt::ShiftModifier};
const Key Left{Qt::Key_Left}, Right{Qt::Key_Right}, Down{Qt::Key_Down};
const Key PageDown{Qt::Key_PageDown};
const Key Enter{Qt::Key_Return}, Escape{Qt::Key_Escape};

// Writes a club file with two members, Zoe with password "z" and Adam with "a", then opens the
// login list on it. The modal handler below answers the password question with "a", which is why
// the cases that log in expect player index 1 afterwards.
QDialog* Login()
{
    WriteClubFile({{"Zoe", "z"}, {"Adam", "a"}});
    return new TClubList;
}

// Unloads the club first, so each case gets a single player, Alice, with an empty byte array as
// her data. It makes her the current player and opens her statistics on the given game kind.
// Nothing from an earlier case can change which tabs or figures exist.
QDialog* Statistics(int gameKind)
{
    UnloadClub();
    AppendPlayer("Alice", QByteArray());
    SetCurrentPlayer(0);
    return new TBigStat(CurrentPlayer(), gameKind);
}

// Like Statistics, but the glory hall is built without a current player. Only Alice is appended,
// so the dialog sees a one-member club.
QDialog* GloryHall()
{
    UnloadClub();
    AppendPlayer("Alice", QByteArray());
    return new TBigBest;
}

// The statistics window's current page.
TMainStat* Page(TBigStat& d) { return d.page(d.currentTab()); }

// Each case lists, in order, a name, a factory for a fresh dialog, the widget the focus should
// open on, the keys to play, how the dialog should end, the widget that should hold the focus
// afterwards (nullptr once it has closed), and an optional check on the dialog.
TEST(ClubDialogKeys, EveryDialogWorksFromTheKeyboard)
{
    // The accessors are lambdas taking the concrete dialog type. They fetch the widget from
    // whichever instance the factory has just made, instead of holding a pointer to one dialog.
    const auto password = On<TPassword>([](TPassword& d) { return d.passwordEdit(); });
    const auto passwordOk = On<TPassword>([](TPassword& d) { return d.okButton(); });
    const auto passwordCancel = On<TPassword>([](TPassword& d) { return d.cancelButton(); });
    const auto input = On<TInputDlg>([](TInputDlg& d) { return d.edit(); });
    const auto name = On<TClubList>([](TClubList& d) { return d.nameEdit(); });
    const auto members = On<TClubList>([](TClubList& d) { return d.memberList(); });
    const auto loginOk = On<TClubList>([](TClubList& d) { return d.okButton(); });
    const auto loginCancel = On<TClubList>([](TClubList& d) { return d.cancelButton(); });
    const auto help = On<TClubList>([](TClubList& d) { return d.helpPane(); });
    const auto scoreOk = On<TCurScore>([](TCurScore& d) { return d.okButton(); });
    // Takes the tab index because different cases start on, or return to, different tab buttons.
    // Each call builds a new accessor with the index captured by value.
    auto statTab = [](int tab) {
        return On<TBigStat>([tab](TBigStat& d) { return d.tabs()->tabButton(tab); });
    };
    // Page(d) is evaluated only when the accessor runs. After Right has changed the tab, it
    // therefore reads the tabs of the newly current page, not of the page the dialog opened on.
    const auto pageTabs =
        On<TBigStat>([](TBigStat& d) { return Page(d)->tabs()->tabBar(); });
    const auto gamesBox =
        On<TBigStat>([](TBigStat& d) { return Page(d)->figures()->gamesBox(); });
    const auto averageBox =
        On<TBigStat>([](TBigStat& d) { return Page(d)->figures()->averageBox(); });
    const auto graph = On<TBigStat>([](TBigStat& d) { return Page(d)->results()->graph(); });
    const auto statOk = On<TBigStat>([](TBigStat& d) { return d.okButton(); });
    auto hallTab = [](int tab) {
        return On<TBigBest>([tab](TBigBest& d) { return d.tabs()->tabButton(tab); });
    };
    const auto hallOk = On<TBigBest>([](TBigBest& d) { return d.okButton(); });
    // Factories rather than shared dialogs: every case starts on a new window, so text typed in
    // one case is never seen by the next.
    const auto newPassword = [] { return new TPassword; };
    const auto newInput = [] { return new TInputDlg(nullptr, "Rename", "New name", 20); };
    // A zeroed score array of GameCount entries with only index 2 set to 52.
    const auto newScore = [] {
        std::array<int, GameCount> scores{};
        scores[2] = 52;
        return new TCurScore(scores);
    };

    // The statistics cases count Tab presses from tab button 2. One press reaches the page's inner
    // tabs, two the games box, six the OK button, and a seventh wraps round to the tab button.
    // Going backwards, two Shift+Tabs land on the average box.
    const KeyCase cases[] = {
        {"password: typed, Enter confirms it", newPassword, password, {Typed("secret"), Enter},
         Ends::Accepted, nullptr, [](QDialog&) { EXPECT_EQ(EnteredPassword, "secret"); }},
        {"password: Escape cancels", newPassword, password, {Typed("x"), Escape}, Ends::Rejected,
         nullptr, [](QDialog&) { EXPECT_EQ(EnteredPassword, ""); }},
        {"password: Tab goes to OK", newPassword, password, {Tab}, Ends::Open, passwordOk},
        {"password: then to Cancel", newPassword, password, {Tab, Tab}, Ends::Open,
         passwordCancel},
        {"input: typed, Enter gives it back", newInput, input, {Typed("Bob"), Enter},
         Ends::Accepted, nullptr,
         [](QDialog& d) { EXPECT_EQ(static_cast<TInputDlg&>(d).text(), "Bob"); }},
        {"input: Escape", newInput, input, {Typed("Bob"), Escape}, Ends::Rejected},

        {"login: Tab goes to the members, an arrow picks one", Login, name, {Tab, Down},
         Ends::Open, members,
         [](QDialog& d) { EXPECT_EQ(static_cast<TClubList&>(d).nameEdit()->text(), "Adam"); }},
        {"login: a member picked in the list logs in with Enter", Login, name,
         {Tab, Down, Enter}, Ends::Accepted, nullptr,
         [](QDialog&) { EXPECT_EQ(CurrentPlayerIndex(), 1); }},
        {"login: then OK", Login, name, {Tab, Tab}, Ends::Open, loginOk},
        {"login: then Cancel", Login, name, {Tab, Tab, Tab}, Ends::Open, loginCancel},
        {"login: then the help", Login, name, {Tab, Tab, Tab, Tab}, Ends::Open, help},
        {"login: Page Down reads the help on", Login, name, {BackTab, PageDown}, Ends::Open, help,
         [](QDialog& d) {
             // A scroll bar value above 0 shows that Page Down moved the help away from its top.
             // Shift+Tab from the name field wraps round to the help pane first.
             EXPECT_GT(static_cast<TClubList&>(d).helpPane()->verticalScrollBar()->value(), 0);
         }},
        {"login: Enter in the help is still OK", Login, name, {Typed("Adam"), BackTab, Enter},
         Ends::Accepted, nullptr, [](QDialog&) { EXPECT_EQ(CurrentPlayerIndex(), 1); }},
        {"login: Escape", Login, name, {Escape}, Ends::Rejected},

        {"tour score: opens on OK, Enter closes", newScore, scoreOk, {Enter}, Ends::Accepted},
        {"tour score: Escape closes", newScore, scoreOk, {Escape}, Ends::Rejected},

        {"statistics: Tab goes into the tab's page", [] { return Statistics(2); }, statTab(2),
         {Tab}, Ends::Open, pageTabs},
        {"statistics: through its figures", [] { return Statistics(2); }, statTab(2), {Tab, Tab},
         Ends::Open, gamesBox},
        {"statistics: on to OK", [] { return Statistics(2); }, statTab(2),
         {Tab, Tab, Tab, Tab, Tab, Tab}, Ends::Open, statOk},
        {"statistics: and back to the tab", [] { return Statistics(2); }, statTab(2),
         {Tab, Tab, Tab, Tab, Tab, Tab, Tab}, Ends::Open, statTab(2)},
        {"statistics: Shift+Tab goes the other way", [] { return Statistics(2); }, statTab(2),
         {BackTab, BackTab}, Ends::Open, averageBox},
        {"statistics: another tab, then into its page", [] { return Statistics(2); }, statTab(2),
         {Right, Tab}, Ends::Open, pageTabs,
         [](QDialog& d) { EXPECT_EQ(static_cast<TBigStat&>(d).currentTab(), 3); }},
        {"statistics: the graph of results is reached by keys", [] { return Statistics(0); },
         statTab(0), {Tab, Right, Tab}, Ends::Open, graph},
        {"statistics: Enter closes", [] { return Statistics(0); }, statTab(0), {Enter},
         Ends::Rejected},
        {"statistics: Escape closes", [] { return Statistics(0); }, statTab(0), {Tab, Escape},
         Ends::Rejected},

        {"glory hall: opens on its first tab, Tab goes to OK", GloryHall, hallTab(0), {Tab},
         Ends::Open, hallOk},
        {"glory hall: and back", GloryHall, hallTab(0), {Tab, Tab}, Ends::Open, hallTab(0)},
        {"glory hall: the arrows change the tab", GloryHall, hallTab(0), {Right, Down}, Ends::Open,
         hallTab(6)},
        {"glory hall: Escape closes", GloryHall, hallTab(0), {Escape}, Ends::Rejected},
    };
    // The logins that reach the password question give Adam's.
    SetModalHandler([](QDialog& d) {
        // Every modal dialog opened during the cases comes through here. Only the password
        // question is expected; anything else is recorded as a failure and rejected, so play goes
        // on instead of waiting for input.
        auto* password = dynamic_cast<TPassword*>(&d);
        if (!password) {
            ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
            return int(QDialog::Rejected);
        }
        // Enters "a", the password Login wrote for Adam, and clicks OK. The dialog's own result is
        // returned, so the caller sees it accepted.
        password->passwordEdit()->setText("a");
        password->okButton()->click();
        return password->result();
    });
    // The club is unloaded after every case, so the next factory starts from its own club file or
    // players.
    for (const KeyCase& c : cases) {
        Play(c);
        UnloadClub();
    }
}

// The graph shows where the keyboard is once the keys are used, and a click alone changes
// nothing of its picture.
TEST(ClubDialogKeys, TheGraphShowsTheKeyboardFocus)
{
    UnloadClub();
    AppendPlayer("Alice", QByteArray());
    SetCurrentPlayer(0);
    TBigStat dialog(CurrentPlayer(), 0);
    Open(dialog);
    // The results graph sits on inner tab 1 of page 0; the keyboard case reaches it the same way,
    // with Tab, Right, Tab.
    dialog.page(0)->tabs()->setCurrentIndex(1);
    TGraphControl* graph = dialog.page(0)->results()->graph();
    // The picture with no focus at all, used as the reference for every comparison below.
    const QImage plain = graph->grab().toImage();

    // A mouse click does give the graph focus, but the picture must stay exactly as before. The
    // mark is meant for keyboard focus only.
    QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_TRUE(graph->hasFocus());
    EXPECT_EQ(graph->grab().toImage(), plain);

    // Shift+Tab leaves the graph and Tab comes back to it, so this time the focus arrives from the
    // keyboard.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(graph->hasFocus());
    const QImage marked = graph->grab().toImage();
    EXPECT_NE(marked, plain);
    // A dotted line just inside the border.
    auto blackOnTheLeft = [](const QImage& image) {
        // Counts black pixels in column 2 over the middle half of the rows. At 200 pixels high
        // that samples rows 50 to 149.
        int black = 0;
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
            black += image.pixelColor(2, y) == QColor(Qt::black) ? 1 : 0;
        return black;
    };
    EXPECT_EQ(blackOnTheLeft(plain), 0);
    // A dotted line blacks out only part of the column. More than an eighth of the height is asked
    // for, e.g. over 25 of the 100 rows sampled at height 200.
    EXPECT_GT(blackOnTheLeft(marked), graph->height() / 8);
    Press(Qt::Key_Tab);
    EXPECT_EQ(graph->grab().toImage(), plain) << "the mark leaves with the focus";
    UnloadClub();
}

} // namespace
