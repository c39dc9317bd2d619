#include "club/BigStat.h"

#include "club/Club.h"
#include "club/StatPages.h"
#include "club/StatTabRows.h"
#include "core/Texts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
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
        return Tr("Tour", "Полный тур");
    if (tab == 11)
        return Tr("Small tour", "Малый тур");
    return GameTabName(tab);
}

} // namespace

TBigStat::TBigStat(const PlayerRecord* player, int gameKind, QWidget* parent)
    : QDialog(parent), tabs_(new TStatTabRows(4, this)), pages_(new QStackedWidget(this)),
      ok_(new QPushButton(Tr("OK", "Закрыть"), this))
{
    setWindowTitle(Tr("Personal statistics", "Личная статистика"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    // The pages copy what they show from this record, so nobody's later results, deletions or
    // a merge of the club file reach an open window.
    std::unique_ptr<PlayerRecord> empty;
    if (!player) {
        empty = std::make_unique<PlayerRecord>();
        *empty = PlayerRecord{};
        player = empty.get();
    }
    for (int tab = 0; tab < StatisticsTabCount; ++tab) {
        tabs_->addTab(TabName(tab));
        pages_->addWidget(new TMainStat(TabBlock(*player, tab), pages_));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(tabs_, &TStatTabRows::currentChanged, this, &TBigStat::showTab);
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);

    const int first = gameKind >= 0 && gameKind < StatisticsGameCount ? gameKind : 0;
    tabs_->setCurrentIndex(first);
    showTab(first);
    tabs_->focusCurrentTab();
}

TMainStat* TBigStat::page(int tab) const
{
    return qobject_cast<TMainStat*>(pages_->widget(tab));
}

int TBigStat::currentTab() const { return pages_->currentIndex(); }

void TBigStat::showTab(int tab)
{
    if (tab >= 0 && tab < pages_->count())
        pages_->setCurrentIndex(tab);
}

TBigStat* OpenPersonalStatistics(QWidget* parent, int gameKind)
{
    auto* dialog = new TBigStat(CurrentPlayer(), gameKind, parent);
    dialog->show();
    return dialog;
}
