#include "club/DisGraph.h"

#include "club/DynGraph.h"
#include "club/GraphControl.h"
#include "club/GraphPreparation.h"
#include "club/StatDialogUnits.h"
#include "club/StatPages.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

TDisGraph::TDisGraph(const GameStatistics& stats, QWidget* parent) : QWidget(parent)
{
    data_ = PrepareScoresDistribution(stats, RusInterface != 0).data;

    graph_ = new TGraphControl(data_, this);
    const QString scoreText = Tr("Score", "Счет");
    const QString countText = Tr("Count", "Количество");
    score_ = MakeFigureBox(this, 30, scoreText);
    count_ = MakeFigureBox(this, 30, countText);

    auto* figures = new QHBoxLayout;
    figures->addStretch(1);
    for (auto [text, box] : {std::pair{scoreText, score_}, std::pair{countText, count_}}) {
        auto* label = new QLabel(text, this);
        label->setBuddy(box);
        figures->addWidget(label);
        figures->addWidget(box);
        figures->addSpacing(DialogUnits(this, 16, 0).width());
    }
    figures->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FramedGraph(this, graph_, 240, 134), 1);
    layout->addLayout(figures);

    connect(graph_, &TGraphControl::selectionChanged, this,
            [this] { QTimer::singleShot(0, this, &TDisGraph::syncBoxes); });
    syncBoxes();
}

void TDisGraph::syncBoxes()
{
    if (data_.selected == data_.shown)
        return;
    const int point = data_.selected;
    score_->setText(QString::number(point));
    count_->setText(QString::number(data_.valueAt(point)));
    data_.shown = point;
}
