// The program's message boxes from the keyboard: Enter takes the first button, Escape the one
// that declines, in both languages (the Russian ones rename Qt's buttons).

#include "TestSupport.h"
#include "core/Ask.h"
#include "core/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(AskKeys, EnterAndEscapeAnswerEveryKindOfQuestion)
{
    SetAnswerer({}); // the real message boxes
    struct Case {
        AskButtons buttons;
        Qt::Key key;
        AskAnswer answer;
    };
    const Case cases[] = {
        {AskButtons::Ok, Qt::Key_Return, AskAnswer::Ok},
        {AskButtons::Ok, Qt::Key_Escape, AskAnswer::Ok},
        {AskButtons::YesNo, Qt::Key_Return, AskAnswer::Yes},
        {AskButtons::YesNo, Qt::Key_Escape, AskAnswer::No},
        {AskButtons::OkCancel, Qt::Key_Return, AskAnswer::Ok},
        {AskButtons::OkCancel, Qt::Key_Escape, AskAnswer::Cancel},
        {AskButtons::RetryCancel, Qt::Key_Return, AskAnswer::Retry},
        {AskButtons::RetryCancel, Qt::Key_Escape, AskAnswer::Cancel},
    };
    for (int rus : {0, 1}) {
        RusInterface = rus;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "buttons " << int(c.buttons) << ", key " << c.key
                                            << ", Russian " << rus);
            QTimer::singleShot(0, [key = c.key] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(box, nullptr);
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, key);
                // A key that failed to answer must not leave the test waiting.
                QTimer::singleShot(0, [box = QPointer<QWidget>(box)] {
                    if (box && box->isVisible()) {
                        ADD_FAILURE() << "the key left the message box open";
                        static_cast<QDialog*>(box.data())->done(-1);
                    }
                });
            });
            EXPECT_EQ(Ask("Sure?", "Question", c.buttons, AskIcon::Question), c.answer);
        }
    }
}

} // namespace
