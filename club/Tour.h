#pragma once
// Tours: the ten games played once each in GameKind order, their scores added up. The first
// eight (Pyramid to Reno) make a small tour, recorded on the way to Turkish kerchief; a tour
// finished early counts what it has reached, as a small tour before Turkish kerchief and as a
// full tour from there on. The totals go into the player's tour statistics and the hall of fame.
//
// The client window drives the tour commands through a TourTable: the tour itself knows no game
// window, it only asks the table to launch the next game.

#include "core/GameList.h"

#include <array>

class QWidget;

// Whether a tour is running. The client's enablers read it: during a tour the games are started
// only by the tour's own commands.
extern bool TourActive;

using TourScoreArray = std::array<int, GameCount>;

// What a tour needs of the table it runs on.
class TourTable {
public:
    virtual ~TourTable() = default;

    // A move runs or a game is being launched: no tour command may act now.
    virtual bool busy() const = 0;
    // The kind of the game started last (-1 before the first one) and every game's latest score.
    virtual int gameKind() const = 0;
    virtual void setGameKind(int kind) = 0;
    virtual TourScoreArray& scores() = 0;
    // The game on the table as it stands this moment: its kind, or -1 without a game, and its
    // score (the scores above are only written on the game's ticks).
    virtual int liveKind() const = 0;
    virtual int liveScore() const = 0;
    // Whether a game of this kind can be played here.
    virtual bool available(int kind) const = 0;
    // Replaces the game on the table by a new game of this kind; false when that did not happen.
    virtual bool launch(int kind) = 0;
    virtual void deleteGame() = 0;
    // The last move of the game on the table can no longer be taken back.
    virtual void dropBackUp() = 0;
    // The owner of the tour's questions and windows.
    virtual QWidget* window() const = 0;
};

// The sum of the scores.
int TourTotal(const TourScoreArray& scores);

// Start a new tour: the game on the table goes, the scores are cleared, and the first game of
// the tour is dealt. Nothing while busy or while a tour runs.
void StartTour(TourTable& table);
// Continue to the next game of the tour; after the last one, finish the tour. Moving on to
// Turkish kerchief records the small tour. Nothing while busy or without a tour.
void NextTourGame(TourTable& table);
// Finish the tour, when the player confirms: record the total, offer it to the hall of fame,
// show the tour's score and the Glory hall. Declined, the tour goes on.
void FinishTour(TourTable& table);
// The "Current tour score" window, over the scores as they stand. Nothing while busy.
void ShowTourScore(TourTable& table);

// The run that plays a tour has ended (the player leaves or another one logs in): the tour ends
// with it and nothing is recorded.
void AbandonTour();
