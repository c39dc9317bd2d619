/*
 * Tests TCardWindow, the widget for one card on a table. It covers geometry and the x/y fields,
 * and mouse buttons reaching the callback as (posCode, event). Input is dropped while the global
 * GameBusy or CardAnimating flags are set, the card is disabled or no callback is present. The
 * tests also cover highlight inversion through SetHighlight, the chosen back, rendering at a
 * higher density, and what assistive technology is told. Each test gets a shown 300×200 table
 * holding card picture 5 at posCode 17, at (40, 30), and the fixture records every callback call
 * in calls.
 */
#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"
#include "table/GameState.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// One callback call. The defaulted == lets EXPECT_EQ compare whole vectors of calls, and the <<
// below prints them when a test fails.
struct Call {
    int posCode;
    int event;
    bool operator==(const Call&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << "(" << c.posCode << ", " << c.event << ")";
}

// A shown table with one card on it, and the calls the card makes.
class CardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table = std::make_unique<QWidget>();
        table->resize(300, 200);
        card = new TCardWindow(table.get(), 5, 17, true, 40, 30, "C1");
        card->callback = [this](int pos, int event) { calls.push_back({pos, event}); };
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    }
    void TearDown() override
    {
        // The flags are globals, so they are cleared here as well, so that a failed test cannot
        // leave input blocked for the next one.
        GameBusy = false;
        CardAnimating = false;
    }

    QWindow* window() const { return table->windowHandle(); }
    // A point 30 by 40 pixels inside the card, in table coordinates. The clicks go to the table's
    // window and reach the card through that position.
    QPoint onCard() const { return QPoint(card->x + 30, card->y + 40); }

    QImage grabbed() const
    {
        return card->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<QWidget> table;
    TCardWindow* card = nullptr;
    std::vector<Call> calls;
};

TEST_F(CardWindowTest, CreatedVisibleAtItsPlaceWithTheCardSize)
{
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->geometry(), QRect(40, 30, CardWidth, CardHeight));
    EXPECT_EQ(card->pictureId, 5);
    EXPECT_EQ(card->posCode, 17);
    EXPECT_TRUE(card->faceUp);
    EXPECT_FALSE(card->highlighted);
    // The card claims to paint every pixel itself, so Qt does not clear its background first.
    EXPECT_TRUE(card->testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(CardWindowTest, PositionFollowsEveryMove)
{
    // The move goes through the QWidget base, and x and y must follow it too, not only
    // TCardWindow's own move.
    card->QWidget::move(100, 60);
    EXPECT_EQ(std::pair(card->x, card->y), std::pair(100, 60));
    card->move(7, 9);
    EXPECT_EQ(std::pair(card->x, card->y), std::pair(7, 9));
    EXPECT_EQ(card->pos(), QPoint(7, 9));

    // Also for a card that is not shown yet.
    card->hide();
    card->move(11, 13);
    EXPECT_EQ(std::pair(card->x, card->y), std::pair(11, 13));
}

TEST_F(CardWindowTest, MouseButtonsReachTheCallback)
{
    struct Case {
        const char* what;
        std::function<void(QWindow*, QPoint)> act;
        std::vector<Call> expected;
    };
    // A double click arrives as a Click followed by a DoubleClick, while a right double click
    // gives two RightClicks. The middle button and clicks beside the card give no calls.
    const std::vector<Case> cases = {
        {"left click", [](QWindow* w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, {}, p); },
         {{17, Click}}},
        {"left double click",
         [](QWindow* w, QPoint p) { QTest::mouseDClick(w, Qt::LeftButton, {}, p); },
         {{17, Click}, {17, DoubleClick}}},
        {"right click", [](QWindow* w, QPoint p) { QTest::mouseClick(w, Qt::RightButton, {}, p); },
         {{17, RightClick}}},
        {"right double click",
         [](QWindow* w, QPoint p) { QTest::mouseDClick(w, Qt::RightButton, {}, p); },
         {{17, RightClick}, {17, RightClick}}},
        {"middle click",
         [](QWindow* w, QPoint p) { QTest::mouseClick(w, Qt::MiddleButton, {}, p); }, {}},
        {"click beside the card",
         [](QWindow* w, QPoint) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(250, 150)); },
         {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        c.act(window(), onCard());
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

// Each case sets one blocker and sends a left click, a left double click and a right click.
// Everything is then restored, including the callback saved in keep, which the last case sets to
// null.
TEST_F(CardWindowTest, InputIsDroppedWhileBusyAnimatingDisabledOrWithoutCallback)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"GameBusy", [] { GameBusy = true; }},
        {"CardAnimating", [] { CardAnimating = true; }},
        {"disabled", [this] { card->setEnabled(false); }},
        {"no callback", [this] { card->callback = nullptr; }},
    };
    for (const Case& c : cases) {
        const CardCallback keep = card->callback;
        c.arrange();
        calls.clear();
        QTest::mouseClick(window(), Qt::LeftButton, {}, onCard());
        QTest::mouseDClick(window(), Qt::LeftButton, {}, onCard());
        QTest::mouseClick(window(), Qt::RightButton, {}, onCard());
        EXPECT_TRUE(calls.empty()) << c.what;
        GameBusy = false;
        CardAnimating = false;
        card->setEnabled(true);
        card->callback = keep;
    }
    // Dropped, not queued: nothing arrives once the flags are clear again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(calls.empty());
}

// The callback deletes the card on the first press of the double click. The rest of the double
// click must not reach the deleted widget, so exactly one Click is recorded and the QPointer
// becomes null.
TEST_F(CardWindowTest, CallbackMayDeleteTheCard)
{
    QPointer<TCardWindow> watch(card);
    card->callback = [this](int pos, int event) {
        calls.push_back({pos, event});
        delete card;
        card = nullptr;
    };
    QTest::mouseDClick(window(), Qt::LeftButton, {}, QPoint(70, 70));
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(calls, (std::vector<Call>{{17, Click}}));
}

// Checks every third pixel, 6 pixels in from each edge, for both faces. Setting the highlight off
// first gives a known starting point.
TEST_F(CardWindowTest, HighlightInvertsFaceUpAndFaceDownCards)
{
    for (bool faceUp : {true, false}) {
        card->faceUp = faceUp;
        SetHighlight(card, false);
        const QImage plain = grabbed();
        SetHighlight(card, true);
        EXPECT_TRUE(card->highlighted);
        const QImage inverted = grabbed();
        for (int y = 6; y < CardHeight - 6; y += 3)
            for (int x = 6; x < CardWidth - 6; x += 3)
                ASSERT_EQ(inverted.pixel(x, y) & 0xffffff, ~plain.pixel(x, y) & 0xffffff)
                    << "face up " << faceUp << " at " << x << "," << y;
    }
}

// 3 is a valid back. 42 is out of range and must show the default back. The second grab has no
// refresh before it, so the grab itself has to pick up the new setting.
TEST_F(CardWindowTest, ShowsTheBackChosenInSettingsWhenFaceDown)
{
    BackPicture = 3;
    card->faceUp = false;
    card->refresh();
    EXPECT_EQ(grabbed(), BuiltInPicture(FirstBackPicture + 3).toImage().convertToFormat(
                             QImage::Format_RGB32));
    BackPicture = 42;
    EXPECT_EQ(grabbed(), BuiltInPicture(FirstBackPicture + DefaultBackPicture)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32));
}

// A card rendered into a picture denser than its screen (a grab for a high-density display,
// a print) must show the picture drawn at that density, not an enlarged low-density one.
TEST_F(CardWindowTest, RenderedIntoADenserPictureShowsThePictureOfThatDensity)
{
    for (bool highlighted : {false, true}) {
        SetHighlight(card, highlighted);
        QImage target(QSize(CardWidth, CardHeight) * 2, QImage::Format_RGB32);
        target.setDevicePixelRatio(2.0);
        target.fill(Qt::black);
        card->render(&target);
        const QPixmap expected = highlighted ? InvertedBuiltInPicture(5, 2.0)
                                             : BuiltInPicture(5, 2.0);
        EXPECT_EQ(target.convertToFormat(QImage::Format_RGB32),
                  expected.toImage().convertToFormat(QImage::Format_RGB32))
            << "highlighted " << highlighted;
    }
}

// What a screen reader gets from the card's accessible interface. If there is no interface, every
// field is empty.
struct Spoken {
    QString name;
    QString description;
    bool selected;
};

Spoken spoken(TCardWindow* card)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(card);
    if (!a)
        return {};
    return {a->text(QAccessible::Name), a->text(QAccessible::Description),
            bool(a->state().selected)};
}

// The cases run in order on one card and build on each other: the highlight set in the third case
// is still on in the fourth. The description is "selected" or "выбрана" only while highlighted,
// and the widget's accessibleDescription must match what is spoken.
TEST_F(CardWindowTest, TellsAssistiveTechnologyWhatItShowsAndKeepsItCurrent)
{
    struct Case {
        int language;
        std::function<void(TCardWindow*)> change;
        const char* name;
        bool selected;
    };
    const std::vector<Case> cases = {
        {0, [](TCardWindow* c) { c->refresh(); }, "6 of clubs", false},
        {0, [](TCardWindow* c) { c->pictureId = 50; c->refresh(); }, "Queen of spades", false},
        {0, [](TCardWindow* c) { SetHighlight(c, true); }, "Queen of spades", true},
        {0, [](TCardWindow* c) { c->faceUp = false; c->refresh(); }, "Face-down card", true},
        {0, [](TCardWindow* c) { SetHighlight(c, false); }, "Face-down card", false},
        {0, [](TCardWindow* c) { c->faceUp = true; c->pictureId = PlaceholderMark; c->refresh(); },
         "Empty place", false},
        // A game that only asks for a repaint still gets the name right.
        {0, [](TCardWindow* c) { c->pictureId = RedealMark; c->repaint(); },
         "Turn the waste over", false},
        {1, [](TCardWindow* c) { c->pictureId = 13; c->refresh(); }, "Туз бубен", false},
        {1, [](TCardWindow* c) { SetHighlight(c, true); }, "Туз бубен", true},
        {1, [](TCardWindow* c) { c->pictureId = NoRedealMark; c->refresh(); }, "Колода кончилась",
         true},
        {1, [](TCardWindow* c) { c->pictureId = FirstBackPicture + 4; c->highlighted = false;
                                 c->refresh(); },
         "Рубашка 5", false},
    };
    for (const Case& c : cases) {
        RusInterface = c.language;
        c.change(card);
        const QString expected = QString::fromUtf8(c.name);
        EXPECT_EQ(card->accessibleName(), expected);
        const Spoken s = spoken(card);
        EXPECT_EQ(s.name, expected);
        EXPECT_EQ(s.selected, c.selected) << c.name;
        const QString selectedWord = c.language ? QString::fromUtf8("выбрана") : "selected";
        EXPECT_EQ(s.description, c.selected ? selectedWord : QString()) << c.name;
        EXPECT_EQ(card->accessibleDescription(), s.description) << c.name;
    }
}

// Changing the field alone, with no refresh and no repaint, is enough for the accessible name.
TEST_F(CardWindowTest, ScreenReaderSeesFieldsChangedWithoutARepaint)
{
    card->pictureId = 51;
    EXPECT_EQ(spoken(card).name, "King of spades");
}

// The keyboard cursor belongs to a place, not to the card that lies there: a card that leaves
// its place gives the mark up, and what it has become is told after it has been painted, once
// the table has moved the focus on; a reader asking at once hears the truth all the same.
TEST_F(CardWindowTest, ACardThatLeavesItsPlaceUnderTheCursorGivesTheCursorUp)
{
    // setPlace takes the English name, the Russian name and a number, and the place is spoken as
    // "Foundation 1". The card holds the cursor, then changes both picture and place before
    // refresh: it loses the cursor and focus. The accessible interface answers with the new name
    // and place at once, while the widget's accessibleName changes only after the repaint.
    card->setPlace({"Column", "Столбец", 2});
    card->repaint();
    card->setKeyboardCursor(true);
    card->pictureId = 50;
    card->setPlace({"Foundation", "База", 1});
    card->refresh();
    EXPECT_FALSE(card->hasKeyboardCursor());
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(card)->state().focused);
    EXPECT_EQ(spoken(card).name, "Queen of spades");
    EXPECT_EQ(spoken(card).description, "Foundation 1");
    EXPECT_EQ(card->accessibleName(), "6 of clubs") << "told only after the next paint";
    card->repaint();
    EXPECT_EQ(card->accessibleName(), "Queen of spades");
    EXPECT_EQ(card->accessibleDescription(), "Foundation 1");

    // Without the cursor, or turned where it lies, it is told at once.
    card->setPlace({"Column", "Столбец", 3});
    EXPECT_EQ(card->accessibleDescription(), "Column 3");
    card->setKeyboardCursor(true);
    card->faceUp = false;
    card->refresh();
    EXPECT_TRUE(card->hasKeyboardCursor());
    EXPECT_EQ(card->accessibleName(), "Face-down card");
}

} // namespace
