/*
 * Builds the scores-distribution page: a graph control drawing the prepared data, with a score box
 * and a count box laid out beneath it.
 */
#include "club/DisGraph.h"

#include "club/DynGraph.h"
#include "club/GraphControl.h"
#include "club/GraphPreparation.h"
#include "club/StatPages.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QLineEdit>
#include <QTimer>

TDisGraph::TDisGraph(const GameStatistics& stats, QWidget* parent) : QWidget(parent)
{
    data_ = PrepareScoresDistribution(stats, RusInterface != 0).data;

    graph_ = new TGraphControl(data_, this);
    const QString scoreText = Tr("Score", "Счет");
    const QString countText = Tr("Count", "Количество");
    score_ = MakeFigureBox(this, 30, scoreText);
    count_ = MakeFigureBox(this, 30, countText);

    LayOutGraphPage(this, graph_, QSize(240, 134), {{scoreText, score_}, {countText, count_}}, 16);

    // The boxes update from a zero-delay timer, after the control has finished handling the pick.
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
    // valueAt gives 0 for a point outside the values.
    count_->setText(QString::number(data_.valueAt(point)));
    data_.shown = point;
}
