#pragma once
// What a move does outside the rules. Rules call these while they change their state; the game
// window carries them out for real, and rules tests record them.

#include "core/Ask.h"
#include "table/GameRules.h"

#include <QString>
#include <vector>

// One step of a longer procedure that the window plays after the callback that asked for it.
struct TableAction {
    enum Kind {
        Call, // call the callback of `from` with Programmatic (select or unselect a card ...)
        Move, // select the card of `from`, slide it onto the window of `to`, then call `to`
    };
    Kind kind = Move;
    CardSpot from;
    CardSpot to;

    friend bool operator==(const TableAction&, const TableAction&) = default;
};

class GameEffects {
public:
    virtual ~GameEffects() = default;

    // A wave from the sounds folder ("select.wav" ...).
    virtual void playSound(const char* name) = 0;
    // A player's move is about to change the table: keep what it looks like now for BackUp.
    // Rules call it after deciding that the move is legal, before changing anything, and
    // never for Programmatic events.
    virtual void saveBackUp() = 0;
    // Plays the card at `spot` to a foundation, with its slide, once the callback has returned.
    virtual void sendToFoundation(CardSpot spot) = 0;
    // Plays these steps, each with its slide, once the callback has returned.
    virtual void runActions(const std::vector<TableAction>& actions) = 0;
    // A question or a refusal for the player.
    virtual AskAnswer ask(const QString& text, const QString& caption, AskButtons buttons,
                          AskIcon icon) = 0;
};
