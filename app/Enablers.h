#pragma once
// When each command of the menus and the command bar may be used. The frame asks before a menu
// opens and a few times a second for the command bar; the client asks again before it carries a
// command out, so a shortcut cannot slip past a disabled command either.

// Set while the client replaces one game window by another.
extern bool LaunchInProgress;

// A game deals, auto-plays or carries cards, or a card window is sliding: nothing may start,
// end or take back anything meanwhile.
bool MoveRunning();

bool CommandEnabled(int command);
