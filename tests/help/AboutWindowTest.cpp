/*
 * Checks TAboutWindow, the dialog that paints an AboutState: its caption in both languages, its
 * size and place on the screen, and that each paint shows the frame it built whole. The window
 * works on the caller's AboutState, so the tests read the state after painting, and a second
 * window carries on where the first stopped. tick() and timer events only mark a tick as pending;
 * the next paint advances the state once and clears the mark. Further tests cover closing by
 * click, card pictures from built-in and user decks, drawing order, the turning panel, the modal
 * ShowAbout, and the face and logo pictures.
 */
#include "help/AboutWindow.h"

#include "TestSupport.h"
#include "core/Settings.h"
#include "table/CardPictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTimerEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A state with one card right in front of the viewer, centred, and the rest far off to the side.
AboutState stateWithCardInFront(int cardId)
{
    // By the FlyingCardRect arithmetic, the card at distance 0, x -35, y -48 covers 165 to 236
    // across and 102 to 198 down, centred on the point 200, 150.
    AboutState state;
    state.cardsReady = true;
    for (FlyingCard& c : state.cards)
        c = {30.0, 20000, 20000, 0};
    // Being last and nearest, it is drawn after all the far cards.
    state.cards.back() = {0.0, -35, -48, cardId};
    return state;
}

// Paints the window as the screen would and returns what it showed.
QImage composed(TAboutWindow& window)
{
    // Both images go to RGB32, so only the pixels are compared and not the storage format.
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, window.lastFrame().toImage().convertToFormat(QImage::Format_RGB32))
        << "the frame is copied to the window whole";
    return shown;
}

TEST(AboutWindow, CaptionSizeAndPlaceInBothLanguages)
{
    for (int rus : {0, 1}) {
        RusInterface = rus;
        AboutState state;
        TAboutWindow window(nullptr, state);
        EXPECT_EQ(window.windowTitle(),
                  rus ? QString::fromUtf8("О программе Tablora") : QString("About Tablora"));
        EXPECT_EQ(window.size(), QSize(AboutWidth, AboutHeight));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Placement uses the primary screen's geometry: half its width less 200, and half its
        // height less 150.
        EXPECT_EQ(window.pos(), QPoint(screen.width() / 2 - 200, screen.height() / 2 - 150));
        // The title bar offers no close button.
        EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    }
}

TEST(AboutWindow, RepaintWithoutTickShowsTheSameFrame)
{
    AboutState state;
    TAboutWindow window(nullptr, state);
    window.show();
    // Each call of composed paints once.
    const QImage first = composed(window);
    const AboutState after = state;
    // A repaint with no tick pending changes neither the picture nor the state.
    const QImage second = composed(window);
    EXPECT_EQ(first, second);
    EXPECT_EQ(state.v, after.v);
    EXPECT_EQ(state.cards[0].distance, after.cards[0].distance);

    // tick() only marks the tick; the state moves when the next paint runs.
    window.tick();
    EXPECT_TRUE(window.tickPending());
    const QImage third = composed(window);
    EXPECT_FALSE(window.tickPending());
    EXPECT_NE(third, second);
    EXPECT_NEAR(state.v, after.v + 0.05, 1e-12);
}

TEST(AboutWindow, TimerTicksAdvanceTheAnimation)
{
    AboutState state;
    TAboutWindow window(nullptr, state);
    window.show();
    // Showing the window starts its timer.
    EXPECT_TRUE(window.timerRunning());
    composed(window);
    const double v = state.v;
    // sendEvent delivers the timer event at once, as the running timer would, and that marks a
    // tick just as tick() does.
    QTimerEvent event(window.timerId());
    QCoreApplication::sendEvent(&window, &event);
    EXPECT_TRUE(window.tickPending());
    composed(window);
    EXPECT_NEAR(state.v, v + 0.05, 1e-12);
    window.hide();
    // Hiding the window stops the timer.
    EXPECT_FALSE(window.timerRunning());
}

TEST(AboutWindow, SecondOpeningContinuesTheAnimation)
{
    AboutState state;
    {
        // The first window is destroyed at the end of this block, while the state lives on.
        TAboutWindow first(nullptr, state);
        first.show();
        composed(first);
        for (int i = 0; i < 5; ++i) {
            first.tick();
            composed(first);
        }
    }
    const AboutState left = state;
    // The new window's first paint neither deals again nor advances, so the state stays as the
    // first window left it.
    TAboutWindow second(nullptr, state);
    second.show();
    composed(second);
    EXPECT_EQ(state.v, left.v);
    for (std::size_t i = 0; i < state.cards.size(); ++i) {
        EXPECT_EQ(state.cards[i].distance, left.cards[i].distance);
        EXPECT_EQ(state.cards[i].cardId, left.cards[i].cardId);
    }
}

TEST(AboutWindow, LeftClickClosesRightClickDoesNot)
{
    AboutState state;
    TAboutWindow window(nullptr, state);
    window.show();
    // Both clicks land at the window's centre.
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(200, 150));
    EXPECT_TRUE(window.isVisible());
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

TEST(AboutWindow, CardInFrontShowsItsPictureAndUserDeck)
{
    // A user deck whose every card is plain magenta.
    QDir(testing_support::WorkDir()).mkpath("CARDS/Pink.CRD");
    QImage pink(71, 96, QImage::Format_RGB32);
    pink.fill(QColor(255, 0, 255));
    // Files C1.BMP to C52.BMP, each plain magenta, 71 by 96.
    for (int i = 1; i <= 52; ++i)
        ASSERT_TRUE(pink.save(QDir(testing_support::WorkDir())
                                  .filePath(QString("CARDS/Pink.CRD/C%1.BMP").arg(i)),
                              "BMP"));

    AboutState state = stateWithCardInFront(12);
    TAboutWindow window(nullptr, state);
    window.show();
    // The rectangle from stateWithCardInFront; QRect's right() and bottom() are 235 and 197, the
    // last pixels inside it.
    const QRect cardArea(165, 102, 71, 96);
    const QImage first = composed(window);
    // Before a user deck is loaded, the built-in picture is drawn, and it is neither black nor
    // magenta at its centre.
    const QColor builtIn = first.pixelColor(cardArea.center());
    EXPECT_NE(builtIn, QColor(Qt::black)) << "the card is drawn";
    EXPECT_NE(builtIn, QColor(255, 0, 255));
    // A built-in card's rounded corners show the black sky, not the table's green.
    for (const QPoint corner : {cardArea.topLeft(), cardArea.topRight(), cardArea.bottomLeft(),
                                cardArea.bottomRight()})
        EXPECT_EQ(first.pixelColor(corner), QColor(Qt::black)) << corner.x() << "," << corner.y();

    // The deck path uses backslashes; the same window is repainted without a tick after loading,
    // so only the pictures change.
    UserDeckPath = "CARDS\\Pink.CRD\\";
    LoadUserDeck();
    const QImage withDeck = composed(window);
    // Cleared and reloaded at once, so later tests draw the built-in cards again.
    UserDeckPath.clear();
    LoadUserDeck();
    EXPECT_EQ(withDeck.pixelColor(cardArea.center()), QColor(255, 0, 255));
    // Two pixels left of the card the black ground still shows, so the user picture stays inside
    // the card's rectangle.
    EXPECT_EQ(withDeck.pixelColor(cardArea.left() - 2, cardArea.center().y()), QColor(Qt::black));
}

TEST(AboutWindow, NearerCardIsDrawnOverFartherOne)
{
    AboutState state = stateWithCardInFront(0);
    // The near card comes first, a card less than one unit farther last: only an ordering that
    // tells them apart draws the near one on top.
    state.cards[0] = {0.0, -35, -48, 0};
    // Under the same rectangle arithmetic at scale 1/1.6, this card covers 179 to 222 across and
    // 120 to 180 down, so it would cover the centre pixel if it were drawn last.
    state.cards.back() = {0.6, -35, -48, 5};
    // The Two deck holds only C1.BMP, in red, which the near card 0 shows; card 5 keeps its
    // built-in face.
    UserDeckPath = "CARDS\\Two.CRD\\";
    QDir(testing_support::WorkDir()).mkpath("CARDS/Two.CRD");
    QImage red(71, 96, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(QDir(testing_support::WorkDir()).filePath("CARDS/Two.CRD/C1.BMP"), "BMP"));
    LoadUserDeck();
    // The near card fills 165..235 in red; the farther one (a built-in face) is smaller and
    // lies inside it.
    TAboutWindow window(nullptr, state);
    window.show();
    const QImage frame = composed(window);
    UserDeckPath.clear();
    LoadUserDeck();
    EXPECT_EQ(frame.pixelColor(200, 150), QColor(255, 0, 0));
}

TEST(AboutWindow, PanelShowsTheFaceOfTheSignOfV)
{
    AboutState state = stateWithCardInFront(0);
    TAboutWindow window(nullptr, state);
    window.show();
    // v is set directly between paints; with no tick pending, a paint leaves it as set.
    state.v = 2.0;
    const QImage front = composed(window);
    state.v = -2.0;
    const QImage back = composed(window);
    const QRect panel(AboutFaceX, AboutFaceY, AboutFaceWidth, AboutFaceHeight);
    EXPECT_NE(front.copy(panel), back.copy(panel));
    // The logo area in the top left stays the same whichever face shows.
    EXPECT_EQ(front.copy(QRect(0, 0, 130, 102)), back.copy(QRect(0, 0, 130, 102)))
        << "the logo does not turn";
    // Edge-on the panel is gone and the black ground shows.
    state.v = 0.0;
    // At v 0 the strip widths, which scale with |v|, are all zero.
    const QImage edge = composed(window);
    EXPECT_EQ(edge.pixelColor(AboutFaceX + 2, AboutFaceY + 50), QColor(Qt::black));
    EXPECT_EQ(front.pixelColor(AboutFaceX + 2, AboutFaceY + 50), QColor(192, 192, 192))
        << "the panel's grey";
}

TEST(AboutWindow, ShowAboutRunsModally)
{
    QString caption;
    // The handler stands in for running the dialog modally and returns Accepted at once, so
    // ShowAbout does not block.
    SetModalHandler([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        EXPECT_NE(qobject_cast<TAboutWindow*>(&dialog), nullptr);
        return int(QDialog::Accepted);
    });
    ShowAbout(nullptr);
    EXPECT_EQ(caption, "About Tablora");
}

TEST(AboutFaces, FirstLineIsTheSameInBothLanguagesTheOthersAreTranslated)
{
    RusInterface = 0;
    // true asks for the front face's lines, false for the back face's.
    const QStringList english = AboutFaceLines(true);
    const QStringList englishBack = AboutFaceLines(false);
    RusInterface = 1;
    const QStringList russian = AboutFaceLines(true);
    const QStringList russianBack = AboutFaceLines(false);
    ASSERT_EQ(english.size(), 5);
    ASSERT_EQ(russian.size(), 5);
    EXPECT_EQ(english[0], "TablorClub 2001");
    EXPECT_EQ(russian[0], "TablorClub 2001");
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(english[i].isEmpty());
        EXPECT_NE(english[i], russian[i]) << i;
        // Each translated line must hold at least one Cyrillic letter.
        EXPECT_TRUE(russian[i].contains(QRegularExpression("[А-Яа-я]"))) << i;
        EXPECT_NE(englishBack[i], russianBack[i]) << i;
    }
}

TEST(AboutFaces, FrontFaceHasBlackTitleAndBlueUnderlinedTexts)
{
    const QImage face = MakeAboutFace(true).toImage();
    ASSERT_EQ(face.size(), QSize(AboutFaceWidth, AboutFaceHeight));
    EXPECT_EQ(face.pixelColor(0, 0), QColor(192, 192, 192));
    // Counts the pixels of exactly the given colour in rows top to bottom - 1, across the whole
    // width.
    auto count = [&](int top, int bottom, const QColor& colour) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < face.width(); ++x)
                n += face.pixelColor(x, y) == colour;
        return n;
    };
    // The title rows from 1 to 60 hold black text and no blue; the rows from 61 on hold the blue
    // texts.
    EXPECT_GT(count(1, 61, Qt::black), 50);
    EXPECT_EQ(count(1, 61, QColor(0, 0, 255)), 0);
    EXPECT_GT(count(61, 100, QColor(0, 0, 255)), 50);
}

TEST(AboutLogo, IsOurOwnPictureOfItsSize)
{
    const QImage logo = AboutLogo().toImage();
    EXPECT_EQ(logo.size(), QSize(AboutLogoWidth, AboutLogoHeight));
    // Two pixels on one row must differ, so the logo is not one flat colour.
    EXPECT_NE(logo.pixelColor(64, 50), logo.pixelColor(10, 50)) << "not a blank square";
}

} // namespace
