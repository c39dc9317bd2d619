#include "app/GameCatalog.h"

#include "core/Texts.h"
#include "table/GameState.h"

// One include and one case per game whose library is built (tablora_<folder> defines
// TABLORA_<FOLDER>).
#ifdef TABLORA_KLONDIKE
#include "games/klondike/TKlondike.h"
#endif
#ifdef TABLORA_FREECELL
#include "games/freecell/TFreeCell.h"
#endif

TGameWindow* CreateGameWindow(int kind, QWidget* parent)
{
    switch (kind) {
#ifdef TABLORA_KLONDIKE
    case GameKlondike: return new TKlondike(parent);
#endif
#ifdef TABLORA_FREECELL
    case GameFreeCell: return new TFreeCell(parent);
#endif
    default: (void)parent; return nullptr;
    }
}

bool GameAvailable(int kind)
{
    switch (kind) {
#ifdef TABLORA_KLONDIKE
    case GameKlondike: return true;
#endif
#ifdef TABLORA_FREECELL
    case GameFreeCell: return true;
#endif
    default: return false;
    }
}

QString GameCaption(int kind)
{
    switch (kind) {
    case GamePyramid: return Tr("Tablora: Pyramid", "Tablora: Пирамида");
    case GameGolf: return Tr("Tablora: Golf", "Tablora: Гольф");
    case GameKlondike: return Tr("Tablora: Klondike", "Tablora: Косынка");
    case GameCanfield: return Tr("Tablora: Canfield", "Tablora: Кэнфилд");
    case GameCorners: return Tr("Tablora: Corners", "Tablora: Уголки");
    case GameCalculation: return Tr("Tablora: Calculation", "Tablora: Ряды");
    case GameThreeShuffles: return Tr("Tablora: Three shuffles", "Tablora: Три перетасовки");
    case GameReno: return Tr("Tablora: Reno", "Tablora: Рено");
    case GameTurkishKerchief: return Tr("Tablora: Turkish kerchief", "Tablora: Турецкий платок");
    case GameFreeCell: return Tr("Tablora: FreeCell", "Tablora: Свободная ячейка");
    default: return QStringLiteral("Tablora");
    }
}
