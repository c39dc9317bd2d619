// The move-to-empty-column question: its answers, Escape, the fresh answer at each question,
// its texts in both languages, focus and tab order.

#include "TestSupport.h"
#include "core/Settings.h"
#include "table/EmptyMove.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Plays the dialog as a player would: shows it and clicks the named button (or presses
// Escape when the name is empty).
ModalHandler Press(const char* button)
{
    // The button name is looked up as an object name among the dialog's children; a missing one
    // records a failure and returns Rejected so the modal call still ends.
    return [button](QDialog& dialog) -> int {
        dialog.show();
        if (button[0] == '\0') {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
            if (!b) {
                ADD_FAILURE() << "no button " << button;
                return QDialog::Rejected;
            }
            QTest::mouseClick(b, Qt::LeftButton);
        }
        // Every answer, Escape included, must close the dialog before its result is read.
        EXPECT_FALSE(dialog.isVisible()) << "the dialog stays open after " << button;
        return dialog.result();
    };
}

struct AnswerCase {
    const char* button;
    EmptyMoveAnswer answer;
};

TEST(EmptyMove, EachButtonAnswersAndEscapeCountsAsCancel)
{
    // Escape gives the same answer as the Cancel button.
    const AnswerCase cases[] = {
        {"moveColumn", EmptyMoveColumn},
        {"moveSingleCard", EmptyMoveSingleCard},
        {"cancel", EmptyMoveCancel},
        {"", EmptyMoveCancel}, // Escape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button[0] ? c.button : "Escape");
        SetModalHandler(Press(c.button));
        EXPECT_EQ(TEmptyMove::AskEmptyMove(nullptr), c.answer);
    }
}

TEST(EmptyMove, EveryQuestionStartsFromCancel)
{
    // An earlier "Move single card" must not leak into a question dismissed with Escape.
    SetModalHandler(Press("moveSingleCard"));
    // ASSERT stops the test here if the first answer is wrong, since the second check would then
    // prove nothing.
    ASSERT_EQ(TEmptyMove::AskEmptyMove(nullptr), EmptyMoveSingleCard);
    SetModalHandler(Press(""));
    EXPECT_EQ(TEmptyMove::AskEmptyMove(nullptr), EmptyMoveCancel);
}

struct LanguageCase {
    int rus;
    const char* caption;
    const char* column;
    const char* single;
    const char* cancel;
};

TEST(EmptyMove, TextsFollowTheInterfaceLanguageAndFitTheirButtons)
{
    const LanguageCase cases[] = {
        {0, "Move to Empty Colum...", "Move column", "Move single card", "Cancel"},
        {1, "Перенос на пустое место", "Переместить стопку", "Переместить карту", "Отмена"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rus);
        // RusInterface is set before the dialog is built, so construction and show both see the
        // same language.
        RusInterface = c.rus;
        TEmptyMove dialog(nullptr);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.moveColumnButton()->text(), QString::fromUtf8(c.column));
        EXPECT_EQ(dialog.moveSingleButton()->text(), QString::fromUtf8(c.single));
        EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8(c.cancel));
        for (QPushButton* b :
             {dialog.moveColumnButton(), dialog.moveSingleButton(), dialog.cancelButton()}) {
            // A button narrower than its size hint would clip its text, which matters most for the
            // longer Russian labels.
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            EXPECT_TRUE(dialog.rect().contains(b->geometry())) << b->text().toStdString();
        }
        // Top to bottom in the order of the question, without overlapping.
        EXPECT_LE(dialog.moveColumnButton()->geometry().bottom(),
                  dialog.moveSingleButton()->geometry().top());
        EXPECT_LE(dialog.moveSingleButton()->geometry().bottom(),
                  dialog.cancelButton()->geometry().top());
        // Closes the dialog so no visible window carries over into the next pass.
        dialog.reject();
    }
}

TEST(EmptyMove, LanguageSwitchedBeforeTheDialogShowsIsHonoured)
{
    TEmptyMove dialog(nullptr);
    // The language changes after construction but before show, so the texts are expected to be
    // chosen at show time.
    RusInterface = 1;
    dialog.show();
    EXPECT_EQ(dialog.moveColumnButton()->text(), QString::fromUtf8("Переместить стопку"));
    dialog.reject();
}

TEST(EmptyMove, MoveColumnHasTheFocusAndTabWalksTheButtonsInOrder)
{
    TEmptyMove dialog(nullptr);
    dialog.show();
    // The dialog must be the active window and events must run before focusWidget reports the
    // focused button.
    QApplication::setActiveWindow(&dialog);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialog.focusWidget(), dialog.moveColumnButton());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), dialog.moveSingleButton());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), dialog.cancelButton());
    // The third Tab wraps back to the first button, so the order is a cycle of three.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), dialog.moveColumnButton());
    // Enter answers the focused button.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    // The dialog's result equals the answer enum value, here EmptyMoveSingleCard after Enter on
    // the second button.
    EXPECT_EQ(dialog.result(), EmptyMoveSingleCard);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(EmptyMove, HasNoCloseBoxOrSystemMenuAndIsModal)
{
    TEmptyMove dialog(nullptr);
    const Qt::WindowFlags flags = dialog.windowFlags();
    // With no close box and no system menu the question can only be answered by its buttons or by
    // Escape.
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(dialog.isModal());
}

} // namespace
