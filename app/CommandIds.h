#pragma once
// The program's command numbers. A command bar button's picture has the number of its command.

enum CommandId : int {
    CmPyramid = 1682,
    CmGolf = 1683,
    CmCorners = 1684,
    CmCalculation = 1685,
    CmReno = 1686,
    CmCanfield = 1687,
    CmKlondike = 1688,
    CmThreeShuffles = 1689,
    CmBackPicture = 1690,
    CmStartTour = 1691,
    CmNextTourGame = 1692,
    CmShowTourScore = 1693,
    CmHallOfFame = 1694,
    CmFinishTour = 1695,
    CmSound = 1696,
    CmAutoPlay = 1697,
    CmRulesPyramid = 1698,
    CmBackUp = 1699,
    CmRulesReno = 1700,
    CmRulesThreeShuffles = 1701,
    CmRulesCalculation = 1702,
    CmRulesCorners = 1703,
    CmRulesCanfield = 1704,
    CmRulesKlondike = 1705,
    CmRulesGolf = 1706,
    CmRussian = 1707,
    CmEnglish = 1708,
    CmTurkishKerchief = 1709,
    CmRulesTurkishKerchief = 1710,
    CmFreeCell = 1711,
    CmRulesFreeCell = 1712,
    CmAbout = 2009,
    CmVelocity = 11842,
    CmNewPlayer = 11843,
    CmStatistics = 11844,
    CmSelectDeck = 11845,
    CmChangePassword = 11847,
    CmClearStatistic = 11848,
    CmDeletePlayer = 11849,
    CmShowIntro = 11850,
    CmExit = 24310,
};

// The command that starts game kind k, and back; -1 when the number is none of them.
int GameCommand(int gameKind);
int GameKindOfCommand(int command);
// The command that shows the rules of game kind k, and back; -1 when none.
int RulesCommand(int gameKind);
int GameKindOfRulesCommand(int command);
