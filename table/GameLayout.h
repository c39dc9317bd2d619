#pragma once
// What a game shows, derived from its rules state by the game's layout function. The window
// brings its card windows in line with this list; nothing else places card windows.

#include "table/CardPlace.h"
#include "table/GameRules.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QPainter;

// One card window.
struct CardSpec {
    // Identity across layouts: a window with the same key is kept and updated (picture, face,
    // place, highlight), a key that disappears loses its window, a new key gets a new one.
    // The game's own numbering; keys must be unique within one layout.
    int key = 0;
    int pictureId = 0;
    bool faceUp = true;
    int x = 0;
    int y = 0;
    int pile = NoPile;  // which callback the window calls; NoPile: none
    int posCode = 0;
    bool enabled = true;
    bool highlighted = false;
    CardPlace place{};  // where it lies, in the game's words, for screen readers and the cursor

    friend bool operator==(const CardSpec&, const CardSpec&) = default;
};

// A card drawn on the table itself, not a window (the lower cards of a stock, marks).
struct PaintedCard {
    int x = 0;
    int y = 0;
    int pictureId = 0;
    bool faceUp = true;

    friend bool operator==(const PaintedCard&, const PaintedCard&) = default;
};

// A picture button on the table that gives the rules a command of the game: pressing it calls
// the callback `pile` with `posCode` and a Click, like a card window.
struct ButtonSpec {
    int key = 0;       // identity across layouts, as for card windows
    QRect place;
    QString picture;   // the resource of its picture (":/buttons/..."); white shows as the
                       // button's face colour
    QString text;      // its accessible name, and what the button shows without a picture
    int pile = NoPile;
    int posCode = 0;
    QPixmap (*drawPicture)() = nullptr; // or a picture drawn in code, in place of `picture`

    friend bool operator==(const ButtonSpec&, const ButtonSpec&) = default;
};

// A child window of the game that paints what the rules show (a hint table ...). It ignores
// the mouse. `state` tells whether it must be painted again: the window repaints it when the
// state changes, with `paint` in its own coordinates.
struct PanelSpec {
    int key = 0;
    QRect place;
    std::string state;
    std::function<void(QPainter&, QSize)> paint;
    QString name;        // its accessible name
    QString description; // what a screen reader reads in place of the picture

    friend bool operator==(const PanelSpec& a, const PanelSpec& b)
    {
        return a.key == b.key && a.place == b.place && a.state == b.state && a.name == b.name &&
               a.description == b.description;
    }
};

struct TableView {
    std::vector<CardSpec> windows; // bottom first: later windows lie on top of earlier ones
    std::vector<PaintedCard> painted; // drawn in order, under every window
    std::vector<ButtonSpec> buttons;
    std::vector<PanelSpec> panels;

    // The card window that carries this callback place, or null.
    const CardSpec* find(CardSpot spot) const;
};

// --- pieces of layouts that several games share ---

// A face-down pile (a stock, a reserve) at (x, y): its lower cards painted as a short slanting
// edge at most `depth` deep, and its next card as a face-down window with `pile` / `posCode`
// on top of them; when the pile is empty, `emptyPicture` (a mark, or the placeholder) in its
// place instead, also with the callback.
void LayFaceDownPile(TableView& view, const std::vector<int>& cards, int x, int y, int key,
                     int pile, int posCode, int emptyPicture, int depth = 5);

// A fanned pile (a waste, a discard pile, a fan) from its origin (x, y): the cards of FanOf
// `step` pixels apart to the right, disabled, the top one with `pile` / `posCode` (and
// highlighted when `selected`), and the edge card 2 pixels left of the origin. An empty pile
// shows `emptyPicture` at the origin with `emptyPosCode`; NoPile there leaves it without a
// callback. Keys run from `key` (top) through key + shown (edge).
struct FanLook {
    int shown = 3;
    int step = 14;
    int emptyPicture = 63; // PlaceholderMark
    int emptyPosCode = 0;
    bool emptyCallback = true;
};
void LayFan(TableView& view, const std::vector<int>& cards, int x, int y, int key, int pile,
            int posCode, bool selected, const FanLook& look);

// Gives every window laid from index `from` on the place `place` (the windows of one pile).
void NamePlace(TableView& view, size_t from, const CardPlace& place);

// One line per window and painted card, for test failures.
std::string DumpView(const TableView& view);
