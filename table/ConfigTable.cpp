#include "table/ConfigTable.h"

#include "table/CardWindow.h"

#include <QApplication>
#include <QWidget>

void RepaintTable()
{
    // Game windows paint the cards that are not windows (the lower cards of a stock); card
    // windows draw their own picture. Both may exist before, during or after a game, so every
    // one of them is brought up to date rather than only CurrentGame's.
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* card = qobject_cast<TCardWindow*>(w))
            card->refresh();
        else if (w->inherits("TGameWindow"))
            w->update();
    }
}
