#pragma once
// The table's own widgets besides cards and labels: picture buttons that give the game a
// command, and panels that paint what the game shows (a hint table).

#include "table/GameLayout.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QRgb>
#include <QWidget>
#include <functional>

class TTableButton : public QAbstractButton {
    Q_OBJECT
public:
    TTableButton(QWidget* parent, const ButtonSpec& button);

    // Takes the picture, text and place of `button` (repainting when they change).
    void apply(const ButtonSpec& button);
    const ButtonSpec& shown() const { return shown_; }
    // The picture as it is painted: white shown in the button's face colour.
    QPixmap face() const;

    // The keyboard cursor rests on the button: its frame is drawn round it, and assistive
    // technology sees the button as the one with the focus.
    void setKeyboardCursor(bool on);
    bool hasKeyboardCursor() const { return keyboardCursor_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonSpec shown_;
    QPixmap picture_;
    mutable QPixmap face_; // the picture with white in the face colour
    mutable QRgb faceColour_ = 0;
    bool keyboardCursor_ = false;
};

class TTablePanel : public QWidget {
    Q_OBJECT
public:
    TTablePanel(QWidget* parent, const PanelSpec& panel);

    void apply(const PanelSpec& panel);
    const PanelSpec& shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PanelSpec shown_;
};
