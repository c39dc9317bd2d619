#pragma once
// Carrying several cards at once. A carry is planned on a copy of the table as a list of
// single-card steps; the game then plays the steps one by one, each with its slide.

#include "games/freecell/FreeCellTable.h"

#include <vector>

// The most cards that can be carried with f empty free cells and n empty columns.
int maxCarry(int freeCells, int emptyColumns);

// How many cards, counted from the column's last card upwards, form a run of descending,
// alternating cards whose top card (the base) goes on `target`; 0 when there is no such run.
int findSequence(const std::vector<int>& column, int target);

struct CarryAction {
    enum Kind {
        Unselect, // drop the selection
        Select,   // select the top card of `from`
        Move,     // one step: select `from`'s top card, slide it onto `to`, put it there
    };
    Kind kind = Move;
    FreeCellPile from;
    FreeCellPile to;

    friend bool operator==(const CarryAction&, const CarryAction&) = default;
};
using CarryPlan = std::vector<CarryAction>;

struct CarryOutcome {
    enum Kind {
        Nothing, // no run fits, or no room at all: nothing happens
        TooMany, // the run is longer than `limit` cards
        Carry,   // `plan` carries the run
    };
    Kind kind = Nothing;
    int limit = 0; // maxCarry, for the refusal
    CarryPlan plan;
};

// Carries the run ending in `source`'s last card onto column `target`.
CarryOutcome planCarry(const FreeCellTable& table, int source, int target);

// Moves the run at the bottom of `source` into the empty column `empty`, as far as the room
// allows; with `limitCard` (not NoCard) the run stops at that card, which goes into `empty` last.
CarryPlan planColumnMove(const FreeCellTable& table, int source, int empty, int limitCard = NoCard);

