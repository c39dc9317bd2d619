#include "app/CommandIds.h"

#include <array>

namespace {
// Indexed by GameKind.
constexpr std::array<int, 10> gameCommands = {CmPyramid,       CmGolf,      CmKlondike,
                                              CmCanfield,      CmCorners,   CmCalculation,
                                              CmThreeShuffles, CmReno,      CmTurkishKerchief,
                                              CmFreeCell};
} // namespace

int GameKindOfCommand(int command)
{
    for (int k = 0; k < int(gameCommands.size()); ++k)
        if (gameCommands[k] == command)
            return k;
    return -1;
}
