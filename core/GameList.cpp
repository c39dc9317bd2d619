/*
 * Holds the one static table of game entries, built on first use, and finds entries by kind, by
 * game command or by rules command. Each two-language field becomes text in the interface language
 * only when it is read, through TwoLanguages::text, so a change of language needs no rebuilding of
 * the table.
 */
#include "core/GameList.h"

#include "core/Texts.h"

// Tr picks one of the two by the interface language.
QString TwoLanguages::text() const { return Tr(english, russian); }

const std::array<GameEntry, GameCount>& Games()
{
    // Entries stand in kind order, GamePyramid to GameFreeCell, so the entry at position k has
    // kind k; GameOfKind relies on this and indexes directly. Only the Turkish kerchief entry has
    // separatorBefore set. The hints are plain English strings, not two-language pairs.
    static const std::array<GameEntry, GameCount> games{{
        {GamePyramid, 1682, 1698, {"&Pyramid", "&Пирамида"}, {"&Pyramid", "&Пирамида"},
         "Start 'Pyramyd' game", "Show 'Pyramid' games rules",
         {"Tablora: Pyramid", "Tablora: Пирамида"}, {"Pyramid", "Пирамида"},
         {"How to play: Pyramid", "Как играть: Пирамида"},
         {".\\HELP\\PYRAMID.ENG", ".\\HELP\\PYRAMID.RUS"}, false},
        {GameGolf, 1683, 1706, {"&Golf", "&Гольф"}, {"&Golf", "&Гольф"}, "Start 'Golf' game",
         "Show 'Golf' game rules", {"Tablora: Golf", "Tablora: Гольф"}, {"Golf", "Гольф"},
         {"How to play: Golf", "Как играть: Гольф"}, {".\\HELP\\GOLF.ENG", ".\\HELP\\GOLF.RUS"},
         false},
        {GameKlondike, 1688, 1705, {"&Klondike", "Ко&сынка"}, {"&Klondike", "Ко&сынка"},
         "Start 'Klondike' game", "Show 'Klondike' game rules",
         {"Tablora: Klondike", "Tablora: Косынка"}, {"Klondike", "Косынка"},
         {"How to play: Klondike", "Как играть: Косынка"},
         {".\\HELP\\KLONDIKE.ENG", ".\\HELP\\KLONDIKE.RUS"}, false},
        {GameCanfield, 1687, 1704, {"&Canfield", "&Кэнфилд"}, {"&Canfield", "&Кэнфилд"},
         "Start 'Canfield' game", "Show 'Canfield' game rules",
         {"Tablora: Canfield", "Tablora: Кэнфилд"}, {"Canfield", "Кэнфилд"},
         {"How to play: Canfield", "Как играть: Кэнфилд"},
         {".\\HELP\\CANFIELD.ENG", ".\\HELP\\CANFIELD.RUS"}, false},
        {GameCorners, 1684, 1703, {"Co&rners", "&Уголки"}, {"Co&rners", "&Уголки"},
         "Start 'Corners' game", "Show 'Corners' game rules",
         {"Tablora: Corners", "Tablora: Уголки"}, {"Corners", "Уголки"},
         {"How to play: Corners", "Как играть: Уголки"},
         {".\\HELP\\CORNERS.ENG", ".\\HELP\\CORNERS.RUS"}, false},
        {GameCalculation, 1685, 1702, {"C&alculation", "&Ряды"}, {"C&alculation", "&Ряды"},
         "Start 'Calculation' game", "Show 'Calculation' game rules",
         {"Tablora: Calculation", "Tablora: Ряды"}, {"Calculation", "Ряды"},
         {"How to play: Calculation", "Как играть: Ряды"},
         {".\\HELP\\CALC.ENG", ".\\HELP\\CALC.RUS"}, false},
        {GameThreeShuffles, 1689, 1701, {"&3 shuffles", "&3 перетасовки"},
         {"&3 shuffles", "&3 перетасовки"}, "Start '3 shuffles' game",
         "Show '3 shuffles' game rules", {"Tablora: Three shuffles", "Tablora: Три перетасовки"},
         {"3 shuffles", "3 перетасовки"}, {"How to play: 3 shuffles", "Как играть: Три перетасовки"},
         {".\\HELP\\S3.ENG", ".\\HELP\\S3.RUS"}, false},
        {GameReno, 1686, 1700, {"&Reno", "Р&ено"}, {"&Reno", "&Рено"}, "Start 'Reno' game",
         "Show 'Reno' game rules", {"Tablora: Reno", "Tablora: Рено"}, {"Reno", "Рено"},
         {"How to play: Reno", "Как играть: Рено"}, {".\\HELP\\RENO.ENG", ".\\HELP\\RENO.RUS"},
         false},
        {GameTurkishKerchief, 1709, 1710, {"&Turkish kerchief", "&Турецкий платок"},
         {"&Turkish kerchief", "&Турецкий платок"}, "Start 'Turkish kerchief' game",
         "Show 'Turkish kerchief' game rules",
         {"Tablora: Turkish kerchief", "Tablora: Турецкий платок"},
         {"Turkish kerchief", "Турецкий платок"},
         {"How to play: Turkish kerchief", "Как играть: Турецкий платок"},
         {".\\HELP\\TURK.ENG", ".\\HELP\\TURK.RUS"}, true},
        {GameFreeCell, 1711, 1712, {"&FreeCell", "Сво&бодная ячейка"},
         {"&FreeCell", "Сво&бодная ячейка"}, "Start 'FreeCell' game",
         "Show 'FreeCell' game rules", {"Tablora: FreeCell", "Tablora: Свободная ячейка"},
         {"FreeCell", "Свободная ячейка"},
         {"How to play: FreeCell", "Как играть: Свободная ячейка"},
         {".\\HELP\\FREECELL.ENG", ".\\HELP\\FREECELL.RUS"}, false},
    }};
    // A reference to the static table, which lives until the program ends, so pointers into it
    // stay valid.
    return games;
}

const GameEntry* GameOfKind(int kind)
{
    // Range check, then direct indexing: kind 8 gives the Turkish kerchief entry, while -1 or 10
    // gives null.
    return kind >= 0 && kind < GameCount ? &Games()[size_t(kind)] : nullptr;
}

const GameEntry* GameOfCommand(int command)
{
    // A linear search through all ten entries; the first entry whose game command matches is
    // returned.
    for (const GameEntry& g : Games())
        if (g.command == command)
            return &g;
    // Null when no entry has this command, so callers can tell game commands from other commands.
    return nullptr;
}

const GameEntry* GameOfRulesCommand(int command)
{
    // The same search, over the rules commands.
    for (const GameEntry& g : Games())
        if (g.rulesCommand == command)
            return &g;
    return nullptr;
}
