/*
 * Tests for TConfig, the back-picture dialog. It lays ten backs, pictures 52 to 61, in two rows of
 * five on green felt. A mouse event on a back chooses it and another on the same back unchooses
 * it. OK writes the choice into BackPicture and the "BackPicture" setting. Each test drives the
 * shown dialog with QTest clicks, then reads the card windows, the sounds and prompts that
 * testing_support records, and the globals. The last test runs the dialog through ShowConfig with
 * a modal handler that plays the user's part.
 */
#include "table/Config.h"
#include "table/CardArt.h"

#include "CardOnTable.h"
#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"
#include "table/GameState.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void click(TCardWindow* card, Qt::MouseButton button = Qt::LeftButton)
{
    // The point (30, 40) lies inside a back, as the highlight tests show, so the event reaches the
    // card window and not the dialog behind it.
    QTest::mouseClick(card, button, {}, QPoint(30, 40));
}

std::vector<int> highlightedCards(const TConfig& dialog)
{
    // Indexes of the ten backs whose highlighted flag is set, in order; empty when nothing is
    // chosen.
    std::vector<int> on;
    for (int i = 0; i < 10; ++i)
        if (dialog.card(i)->highlighted)
            on.push_back(i);
    return on;
}

TEST(Config, TenBacksInTwoRows)
{
    // A current back is set before the dialog is built, so the test can show it is not
    // preselected.
    BackPicture = 4;
    TConfig dialog;
    dialog.show();
    for (int i = 0; i < 10; ++i) {
        const TCardWindow* card = dialog.card(i);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->parentWidget(), &dialog);
        EXPECT_EQ(card->pictureId, 52 + i);
        EXPECT_EQ(card->posCode, i);
        EXPECT_TRUE(card->faceUp);
        // Worked position: back 7 sits at x = 10 + 75 * (7 % 5) = 160, y = 110, the second row.
        EXPECT_EQ(card->pos(), QPoint(10 + 75 * (i % 5), i < 5 ? 10 : 110)) << i;
        EXPECT_TRUE(card->isVisible());
        EXPECT_TRUE(dialog.rect().contains(card->geometry())) << i;
    }
    // The OK button must not cover back 9, the bottom-right one.
    EXPECT_FALSE(dialog.okButton()->geometry().intersects(dialog.card(9)->geometry()));
    EXPECT_EQ(dialog.selected(), -1) << "the current back is not chosen beforehand";
    EXPECT_TRUE(highlightedCards(dialog).empty());
}

// The backs lie on felt: around every card, and in its rounded corners, the dialog shows the
// table's green, not green specks on grey; the buttons stay off the felt.
TEST(Config, BacksLieOnTheFelt)
{
    TConfig dialog;
    dialog.show();
    // Converted to RGB32 so each pixel compares directly with the plain rgb value of TableGreen.
    const QImage shown = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb green = TableGreen().rgb();
    for (int i = 0; i < 10; ++i) {
        const QRect card = dialog.card(i)->geometry();
        // The felt reaches at least 3 pixels past every side of each back.
        EXPECT_TRUE(ConfigFeltRect().contains(card.adjusted(-3, -3, 3, 3))) << i;
        // The four corners of each card rect, plus points 3 pixels outside it, must all show felt
        // green.
        for (const QPoint p : {card.topLeft(), card.topRight(), card.bottomLeft(),
                               card.bottomRight(), card.topLeft() - QPoint(3, 3),
                               card.bottomRight() + QPoint(3, 3)})
            EXPECT_EQ(shown.pixel(p), green) << "card " << i << " at " << p.x() << "," << p.y();
    }
    EXPECT_FALSE(ConfigFeltRect().intersects(dialog.okButton()->geometry()));
    EXPECT_FALSE(ConfigFeltRect().intersects(dialog.cancelButton()->geometry()));
    // A point 2 pixels inside the dialog's bottom-left corner lies off the felt.
    EXPECT_NE(shown.pixel(dialog.rect().bottomLeft() + QPoint(2, -2)), green);
}

TEST(Config, ClicksSelectAndUnselectOneCard)
{
    TConfig dialog;
    dialog.show();
    using Sounds = QStringList;

    click(dialog.card(3));
    EXPECT_EQ(dialog.selected(), 3);
    EXPECT_EQ(highlightedCards(dialog), std::vector<int>{3});
    // Recorded sounds accumulate through the test, as the two-entry list below shows.
    EXPECT_EQ(testing_support::Sounds(), Sounds{"select.wav"});

    // While a back is chosen, a click on another back changes nothing and plays no sound.
    click(dialog.card(7));
    EXPECT_EQ(dialog.selected(), 3) << "a second card is ignored";
    EXPECT_EQ(highlightedCards(dialog), std::vector<int>{3});
    EXPECT_EQ(testing_support::Sounds(), Sounds{"select.wav"});

    click(dialog.card(3));
    EXPECT_EQ(dialog.selected(), -1);
    EXPECT_TRUE(highlightedCards(dialog).empty());
    EXPECT_EQ(testing_support::Sounds(), (Sounds{"select.wav", "unselect.wav"}));

    click(dialog.card(8), Qt::RightButton);
    EXPECT_EQ(dialog.selected(), 8) << "any mouse event chooses";
    EXPECT_EQ(highlightedCards(dialog), std::vector<int>{8});
}

TEST(Config, HighlightedBackIsDrawnInverted)
{
    TConfig dialog;
    dialog.show();
    click(dialog.card(2));
    // Back 2 shows picture 54 (52 + 2), so its grab is compared with that picture undrawn.
    const QImage shown = dialog.card(2)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = CardPicture(54, true).toImage().convertToFormat(QImage::Format_RGB32);
    const QColor a = shown.pixelColor(35, 48);
    const QColor b = plain.pixelColor(35, 48);
    // The highlight inverts the colour: each checked channel is 255 minus the plain one. Blue is
    // not checked.
    EXPECT_EQ(a.red(), 255 - b.red());
    EXPECT_EQ(a.green(), 255 - b.green());
}

TEST(Config, OkWithoutChoiceAsksAndStaysOpen)
{
    BackPicture = 4;
    TConfig dialog;
    dialog.show();
    dialog.okButton()->click();
    ASSERT_EQ(testing_support::Asked().size(), 1u);
    const AskRecord& asked = testing_support::Asked().front();
    EXPECT_EQ(asked.text, "Select card.");
    EXPECT_EQ(asked.caption, "Card not selected!");
    EXPECT_EQ(asked.buttons, AskButtons::Ok);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(BackPicture, 4);
    // A default of -1 coming back shows that nothing was written.
    EXPECT_EQ(ReadSettingInt("BackPicture", -1), -1);
}

TEST(Config, OkWithChoiceWritesTheBackAndRepaintsFaceDownCards)
{
    CardOnTable table(20, false);
    ASSERT_TRUE(table.show());
    TCardWindow* faceDown = table.card();

    BackPicture = 4;
    TConfig dialog;
    dialog.show();
    click(dialog.card(6));
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(BackPicture, 6);
    // The setting holds the number as text, here "6".
    EXPECT_EQ(ReadSettingText("BackPicture", "", 10), "6");
    // Lets queued repaints run before the table's paints are counted.
    QCoreApplication::processEvents();
    EXPECT_GT(table.paints(), 0);
    // With back 6 chosen, the card on the table is drawn exactly as built-in picture 58, that is
    // 52 + 6.
    EXPECT_EQ(faceDown->grab().toImage().convertToFormat(QImage::Format_RGB32),
              BuiltInPicture(58).toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Config, CancelChangesNothing)
{
    BackPicture = 4;
    TConfig dialog;
    dialog.show();
    click(dialog.card(1));
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(BackPicture, 4);
    EXPECT_EQ(ReadSettingInt("BackPicture", -1), -1);
}

TEST(Config, TextsOfBothLanguages)
{
    struct Case {
        int rus;
        const char* caption;
        const char* ok;
        const char* cancel;
    };
    for (const Case& c : {Case{0, "Select back picture", "OK", "Cancel"},
                          Case{1, "Выберите рубашку карт", "Установить", "Отменить"}}) {
        // RusInterface is set before each dialog is built; the texts are checked without showing
        // it.
        RusInterface = c.rus;
        TConfig dialog;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(dialog.okButton()->text(), QString::fromUtf8(c.ok));
        EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8(c.cancel));
        EXPECT_TRUE(dialog.okButton()->isDefault());
    }
}

TEST(Config, RunsThroughTheModalSeam)
{
    bool ran = false;
    // The handler stands in for the modal run. It picks back 9, presses OK and returns the
    // dialog's result.
    SetModalHandler([&](QDialog& d) {
        auto* config = qobject_cast<TConfig*>(&d);
        ran = config != nullptr;
        if (config) {
            click(config->card(9));
            config->okButton()->click();
        }
        return d.result();
    });
    ShowConfig(nullptr);
    EXPECT_TRUE(ran);
    EXPECT_EQ(BackPicture, 9);
}

} // namespace
