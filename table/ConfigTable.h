#pragma once
// After a new back picture or deck: every card on screen shows it at once.

// Repaints the game on the table (its own painted cards with it) and every card window.
void RepaintTable();
