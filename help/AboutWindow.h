#pragma once
// The about box: cards flying out of the dark towards the viewer, the logo, and the title panel
// turning between its two faces. A left click closes it, and so do Enter, Space and Escape.

#include "help/AboutArt.h"
#include "help/AboutState.h"

#include <QBasicTimer>
#include <QDialog>
#include <QPixmap>
#include <optional>

class TAboutWindow : public QDialog {
    Q_OBJECT
public:
    inline static constexpr int TimerPeriodMs = 50;

    // The animation continues the given state (the run's own one unless a test passes another).
    explicit TAboutWindow(QWidget* parent = nullptr, AboutState& state = ProcessAboutState());

    const AboutState& state() const { return state_; }
    bool tickPending() const { return tick_; }
    bool timerRunning() const { return timer_.isActive(); }
    int timerId() const { return timer_.timerId(); }
    // What the timer does: mark the next frame as a step of the animation and ask for it.
    void tick();
    // The last composed frame, as it was copied to the window.
    const QPixmap& lastFrame() const { return frame_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void composeFrame();

    AboutState& state_;
    QBasicTimer timer_;
    bool tick_ = false;
    std::optional<AboutPictures> pictures_; // made on the first paint of each opening
    QPixmap frame_;
};

// Opens the about box modally over parent and returns when it is closed.
void ShowAbout(QWidget* parent);
