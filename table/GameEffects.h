#pragma once
// What a move does outside the rules. Rules call these while they change their state; the game
// window carries them out for real, and rules tests record them.

#include "core/Ask.h"
#include "table/GameRules.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

// One step of a longer procedure that the window plays after the callback that asked for it.
// The table is laid out from the rules after every step.
struct TableAction {
    enum Kind {
        Call, // call the callback of `from` with Programmatic (select or unselect a card ...)
        Move, // select the card of `from`, slide it onto the window of `to`, then call `to`
        Flash, // show the card of `from` whole and highlighted for a moment, with "select.wav"
               // (peeking at a covered card); the table is left as it was
        Slide, // slide the card of `from` onto the window of `to`, then call `to`; no selection
        Pause, // play `sound` (when set), then wait FrameDelay milliseconds
    };
    Kind kind = Move;
    CardSpot from;
    CardSpot to;
    const char* sound = nullptr;

    static TableAction call(CardSpot at) { return {Call, at, {}}; }
    static TableAction move(CardSpot from, CardSpot to) { return {Move, from, to}; }
    static TableAction flash(CardSpot at) { return {Flash, at, {}}; }
    static TableAction slide(CardSpot from, CardSpot to) { return {Slide, from, to}; }
    static TableAction pause(const char* sound = nullptr) { return {Pause, {}, {}, sound}; }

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
    // The snapshot kept for BackUp is gone: the table cannot be taken back past this point
    // (a shuffle, a draw).
    virtual void dropBackUp() = 0;
    // Shuffles cards in the middle of a game with the shared random generator.
    virtual void shuffle(std::vector<int>& cards);
    // Plays the card at `spot` to a foundation, with its slide, once the callback has returned.
    virtual void sendToFoundation(CardSpot spot) = 0;
    // Plays these steps, each with its slide or pause, once the callback has returned.
    virtual void runActions(const std::vector<TableAction>& actions) = 0;
    // A question or a refusal for the player.
    virtual AskAnswer ask(const QString& text, const QString& caption, AskButtons buttons,
                          AskIcon icon) = 0;

    // A modal dialog of the game's own (TEmptyMove ...): `run` builds it over the given parent,
    // runs it through RunModal and returns its answer. The window passes itself as the parent.
    using DialogRun = std::function<int(QWidget* parent)>;
    virtual int askDialog(const DialogRun& run) { return run(nullptr); }

    // The size of the table the cards lie on, for layouts that depend on it.
    virtual QSize tableSize() const = 0;
    // Where the pointer was at the mouse event being handled, in table coordinates.
    virtual QPoint pointerPos() const = 0;
};
