#include "club/BigStat.h"

#include "club/Club.h"
#include "club/StatPages.h"
#include "club/StatTabRows.h"
#include "core/Texts.h"

#include <memory>

namespace {

const GameStatistics& TabBlock(const PlayerRecord& record, int tab)
{
    if (tab == 10)
        return record.tourStats;
    if (tab == 11)
        return record.smallTourStats;
    return record.gameStats[tab];
}

QString TabName(int tab)
{
    if (tab == 10)
        return TourTabName();
    if (tab == 11)
        return SmallTourTabName();
    return GameTabName(tab);
}

} // namespace

TBigStat::TBigStat(const PlayerRecord* player, int gameKind, QWidget* parent)
    : TStatWindow(4, Tr("Personal statistics", "Личная статистика"), parent)
{
    // The pages copy what they show from this record, so nobody's later results, deletions or
    // a merge of the club file reach an open window.
    std::unique_ptr<PlayerRecord> empty;
    if (!player) {
        empty = std::make_unique<PlayerRecord>(); // value-initialised: all zero
        player = empty.get();
    }
    for (int tab = 0; tab < StatisticsTabCount; ++tab)
        addPage(TabName(tab), new TMainStat(TabBlock(*player, tab), pageParent()));

    showFirst(gameKind >= 0 && gameKind < StatisticsGameCount ? gameKind : 0);
}

TMainStat* TBigStat::page(int tab) const { return qobject_cast<TMainStat*>(pageWidget(tab)); }

TBigStat* OpenPersonalStatistics(QWidget* parent, int gameKind)
{
    auto* dialog = new TBigStat(CurrentPlayer(), gameKind, parent);
    dialog->show();
    return dialog;
}
