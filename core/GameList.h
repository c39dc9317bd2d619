#pragma once
// The one list of the ten games: what each is called in both languages, its commands, its
// statistics tab and its rules file. The game catalog, the command table, the menus, the
// statistics and Glory hall tabs, the rules viewer and the tours all read it.

#include <QString>
#include <array>

// The index of a game. It orders the statistics blocks, TourScores, the tour and the tabs.
enum GameKindValue {
    GamePyramid = 0,
    GameGolf = 1,
    GameKlondike = 2,
    GameCanfield = 3,
    GameCorners = 4,
    GameCalculation = 5,
    GameThreeShuffles = 6,
    GameReno = 7,
    GameTurkishKerchief = 8,
    GameFreeCell = 9,
};
inline constexpr int GameCount = 10;

struct TwoLanguages {
    const char* english;
    const char* russian;

    // In the interface language.
    QString text() const;
};

struct GameEntry {
    int kind;
    int command;          // starts the game (menu, command bar)
    int rulesCommand;     // shows its rules
    TwoLanguages menu;    // the "Game" menu item, with its accelerator
    TwoLanguages rulesMenu; // the "How to play" menu item
    const char* hint;     // the status line hint of the command
    const char* rulesHint;
    TwoLanguages caption; // the frame's caption while the game is on the table
    TwoLanguages tab;     // the statistics and Glory hall tab
    TwoLanguages rulesTitle;
    TwoLanguages rulesFile;
    bool separatorBefore; // in the menus
};

const std::array<GameEntry, GameCount>& Games();
// The entry of a kind, a game command or a rules command; null for none.
const GameEntry* GameOfKind(int kind);
const GameEntry* GameOfCommand(int command);
const GameEntry* GameOfRulesCommand(int command);
