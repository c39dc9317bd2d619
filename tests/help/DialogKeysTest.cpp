// The rules viewer and the about box from the keyboard alone: the rules are read on with the
// keys, and both close with Enter and Escape.

#include "KeyboardPlay.h"
#include "TestSupport.h"
#include "help/AboutWindow.h"
#include "help/TablorHelp.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QImage>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace keyboard_play;

namespace {

const Key Tab{Qt::Key_Tab};
const Key Down{Qt::Key_Down}, Right{Qt::Key_Right}, PageDown{Qt::Key_PageDown}, End{Qt::Key_End};
const Key Space{Qt::Key_Space}, Enter{Qt::Key_Return}, Escape{Qt::Key_Escape};

// A rule text far longer than the viewer.
QDialog* Rules()
{
    // Written relative to the working directory; 200 lines give Page Down and End somewhere to go.
    QDir().mkpath("HELP");
    QFile file("HELP/LONG.ENG");
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 200; ++i)
        file.write(QByteArray("Rule line ") + QByteArray::number(i) + "\n");
    file.close();
    return new TTablorHelp(nullptr, "Rules", ".\\HELP\\LONG.ENG");
}

QDialog* About()
{
    // Static, so the state outlives every about box built here, since each window works on the
    // state it is given.
    static AboutState state;
    return new TAboutWindow(nullptr, state);
}

int RulesScrolled(QDialog& d)
{
    // Here the scroll bar's value counts lines: two Down presses give 2.
    return static_cast<TTablorHelp&>(d).list()->verticalScrollBar()->value();
}

TEST(HelpDialogKeys, RulesAndAboutWorkFromTheKeyboard)
{
    // Each selector returns the widget that should hold the focus; for the about box, nothing
    // expects it.
    const auto text = On<TTablorHelp>([](TTablorHelp& d) { return d.list(); });
    const auto ok = On<TTablorHelp>([](TTablorHelp& d) { return d.okButton(); });
    const auto nothing = [](QDialog&) -> QWidget* { return nullptr; };

    // Each case gives a name, the dialog factory, the focus on opening, the keys, how the dialog
    // must end, the focus afterwards, and an optional check on a dialog left open.
    const KeyCase cases[] = {
        {"rules: Page Down reads on", Rules, text, {PageDown}, Ends::Open, text,
         [](QDialog& d) { EXPECT_GT(RulesScrolled(d), 0); }},
        {"rules: End goes to the last line", Rules, text, {End}, Ends::Open, text,
         [](QDialog& d) {
             auto* bar = static_cast<TTablorHelp&>(d).list()->verticalScrollBar();
             EXPECT_EQ(bar->value(), bar->maximum());
         }},
        {"rules: Tab goes to OK", Rules, text, {Tab}, Ends::Open, ok},
        {"rules: and back to the text", Rules, text, {Tab, Tab}, Ends::Open, text},
        {"rules: the arrows scroll at once", Rules, text, {Down, Down, Right}, Ends::Open, text,
         [](QDialog& d) {
             auto* list = static_cast<TTablorHelp&>(d).list();
             // Right does not scroll any further; only the two Down presses move the text.
             EXPECT_EQ(RulesScrolled(d), 2);
             EXPECT_EQ(list->currentRow(), 2) << "the top line shows the focus";
         }},
        {"rules: Enter closes", Rules, text, {Down, Enter}, Ends::Accepted},
        {"rules: Escape closes", Rules, text, {PageDown, Escape}, Ends::Rejected},
        {"about: Enter closes as a click does", About, nothing, {Enter}, Ends::Accepted},
        {"about: so does Space", About, nothing, {Space}, Ends::Accepted},
        {"about: Escape closes", About, nothing, {Escape}, Ends::Rejected},
        {"about: other keys do nothing", About, nothing, {Tab, Down}, Ends::Open},
    };
    for (const KeyCase& c : cases)
        Play(c);
}

// A reader with the mouse sees the text as ever, also when he clicks a line; once the keys are
// used, the top line shows where the keyboard is.
TEST(HelpDialogKeys, TheRulesShowTheKeyboardMarkOnceTheKeysAreUsed)
{
    // The unique_ptr owns the dialog, which Rules() returns with no parent.
    std::unique_ptr<QDialog> dialog(Rules());
    auto& viewer = static_cast<TTablorHelp&>(*dialog);
    Open(viewer);
    QListWidget* list = viewer.list();
    ASSERT_TRUE(list->hasFocus());
    const QImage opened = list->grab().toImage();
    // A mouse click on a line must leave the picture unchanged.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(20, 40));
    EXPECT_EQ(list->grab().toImage(), opened);

    // Down then Up returns to the starting position, so any difference in the picture is the
    // keyboard mark itself.
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    EXPECT_NE(list->grab().toImage(), opened) << "the top line is marked";
    // Tab moves the focus to OK, and the picture returns to how it first looked.
    Press(Qt::Key_Tab);
    EXPECT_EQ(list->grab().toImage(), opened) << "the mark leaves with the focus";
}

} // namespace
