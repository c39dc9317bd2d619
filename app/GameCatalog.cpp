/*
 * Builds game windows by kind through a static map from kind to factory function, which holds only
 * the games whose TABLORA_ macro is defined at build time. CreateGameWindow looks the kind up and
 * calls its factory. GameAvailable answers from the same map, so a kind is available exactly when
 * it can be built. GameCaption reads its caption from the game list and does not depend on the
 * map.
 */
#include "app/GameCatalog.h"

#include "core/Texts.h"
#include "table/GameState.h"

#include <map>

// One include and one factory line per game whose library is built (tablora_<folder> defines
// TABLORA_<FOLDER>).
#ifdef TABLORA_KLONDIKE
#include "games/klondike/TKlondike.h"
#endif
#ifdef TABLORA_FREECELL
#include "games/freecell/TFreeCell.h"
#endif
#ifdef TABLORA_CANFIELD
#include "games/canfield/TCanfield.h"
#endif
#ifdef TABLORA_RENO
#include "games/reno/TReno.h"
#endif
#ifdef TABLORA_CALCULATION
#include "games/calculation/TCalculation.h"
#endif
#ifdef TABLORA_CORNERS
#include "games/corners/TCorners.h"
#endif
#ifdef TABLORA_THREESHUFFLES
#include "games/threeshuffles/TS3.h"
#endif
#ifdef TABLORA_PYRAMID
#include "games/pyramid/TPyramid.h"
#endif
#ifdef TABLORA_GOLF
#include "games/golf/TGolf.h"
#endif
#ifdef TABLORA_TURKISH_KERCHIEF
#include "games/turkish_kerchief/TTurkPlate.h"
#endif

namespace {

template <class Window>
TGameWindow* Make(QWidget* parent)
{
    return new Window(parent);
}

using Factory = TGameWindow* (*)(QWidget*);

// How each game's window is built; a game whose library is not built has no line.
const std::map<int, Factory>& Factories()
{
    // Built once on first use, so callers need no set-up order; if a kind were listed twice, the
    // map would keep its first line.
    static const std::map<int, Factory> factories = {
#ifdef TABLORA_KLONDIKE
        {GameKlondike, &Make<TKlondike>},
#endif
#ifdef TABLORA_FREECELL
        {GameFreeCell, &Make<TFreeCell>},
#endif
#ifdef TABLORA_CANFIELD
        {GameCanfield, &Make<TCanfield>},
#endif
#ifdef TABLORA_RENO
        {GameReno, &Make<TReno>},
#endif
#ifdef TABLORA_CALCULATION
        {GameCalculation, &Make<TCalculation>},
#endif
#ifdef TABLORA_CORNERS
        {GameCorners, &Make<TCorners>},
#endif
#ifdef TABLORA_THREESHUFFLES
        {GameThreeShuffles, &Make<TS3>},
#endif
#ifdef TABLORA_PYRAMID
        {GamePyramid, &Make<TPyramid>},
#endif
#ifdef TABLORA_GOLF
        {GameGolf, &Make<TGolf>},
#endif
#ifdef TABLORA_TURKISH_KERCHIEF
        {GameTurkishKerchief, &Make<TTurkPlate>},
#endif
    };
    return factories;
}

} // namespace

TGameWindow* CreateGameWindow(int kind, QWidget* parent)
{
    const auto it = Factories().find(kind);
    // An unknown or unbuilt kind, such as -1, gives null and builds nothing.
    return it == Factories().end() ? nullptr : it->second(parent);
}

bool GameAvailable(int kind) { return Factories().count(kind) > 0; }

QString GameCaption(int kind)
{
    const GameEntry* game = GameOfKind(kind);
    // A kind missing from the game list falls back to the plain program name.
    return game ? game->caption.text() : QStringLiteral("Tablora");
}
