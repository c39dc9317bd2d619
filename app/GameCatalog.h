#pragma once
// The table of the ten games, indexed by GameKind: which of them can be played, and how a
// game window of each kind is built.

#include <QString>

class QWidget;
class TGameWindow;

// Builds the game window of the given kind as a child of parent (it deals and shows itself);
// null for a kind that is not available.
TGameWindow* CreateGameWindow(int kind, QWidget* parent);

// Whether CreateGameWindow builds a window for this kind.
bool GameAvailable(int kind);

// The frame's caption while this game is on the table ("Tablora: Klondike" ...), in the
// interface language.
QString GameCaption(int kind);
