#include "app/MenuTable.h"

#include "app/CommandIds.h"
#include "core/Settings.h"

#include <map>

namespace {
constexpr MenuEntryKind Popup = MenuEntryKind::Popup;
constexpr MenuEntryKind End = MenuEntryKind::End;
constexpr MenuEntryKind Item = MenuEntryKind::Item;
constexpr MenuEntry Separator = {MenuEntryKind::Separator, 0, nullptr, nullptr};
} // namespace

const std::vector<MenuEntry>& MenuTable()
{
    static const std::vector<MenuEntry> table = {
        {Popup, 0, "&Game", "&Игра"},
        {Item, CmPyramid, "&Pyramid", "&Пирамида"},
        {Item, CmGolf, "&Golf", "&Гольф"},
        {Item, CmKlondike, "&Klondike", "Ко&сынка"},
        {Item, CmCanfield, "&Canfield", "&Кэнфилд"},
        {Item, CmCorners, "Co&rners", "&Уголки"},
        {Item, CmCalculation, "C&alculation", "&Ряды"},
        {Item, CmThreeShuffles, "&3 shuffles", "&3 перетасовки"},
        {Item, CmReno, "&Reno", "Р&ено"},
        Separator,
        {Item, CmTurkishKerchief, "&Turkish kerchief", "&Турецкий платок"},
        {Item, CmFreeCell, "&FreeCell", "Сво&бодная ячейка"},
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
        {Item, CmRulesPyramid, "&Pyramid", "&Пирамида"},
        {Item, CmRulesGolf, "&Golf", "&Гольф"},
        {Item, CmRulesKlondike, "&Klondike", "Ко&сынка"},
        {Item, CmRulesCanfield, "&Canfield", "&Кэнфилд"},
        {Item, CmRulesCorners, "Co&rners", "&Уголки"},
        {Item, CmRulesCalculation, "C&alculation", "&Ряды"},
        {Item, CmRulesThreeShuffles, "&3 shuffles", "&3 перетасовки"},
        {Item, CmRulesReno, "&Reno", "&Рено"},
        Separator,
        {Item, CmRulesTurkishKerchief, "&Turkish kerchief", "&Турецкий платок"},
        {Item, CmRulesFreeCell, "&FreeCell", "Сво&бодная ячейка"},
        {End, 0, nullptr, nullptr},
        {Item, CmAbout, "&About...", "&О программе"},
        {End, 0, nullptr, nullptr},
    };
    return table;
}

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

const char* CommandHint(int command)
{
    static const std::map<int, const char*> hints = {
        {CmPyramid, "Start 'Pyramyd' game"},
        {CmGolf, "Start 'Golf' game"},
        {CmCorners, "Start 'Corners' game"},
        {CmCalculation, "Start 'Calculation' game"},
        {CmReno, "Start 'Reno' game"},
        {CmCanfield, "Start 'Canfield' game"},
        {CmKlondike, "Start 'Klondike' game"},
        {CmThreeShuffles, "Start '3 shuffles' game"},
        {CmBackPicture, "Change back picture"},
        {CmSound, "Sound on/off"},
        {CmAutoPlay, "On / Off auto play mode"},
        {CmRulesPyramid, "Show 'Pyramid' games rules"},
        {CmBackUp, "Cancel last move"},
        {CmRulesReno, "Show 'Reno' game rules"},
        {CmRulesThreeShuffles, "Show '3 shuffles' game rules"},
        {CmRulesCalculation, "Show 'Calculation' game rules"},
        {CmRulesCorners, "Show 'Corners' game rules"},
        {CmRulesKlondike, "Show 'Klondike' game rules"},
        {CmRulesGolf, "Show 'Golf' game rules"},
        {CmRussian, "Switch to russian interface"},
        {CmEnglish, "Switch to english interface"},
        {CmTurkishKerchief, "Start 'Turkish kerchief' game"},
        {CmRulesTurkishKerchief, "Show 'Turkish kerchief' game rules"},
        {CmFreeCell, "Start 'FreeCell' game"},
        {CmRulesFreeCell, "Show 'FreeCell' game rules"},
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

const char* OptionsMenuCaption() { return RusInterface != 0 ? "Настройки" : "Options"; }
