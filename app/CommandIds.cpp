#include "app/CommandIds.h"

#include <array>

namespace {
// Indexed by GameKind.
constexpr std::array<int, 10> gameCommands = {CmPyramid,       CmGolf,      CmKlondike,
                                              CmCanfield,      CmCorners,   CmCalculation,
                                              CmThreeShuffles, CmReno,      CmTurkishKerchief,
                                              CmFreeCell};
constexpr std::array<int, 10> rulesCommands = {
    CmRulesPyramid,       CmRulesGolf, CmRulesKlondike,        CmRulesCanfield,
    CmRulesCorners,       CmRulesCalculation, CmRulesThreeShuffles, CmRulesReno,
    CmRulesTurkishKerchief, CmRulesFreeCell};

int indexOf(const std::array<int, 10>& table, int command)
{
    for (int k = 0; k < int(table.size()); ++k)
        if (table[k] == command)
            return k;
    return -1;
}
} // namespace

int GameCommand(int gameKind)
{
    return gameKind >= 0 && gameKind < int(gameCommands.size()) ? gameCommands[gameKind] : -1;
}

int GameKindOfCommand(int command) { return indexOf(gameCommands, command); }

int RulesCommand(int gameKind)
{
    return gameKind >= 0 && gameKind < int(rulesCommands.size()) ? rulesCommands[gameKind] : -1;
}

int GameKindOfRulesCommand(int command) { return indexOf(rulesCommands, command); }
