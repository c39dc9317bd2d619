/*
 * Tests TCartoon, the dialog that sets the speed of card moves. It has a frames slider from 20 to
 * 300, shown as a tenth, and a pause slider from 20 to 200 ms, each with a text readout. OK stores
 * FrameCount and FrameDelay in the globals and the settings, and Cancel stores nothing. Each
 * OpenCartoon call opens a new non-modal dialog that is deleted after closing. AnimateCard then
 * moves cards with the stored values.
 */
#include "table/Cartoon.h"

#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

// Closed dialogs are deleted through posted DeferredDelete events. Sending those now lets the
// QPointers below turn null.
void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TEST(Cartoon, SlidersStartFromTheSettings)
{
    struct Case {
        int frameCount, frameDelay;
        int framesPosition, pausePosition;
        const char* framesShown;
        const char* pauseShown;
    };
    // The frames position is FrameCount × 10, kept within 20 to 300: 0 gives 20, shown as "2", and
    // 45 gives 450, kept at 300 and shown as "30". The delay is kept within 20 to 200, so 5
    // becomes 20 and 900 becomes 200.
    const Case cases[] = {
        {10, 20, 100, 20, "10", "20"}, // the template's "50" is replaced at once
        {7, 55, 70, 55, "7", "55"},
        {2, 200, 20, 200, "2", "200"},
        {30, 20, 300, 20, "30", "20"},
        {0, 5, 20, 20, "2", "20"},       // out of range in the file: the nearest end
        {45, 900, 300, 200, "30", "200"},
    };
    for (const Case& c : cases) {
        FrameCount = c.frameCount;
        FrameDelay = c.frameDelay;
        TCartoon dialog;
        EXPECT_EQ(dialog.framesSlider()->minimum(), 20);
        EXPECT_EQ(dialog.framesSlider()->maximum(), 300);
        EXPECT_EQ(dialog.pauseSlider()->minimum(), 20);
        EXPECT_EQ(dialog.pauseSlider()->maximum(), 200);
        EXPECT_EQ(dialog.framesSlider()->value(), c.framesPosition) << c.frameCount;
        EXPECT_EQ(dialog.pauseSlider()->value(), c.pausePosition) << c.frameDelay;
        EXPECT_EQ(dialog.framesReadout()->text(), c.framesShown);
        EXPECT_EQ(dialog.pauseReadout()->text(), c.pauseShown);
    }
}

TEST(Cartoon, ReadoutsFollowTheSliders)
{
    TCartoon dialog;
    // The readout is the position divided by ten, rounded down: 25 and 29 show "2", 30 shows "3".
    for (const auto& [position, shown] : {std::pair{25, "2"}, {29, "2"}, {30, "3"}, {300, "30"}}) {
        dialog.framesSlider()->setValue(position);
        EXPECT_EQ(dialog.framesReadout()->text(), shown) << position;
    }
    dialog.pauseSlider()->setValue(137);
    EXPECT_EQ(dialog.pauseReadout()->text(), "137");
}

TEST(Cartoon, OkWritesFrameCountAsATenthAndTheDelay)
{
    // Position 25 becomes FrameCount 2, and the settings hold it as the text "2".
    QPointer<TCartoon> dialog = OpenCartoon(nullptr);
    dialog->framesSlider()->setValue(25);
    dialog->pauseSlider()->setValue(130);
    dialog->okButton()->click();
    EXPECT_EQ(FrameCount, 2);
    EXPECT_EQ(FrameDelay, 130);
    EXPECT_EQ(ReadSettingText("FrameCount", "", 10), "2");
    EXPECT_EQ(ReadSettingText("FrameDelay", "", 10), "130");
    deleteClosed();
    EXPECT_TRUE(dialog.isNull());
}

TEST(Cartoon, CancelChangesNothing)
{
    FrameCount = 10;
    FrameDelay = 20;
    QPointer<TCartoon> dialog = OpenCartoon(nullptr);
    dialog->framesSlider()->setValue(250);
    dialog->pauseSlider()->setValue(150);
    dialog->cancelButton()->click();
    EXPECT_EQ(FrameCount, 10);
    EXPECT_EQ(FrameDelay, 20);
    // Both keys read back the -1 fallback, so neither was written.
    EXPECT_EQ(ReadSettingInt("FrameCount", -1), -1);
    EXPECT_EQ(ReadSettingInt("FrameDelay", -1), -1);
    deleteClosed();
    EXPECT_TRUE(dialog.isNull());
}

// Two commands give two separate windows. Neither is modal, and cancelling one deletes only that
// one.
TEST(Cartoon, EachCommandOpensAnotherWindowBesideTheTable)
{
    QWidget table;
    table.show();
    QPointer<TCartoon> first = OpenCartoon(&table);
    QPointer<TCartoon> second = OpenCartoon(&table);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_FALSE(first->isModal());
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    first->cancelButton()->click();
    deleteClosed();
    EXPECT_TRUE(first.isNull());
    EXPECT_FALSE(second.isNull());
}

TEST(Cartoon, NextSlideUsesTheNewSpeed)
{
    QWidget table;
    table.resize(400, 300);
    auto* card = new TCardWindow(&table, 0, 0, true, 0, 0);
    table.show();

    TCartoon* dialog = OpenCartoon(&table);
    // Position 40 means 4 frames and a pause of 70 ms.
    dialog->framesSlider()->setValue(40);
    dialog->pauseSlider()->setValue(70);
    dialog->okButton()->click();

    std::vector<int> xs;
    // Records the card's x at each Move event. It returns false so the move still reaches the
    // card.
    struct MoveRecorder : QObject {
        std::vector<int>* xs;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Move)
                xs->push_back(static_cast<QWidget*>(o)->x());
            return false;
        }
    } recorder;
    recorder.xs = &xs;
    card->installEventFilter(&recorder);
    const quint32 start = testing_support::Clock().tick;
    AnimateCard(0, 0, 80, 0, card);
    // Four frames of 20 pixels: the card shows at frames 1 and 2, pausing 70 ms after each.
    EXPECT_EQ(xs, (std::vector<int>{20, 40}));
    // The clock advanced by 140 ticks, two pauses of 70.
    EXPECT_EQ(testing_support::Clock().tick - start, 140u);
}

TEST(Cartoon, TextsOfBothLanguages)
{
    struct Case {
        int rus;
        const char* caption;
        const char* ok;
        const char* cancel;
        const char* frames;
        const char* pause;
    };
    // Both languages are checked. In each, the labels must also show the range ends 2, 30, 20 and
    // 200, and the English caption is compared with its trailing space.
    for (const Case& c :
         {Case{0, "Velocity of cards displacement ", "OK", "Cancel", "Amount of frames",
               "Pause between frames, msec"},
          Case{1, "Параметры автоперемещения карт", "Установить", "Закрыть", "Количество кадров",
               "Пауза между кадрами, мсек"}}) {
        RusInterface = c.rus;
        TCartoon dialog;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.okButton()->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8(c.cancel));
        QStringList labels;
        for (QLabel* l : dialog.findChildren<QLabel*>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.frames)));
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.pause)));
        for (const char* end : {"2", "30", "20", "200"})
            EXPECT_TRUE(labels.contains(end)) << end;
    }
}

} // namespace
