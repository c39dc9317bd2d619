/*
 * Maps a command number to the game kind it starts, or -1.
 */
#include "app/CommandIds.h"

#include "core/GameList.h"

int GameKindOfCommand(int command)
{
    const GameEntry* game = GameOfCommand(command);
    return game ? game->kind : -1;
}
