/*
 * Builds the menu bar as one flat list of entries in both languages. A hand-written skeleton holds
 * two marker entries that stand for the games, and WithGames expands them from the list of games.
 * A Popup entry opens a menu and the next End at its depth closes it, so the nesting is carried
 * only by the order of the list. The command bar is a fixed list of buttons and pixel spacers.
 * CommandHint looks a command up among the games before it tries the fixed table of hints.
 */
#include "app/MenuTable.h"

#include "app/CommandIds.h"
#include "core/GameList.h"
#include "core/Settings.h"

#include <map>

namespace {
constexpr MenuEntryKind Popup = MenuEntryKind::Popup;
constexpr MenuEntryKind End = MenuEntryKind::End;
constexpr MenuEntryKind Item = MenuEntryKind::Item;
// A plain separator carries command 0, which tells it apart from the two markers below, so
// WithGames copies it as it is.
constexpr MenuEntry Separator = {MenuEntryKind::Separator, 0, nullptr, nullptr};
// Where the games' items go, in the order of the list of games.
constexpr MenuEntry GamesMarker = {MenuEntryKind::Separator, -1, nullptr, nullptr};
// Marks where the games' rules items go, under How to play. Its command, -2, is what tells it
// apart from GamesMarker, since both are of Separator kind.
constexpr MenuEntry RulesMarker = {MenuEntryKind::Separator, -2, nullptr, nullptr};

// Copies the skeleton and replaces each marker by one item per game from Games(), in that list's
// order. A game whose separatorBefore is set gets a separator in front of its item. For example,
// with three games where only the second has separatorBefore, GamesMarker becomes Item, Separator,
// Item, Item.
std::vector<MenuEntry> WithGames(const std::vector<MenuEntry>& skeleton)
{
    std::vector<MenuEntry> out;
    for (const MenuEntry& e : skeleton) {
        const bool games = e.kind == GamesMarker.kind && e.command == GamesMarker.command;
        const bool rules = e.kind == RulesMarker.kind && e.command == RulesMarker.command;
        if (!games && !rules) {
            out.push_back(e);
            continue;
        }
        for (const GameEntry& g : Games()) {
            if (g.separatorBefore)
                out.push_back(Separator);
            // The games marker takes each game's command and menu text; the rules marker takes its
            // rules command and rules text.
            const TwoLanguages& text = games ? g.menu : g.rulesMenu;
            out.push_back({Item, games ? g.command : g.rulesCommand, text.english, text.russian});
        }
    }
    return out;
}
} // namespace

// The table is built on the first call and kept for the whole process, so its games' items are
// those that Games() held at that call. In the skeleton, Special is a popup nested inside Options,
// How to play is nested inside Help, and BackUp is an item on the menu bar itself.
const std::vector<MenuEntry>& MenuTable()
{
    static const std::vector<MenuEntry> table = WithGames({
        {Popup, 0, "&Game", "&Игра"},
        GamesMarker,
        Separator,
        {Item, CmStatistics, "&Statistics", "&Статистика"},
        Separator,
        {Item, CmNewPlayer, "&New Player", "&Новый игрок"},
        Separator,
        {Item, CmExit, "E&xit\tAlt+F4", "Выход\tAlt+F4"},
        {End, 0, nullptr, nullptr},

        {Popup, 0, "&Tour sequence", "&Тур"},
        {Item, CmNextTourGame, "&Continue to next game", "&Перейти к следующей игре"},
        {Item, CmShowTourScore, "Show s&core", "Показать текущий &счет"},
        {Item, CmHallOfFame, "Show &high scores", "За&л славы"},
        {Item, CmFinishTour, "&Finish tour sequence", "&Завершить тур"},
        {Item, CmStartTour, "&Start a new tour", "&Начать новый тур"},
        {End, 0, nullptr, nullptr},

        {Item, CmBackUp, "&BackUp", "&Отменить ход"},

        {Popup, 0, "&Options", "&Настройки"},
        {Item, CmAutoPlay, "&AutoPlay", "&Автоукладка карт"},
        {Item, CmSound, "&Sound effects", "&Звуковое сопровождение"},
        {Item, CmShowIntro, "Show &Intro on startup", "Заставка при запуске"},
        {Item, CmVelocity, "&Velocity of displacement ", "&Скорость перемещения"},
        {Item, CmBackPicture, "&Back picture", "Ру&башка"},
        {Item, CmSelectDeck, "Select &Deck", "&Вид колоды"},
        Separator,
        {Popup, 0, "S&pecial", "С&пециальные"},
        {Item, CmChangePassword, "Change &password", "Сменить &пароль"},
        {Item, CmClearStatistic, "Clear &statistic", "Очистить &статистику"},
        {Item, CmDeletePlayer, "&Delete player from tablor club", "&Удалить игрока из клуба"},
        {End, 0, nullptr, nullptr},
        Separator,
        {Item, CmRussian, "&Russian interface", "&Русский интерфейс"},
        {Item, CmEnglish, "&English interface", "&English interface"},
        {End, 0, nullptr, nullptr},

        {Popup, 0, "&Help", "&Справка"},
        {Popup, 0, "How to &play", "&Как играть"},
        RulesMarker,
        {End, 0, nullptr, nullptr},
        {Item, CmAbout, "&About...", "&О программе"},
        {End, 0, nullptr, nullptr},
    });
    return table;
}

// The games' buttons are parted by 4-pixel spacers. The groups are parted by 12-pixel spacers:
// games, then tour and scores, then BackUp, then New Player and Exit, then About. Each command
// here is one that HasButton accepts, so every button gets a picture.
const std::vector<CommandBarItem>& CommandBarLayout()
{
    static const std::vector<CommandBarItem> layout = {
        {CmPyramid, 0}, {0, 4}, {CmGolf, 0}, {0, 4}, {CmKlondike, 0}, {0, 4},
        {CmCanfield, 0}, {0, 4}, {CmCorners, 0}, {0, 4}, {CmCalculation, 0}, {0, 4},
        {CmThreeShuffles, 0}, {0, 4}, {CmReno, 0}, {0, 4}, {CmTurkishKerchief, 0}, {0, 4},
        {CmFreeCell, 0}, {0, 12},
        {CmStartTour, 0}, {CmNextTourGame, 0}, {CmFinishTour, 0}, {CmShowTourScore, 0},
        {CmHallOfFame, 0}, {CmStatistics, 0}, {0, 12},
        {CmBackUp, 0}, {0, 12},
        {CmNewPlayer, 0}, {CmExit, 0}, {0, 12},
        {CmAbout, 0},
    };
    return layout;
}

// A game's own hint, or else its rules hint, comes first, so the table below only answers other
// commands. A command found in neither place gives nullptr. The table is built once, on the first
// call that gets past the two game look-ups.
const char* CommandHint(int command)
{
    if (const GameEntry* game = GameOfCommand(command))
        return game->hint;
    if (const GameEntry* game = GameOfRulesCommand(command))
        return game->rulesHint;
    static const std::map<int, const char*> hints = {
        {CmBackPicture, "Change back picture"},
        {CmSound, "Sound on/off"},
        {CmAutoPlay, "On / Off auto play mode"},
        {CmBackUp, "Cancel last move"},
        {CmRussian, "Switch to russian interface"},
        {CmEnglish, "Switch to english interface"},
        {CmAbout, "About the Tablora application"},
        {CmVelocity, "Velocity of displacement"},
        {CmNewPlayer, "Select a new player"},
        {CmStatistics, "Current game statistics"},
        {CmSelectDeck, "Select deck"},
        {CmChangePassword, "Change password to enter in Tablora"},
        {CmClearStatistic, "Clear your personal statistic information"},
        {CmShowIntro, "On / off intro"},
        {CmExit, "Quits Tablora"},
    };
    const auto it = hints.find(command);
    return it == hints.end() ? nullptr : it->second;
}

