/*
 * Builds the FreeCell window's game info and passes it, with the FreeCell layout function, to the
 * shared rules window.
 */
#include "games/freecell/TFreeCell.h"

#include "games/freecell/FreeCellPlaces.h"

namespace {
constexpr int FallbackTableHeight = 480; // a window without a parent (tools)
}

GameInfo TFreeCell::Info(int tableHeight)
{
    GameInfo info;
    info.kind = GameFreeCell;
    info.title = QStringLiteral("FreeCell");
    info.scoreLabel = ScoreLabelPlace(tableHeight);
    info.timeLabel = TimeLabelPlace(tableHeight);
    info.labelsFollowBottom = true;
    return info;
}

// Info runs inside the initializer, before the base window exists, so the label places are worked
// out from the parent's height and not from this window's.
TFreeCell::TFreeCell(QWidget* parent)
    : TRulesGameWindow(parent, Info(parent ? parent->height() : FallbackTableHeight),
                       &FreeCellLayout)
{
}
