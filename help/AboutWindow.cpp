/*
 * Runs the about box: a 50 ms timer marks a tick and asks for a repaint, and each paint composes
 * the whole frame off screen before copying it to the window. The shared AboutState moves only
 * when a tick is pending, so repaints from other causes show the same step again. Pictures are
 * remade when the device pixel ratio changes and dropped on hide, where the timer also stops,
 * while the state itself lives on for the next opening.
 */
#include "help/AboutWindow.h"

#include "core/Ask.h"
#include "core/Texts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

TAboutWindow::TAboutWindow(QWidget* parent, AboutState& state)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state)
{
    setWindowTitle(Tr("About Tablora", "О программе Tablora"));
    setAccessibleName(windowTitle());
    setFixedSize(AboutWidth, AboutHeight);
    // The frame is composed whole in frame_; nothing needs erasing underneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // With no parent the primary screen is used; with no screen at all the window stays where Qt
    // places it.
    QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // For a 1920 x 1080 screen at the origin this gives (960 - 200, 540 - 150) = (760, 390).
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - AboutWidth / 2,
             area.y() + area.height() / 2 - AboutHeight / 2);
    }
}

void TAboutWindow::tick()
{
    // A bool, so several ticks before one paint still advance the animation only once.
    tick_ = true;
    update();
}

bool TAboutWindow::event(QEvent* event)
{
    // Gaining or losing activation starts the timer anew.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        timer_.start(TimerPeriodMs, this);
    return QDialog::event(event);
}

void TAboutWindow::showEvent(QShowEvent* event)
{
    // Without a window manager the window may never be activated; it animates all the same.
    timer_.start(TimerPeriodMs, this);
    QDialog::showEvent(event);
}

void TAboutWindow::hideEvent(QHideEvent* event)
{
    timer_.stop();
    pictures_.reset();
    QDialog::hideEvent(event);
}

void TAboutWindow::timerEvent(QTimerEvent* event)
{
    // Only this window's own timer ticks; any other timer id goes on to QDialog.
    if (event->timerId() == timer_.timerId())
        tick();
    else
        QDialog::timerEvent(event);
}

void TAboutWindow::composeFrame()
{
    const qreal dpr = devicePixelRatioF();
    // Empty after a hide, or made for another ratio after a move between screens: both make the
    // pictures again at the current ratio.
    if (!pictures_ || pictures_->front.devicePixelRatio() != dpr)
        pictures_ = MakeAboutPictures(dpr);
    const QSize pixels(qRound(AboutWidth * dpr), qRound(AboutHeight * dpr));
    // Reallocated only when the pixel size changes; at ratio 1.5 the frame is 600 x 450.
    if (frame_.size() != pixels) {
        frame_ = QPixmap(pixels);
        frame_.setDevicePixelRatio(dpr);
    }
    // The state moves before painting, so the frame shows the new step, and frame() sorts the
    // cards on every call.
    state_.frame(tick_);
    {
        // The painter is ended when this block closes, before frame_ is copied to the window.
        QPainter p(&frame_);
        PaintAboutFrame(p, state_, *pictures_);
    }
    // Cleared only after the frame is painted, so a repaint without a new tick leaves the
    // animation where it is.
    tick_ = false;
}

void TAboutWindow::paintEvent(QPaintEvent*)
{
    composeFrame();
    QPainter p(this);
    p.drawPixmap(0, 0, frame_);
}

void TAboutWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        accept();
    else
        QDialog::mousePressEvent(event);
}

void TAboutWindow::keyPressEvent(QKeyEvent* event)
{
    // The window holds no button: the keys that press one close it as the click does.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Only bare keys, or Enter from the keypad, close the box; with Shift or Ctrl the key goes
        // to QDialog.
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            accept();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(event);
}

void ShowAbout(QWidget* parent)
{
    // Uses the run's own state, so each opening carries on the animation of the last one.
    TAboutWindow about(parent);
    RunModal(about);
}
