#pragma once
// The card animation's speed: how many frames a slide has and the pause between them. The
// dialog stays open beside the table; each command opens a new one.

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

class TCartoon : public QDialog {
    Q_OBJECT
public:
    explicit TCartoon(QWidget* parent = nullptr);

    QSlider* framesSlider() const { return frames_; }  // 101: 20 .. 300, ten times the frames
    QSlider* pauseSlider() const { return pause_; }    // 107: 20 .. 200 ms
    QLabel* framesReadout() const { return framesReadout_; } // 105
    QLabel* pauseReadout() const { return pauseReadout_; }   // 111
    QPushButton* okButton() const { return ok_; }            // 113
    QPushButton* cancelButton() const { return cancel_; }    // 2

private:
    void showReadouts();
    void onOk();

    QSlider* frames_ = nullptr;
    QSlider* pause_ = nullptr;
    QLabel* framesReadout_ = nullptr;
    QLabel* pauseReadout_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Opens a new speed dialog beside parent; it deletes itself when closed.
TCartoon* OpenCartoon(QWidget* parent);
