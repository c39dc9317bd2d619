// The card choice dialog: where it lays the cards, choosing and unchoosing with real clicks,
// confirming without a choice, every way of cancelling, look-only mode and both languages.

#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardWindow.h"
#include "table/DrawCard.h"
#include "table/GameState.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Builds n distinct card ids counting up from 20, so card i shows picture 20 + i; Cards(3) gives
// 20, 21, 22 and Cards(0) gives an empty deal.
std::vector<int> Cards(int n)
{
    std::vector<int> cards(n);
    std::iota(cards.begin(), cards.end(), 20);
    return cards;
}

// Sends a real left click to the i-th card window; at() throws on a bad index instead of reading
// past the end.
void ClickCard(TDrawCard& dialog, int i)
{
    QTest::mouseClick(dialog.cardWindows().at(i), Qt::LeftButton);
}

// Collects each card window's highlight flag in dialog order, so one comparison checks which cards
// are lit.
std::vector<bool> Highlights(const TDrawCard& dialog)
{
    std::vector<bool> on;
    for (const TCardWindow* w : dialog.cardWindows())
        on.push_back(w->highlighted);
    return on;
}

struct RowsCase {
    int count;
    std::vector<QPoint> places;
};

TEST(DrawCard, CardsLieFaceUpInRowsOfSeven)
{
    // Fourteen cards fill two rows of seven, 75 pixels apart with 100 pixels between rows; the
    // ninth card (i = 8) wraps to column 1 of the second row at (85, 110).
    std::vector<QPoint> fourteen;
    for (int i = 0; i < 14; ++i)
        fourteen.push_back({10 + 75 * (i % 7), i < 7 ? 10 : 110});
    const RowsCase cases[] = {
        {3, {{10, 10}, {85, 10}, {160, 10}}},
        {14, fourteen},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The zero case checks that the dialog builds with no cards and still keeps both buttons
        // inside its rect.
        TDrawCard dialog(nullptr, Cards(c.count), false);
        ASSERT_EQ(dialog.cardWindows().size(), c.places.size());
        for (size_t i = 0; i < c.places.size(); ++i) {
            const TCardWindow* w = dialog.cardWindows()[i];
            EXPECT_EQ(w->pos(), c.places[i]) << i;
            EXPECT_EQ(w->pictureId, 20 + int(i));
            EXPECT_EQ(w->posCode, int(i));
            EXPECT_TRUE(w->faceUp);
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << i;
        }
        EXPECT_TRUE(dialog.rect().contains(dialog.okButton()->geometry()));
        EXPECT_TRUE(dialog.rect().contains(dialog.cancelButton()->geometry()));
        // With no cards there is no last window to compare against, so only filled deals check
        // that the buttons lie below the cards.
        if (!c.places.empty()) {
            EXPECT_GT(dialog.okButton()->y(), dialog.cardWindows().back()->geometry().bottom());
        }
    }
}

TEST(DrawCard, ACardIsChosenAndUnchosenAndASecondCardWaitsForTheFirst)
{
    TDrawCard dialog(nullptr, Cards(9), false);
    dialog.show();
    // Index 8 is the second card of the second row, so this click proves the wrapped windows take
    // clicks too.
    ClickCard(dialog, 8);
    EXPECT_EQ(ChosenCard, 8) << "the second row";
    EXPECT_TRUE(dialog.hasChoice());
    // While one card is chosen, a click on another changes neither the choice nor the highlights,
    // and it adds no sound.
    ClickCard(dialog, 2);
    EXPECT_EQ(ChosenCard, 8) << "another card must wait until the first is unchosen";
    std::vector<bool> expected(9, false);
    expected[8] = true;
    EXPECT_EQ(Highlights(dialog), expected);
    ClickCard(dialog, 8);
    EXPECT_EQ(ChosenCard, -1);
    EXPECT_FALSE(dialog.hasChoice());
    EXPECT_EQ(Highlights(dialog), std::vector<bool>(9, false));
    ClickCard(dialog, 2);
    EXPECT_EQ(ChosenCard, 2);
    // Only three sounds: the ignored click on card 2 played none.
    EXPECT_EQ(testing_support::Sounds(),
              QStringList({"select.wav", "unselect.wav", "select.wav"}));
}

TEST(DrawCard, CardsAnswerTheDialogWhileTheGameThatOpenedItIsBusy)
{
    // GameBusy is cleared again before the check, so a failing expectation cannot leave it set for
    // the next test.
    GameBusy = true;
    TDrawCard dialog(nullptr, Cards(3), false);
    dialog.show();
    ClickCard(dialog, 1);
    GameBusy = false;
    EXPECT_EQ(ChosenCard, 1);
}

TEST(DrawCard, ConfirmingWithoutAChoiceKeepsTheDialogOpen)
{
    // Runs once per interface setting, and the message is expected in English in both passes;
    // Asked() is cleared each pass so the size check counts only this dialog's question.
    for (int rus : {0, 1}) {
        SCOPED_TRACE(rus);
        RusInterface = rus;
        testing_support::Asked().clear();
        TDrawCard dialog(nullptr, Cards(3), false);
        dialog.show();
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // Still Rejected because nothing has closed the dialog yet.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        ASSERT_EQ(testing_support::Asked().size(), 1u);
        EXPECT_EQ(testing_support::Asked()[0].text, "Select card to draw.");
        EXPECT_EQ(testing_support::Asked()[0].caption, "Card not selected!");
        EXPECT_EQ(testing_support::Asked()[0].buttons, AskButtons::Ok);
        // With a choice the same button confirms.
        ClickCard(dialog, 0);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(ChosenCard, 0);
    }
}

// Plays a choice dialog: clicks the given cards, then the named way out.
ModalHandler Play(std::vector<int> clicks, const char* out)
{
    // Copies the clicks and the way out into the handler, which runs later inside the modal call.
    // "double" double-clicks the last clicked card, so that way needs at least one click; an
    // unknown name clicks nothing and the visibility check fails.
    return [clicks, out](QDialog& d) -> int {
        auto& dialog = static_cast<TDrawCard&>(d);
        dialog.show();
        for (int i : clicks)
            ClickCard(dialog, i);
        const std::string way = out;
        if (way == "ok")
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        else if (way == "cancel")
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        else if (way == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (way == "double")
            QTest::mouseDClick(dialog.cardWindows().at(clicks.back()), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << way;
        // The dialog's result becomes the value the modal call returns.
        return dialog.result();
    };
}

struct AnswerCase {
    const char* name;
    std::vector<int> clicks;
    const char* out;
    int answer;
};

TEST(DrawCard, TheAnswerIsTheChosenPositionPlusOneAndEveryCancelLeavesNoChoice)
{
    // The answer is the chosen index plus one, and 0 for any cancel, so ChosenCard ends at answer
    // - 1, which is -1 after a cancel. In {4, 4, 0} the second click unchooses card 4, so card 0
    // is chosen and the answer is 1.
    const AnswerCase cases[] = {
        {"OK after a choice", {4}, "ok", 5},
        {"OK after choosing again", {4, 4, 0}, "ok", 1},
        {"a double click takes the card", {6}, "double", 7},
        {"Cancel after a choice", {4}, "cancel", 0},
        {"Escape after a choice", {4}, "escape", 0},
        {"Cancel without a choice", {}, "cancel", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetModalHandler(Play(c.clicks, c.out));
        // Fourteen cards give two full rows, so indices 4 and 6 lie in the first row.
        EXPECT_EQ(TDrawCard::AskDrawCard(nullptr, Cards(14)), c.answer);
        EXPECT_EQ(ChosenCard, c.answer - 1);
    }
}

TEST(DrawCard, LookOnlyShowsTheCardsWithOnlyAClosingButton)
{
    SetModalHandler([](QDialog& d) -> int {
        auto& dialog = static_cast<TDrawCard&>(d);
        dialog.show();
        EXPECT_TRUE(dialog.lookOnly());
        EXPECT_FALSE(dialog.okButton()->isVisible());
        EXPECT_EQ(dialog.windowTitle(), "Look at stack");
        EXPECT_EQ(dialog.cancelButton()->text(), "Close");
        // Clicks in look-only mode light nothing and choose nothing, and the check after the call
        // shows they play no sound either.
        for (int i = 0; i < 5; ++i)
            ClickCard(dialog, i);
        EXPECT_EQ(Highlights(dialog), std::vector<bool>(5, false));
        EXPECT_EQ(ChosenCard, -1);
        QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    // Closing the look-only dialog answers 0.
    EXPECT_EQ(TDrawCard::LookAtStack(nullptr, Cards(5)), 0);
    EXPECT_TRUE(testing_support::Sounds().isEmpty());
}

struct LanguageCase {
    int rus;
    bool lookOnly;
    const char* caption;
    const char* ok;
    const char* cancel;
};

TEST(DrawCard, TextsInBothLanguagesAndModes)
{
    const LanguageCase cases[] = {
        {0, false, "Select Card", "OK", "Cancel"},
        {1, false, "Выберите карту", "Выбрать", "Отменить"},
        {0, true, "Look at stack", nullptr, "Close"},
        {1, true, "Просмотр колоды", nullptr, "Закрыть"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        RusInterface = c.rus;
        TDrawCard dialog(nullptr, Cards(2), c.lookOnly);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        // Look-only cases have no OK text to compare, only the check that the button is hidden.
        if (c.ok) {
            EXPECT_EQ(dialog.okButton()->text(), QString::fromUtf8(c.ok));
        }
        EXPECT_EQ(dialog.okButton()->isVisible(), !c.lookOnly);
        EXPECT_EQ(dialog.cancelButton()->text(), QString::fromUtf8(c.cancel));
    }
}

} // namespace
