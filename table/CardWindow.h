#pragma once
// A card the player can touch: a 71 x 96 child window that shows one picture, reports mouse
// clicks to its game through a callback, and tells assistive technology what it shows.

#include "table/CardId.h"
#include "table/CardPictures.h"
#include "table/CardPlace.h"

#include <QColor>
#include <QString>
#include <QWidget>

class TCardWindow : public QWidget {
    Q_OBJECT
public:
    // Creates the card at (x, y) in its parent, visible, face up or down, not highlighted and
    // without a callback. The title ("C1", "F1" ...) only names the window; it is never shown.
    TCardWindow(QWidget* parent, int pictureId, int posCode, bool faceUp, int x, int y,
                const QString& title = QString());

    int pictureId;
    int x;            // last known position in the parent, kept by every move
    int y;
    int posCode;      // where the card lies, in the game's own numbering
    bool faceUp;
    bool highlighted = false;
    CardCallback callback; // may be empty
    CardPlace place;       // where it lies, named by the game; change it through setPlace

    // After changing pictureId, faceUp or highlighted directly: repaint and bring the
    // accessible name and state up to date.
    void refresh();

    // Moves the card and records its position at once, also while the window is hidden (Qt
    // delivers the move event of a hidden window only when it is shown).
    void move(int ax, int ay);
    void move(const QPoint& p) { move(p.x(), p.y()); }

    // A card that leaves a named place loses the keyboard cursor's mark: the cursor belongs to
    // the place, and the table marks the card it lands on when it follows the cursor.
    void setPlace(const CardPlace& place);

    // The keyboard cursor: a frame drawn round the card; assistive technology sees the card
    // as the one with the focus.
    void setKeyboardCursor(bool on);
    bool hasKeyboardCursor() const { return keyboardCursor_; }

    // A peek's flash: the card shows inverted, as a selected card does, but a reader takes it
    // for the card looked at (the focus, said with its name and place), not for a selection.
    void setPeeking(bool on);
    bool peeking() const { return peeking_; }

    // What a mouse press or double click reports, from a key or assistive technology: the
    // callback with `event`, dropped while a move runs, as the mouse is.
    void trigger(int event);
    // It would react to a click: not hidden, enabled and with a callback.
    bool reacts() const;

    // What the card says to a screen reader, from the current fields.
    QString accessibleText() const;
    QString accessibleSelectionText() const;
    // Its place, then "selected" when it is.
    QString accessibleDescriptionText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void report(int event);
    void syncAccessibility();

    struct Shown {
        int pictureId = -2;
        bool faceUp = false;
        bool highlighted = false;
        int language = -1;
        CardPlace place;
        bool operator==(const Shown&) const = default;
    } announced_;
    bool keyboardCursor_ = false;
    bool peeking_ = false;
    bool renameAtPaint_ = false; // left its place under the cursor: told at the next paint
};

// The keyboard cursor's frame round `r`, as a card window and a table button draw it.
inline const QColor KeyboardCursorColour{255, 214, 0};
void DrawKeyboardCursor(QPainter& painter, const QRect& r);

// Sets the highlight (the selection mark, drawn inverted) and repaints the card.
void SetHighlight(TCardWindow* card, bool on);

// Slides the card from (x0, y0) towards (x1, y1) in FrameCount steps of (x1-x0)/FrameCount,
// visiting frames 1..FrameCount-2, letting the event loop run and pausing FrameDelay ms
// (0..1000) after each. FrameCount and FrameDelay are read once at the start. Card clicks are
// shut out meanwhile. Returns false when the card window was destroyed while the slide let the
// event loop run (the caller must then not touch it), or when there was no card.
// Tells a listening screen reader that `widget` took the keyboard focus (it says the widget) or
// gave it up. The table's card windows and buttons hold the focus this way, for the table
// itself keeps Qt's keyboard focus.
void TellFocus(QWidget* widget, bool gained);

bool AnimateCard(int x0, int y0, int x1, int y1, TCardWindow* card);
