#pragma once
// What a game shows, derived from its rules state by the game's layout function. The window
// brings its card windows in line with this list; nothing else places card windows.

#include "table/GameRules.h"

#include <string>
#include <vector>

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

struct TableView {
    std::vector<CardSpec> windows; // bottom first: later windows lie on top of earlier ones
    std::vector<PaintedCard> painted; // drawn in order, under every window

    // The card window that carries this callback place, or null.
    const CardSpec* find(CardSpot spot) const;
    const CardSpec* findKey(int key) const;
};

// One line per window and painted card, for test failures.
std::string DumpView(const TableView& view);
