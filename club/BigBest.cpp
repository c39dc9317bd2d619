#include "club/BigBest.h"

#include "club/BigBestPages.h"
#include "club/Club.h"
#include "club/Rankings.h"
#include "club/StatTabRows.h"
#include "core/Texts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <vector>

TBigBest::TBigBest(QWidget* parent)
    : QDialog(parent), tabs_(new TStatTabRows(5, this)), pages_(new QStackedWidget(this)),
      ok_(new QPushButton(Tr("OK", "Закрыть"), this))
{
    setWindowTitle(Tr("Glory hall", "Зал славы"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    std::vector<const PlayerRecord*> members;
    members.reserve(size_t(ClubCount()));
    for (int i = 0; i < ClubCount(); ++i)
        members.push_back(&ClubRecord(i));
    const ClubView club(members.data(), members.size());

    // The pages get finished lines only: nothing here refers into the club table afterwards.
    tabs_->addTab(Tr("Tour", "Полный тур"));
    pages_->addWidget(new TRatingDlg(ResultLines(club, RankResults(club, &PlayerRecord::tourStats)), pages_));
    tabs_->addTab(Tr("Small tour", "Малый тур"));
    pages_->addWidget(new TRatingDlg(ResultLines(club, RankResults(club, &PlayerRecord::smallTourStats)), pages_));
    tabs_->addTab(Tr("General rating", "Общий рейтинг"));
    pages_->addWidget(new TRatingDlg(GeneralRatingLines(club, RankGeneralRating(club)), pages_));
    for (int game = 0; game < StatisticsGameCount; ++game) {
        tabs_->addTab(GameTabName(game));
        pages_->addWidget(new TGameRating(GameRatingLines(club, game), pages_));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(tabs_, &TStatTabRows::currentChanged, this, &TBigBest::showTab);
    connect(ok_, &QPushButton::clicked, this, &QDialog::close);
    tabs_->setCurrentIndex(0);
    showTab(0);
}

QWidget* TBigBest::page(int tab) const { return pages_->widget(tab); }

int TBigBest::currentTab() const { return pages_->currentIndex(); }

void TBigBest::showTab(int tab)
{
    if (tab >= 0 && tab < pages_->count())
        pages_->setCurrentIndex(tab);
}

TBigBest* OpenGloryHall(QWidget* parent)
{
    auto* dialog = new TBigBest(parent);
    dialog->show();
    return dialog;
}
