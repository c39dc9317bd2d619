/*
 * Lays out the graph pages and builds the results page. LayOutGraphPage frames the graph control
 * above a row of labelled read-only boxes. TDynGraph prepares the stored results once and keeps
 * the entry behind each point. A moment after each pick, it copies the picked entry's score and
 * date into its four boxes.
 */
#include "club/DynGraph.h"

#include "club/GraphControl.h"
#include "club/GraphPreparation.h"
#include "club/StatDialogUnits.h"
#include "club/StatPages.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

void LayOutGraphPage(QWidget* page, TGraphControl* graph, QSize graphUnits,
                     const std::vector<GraphFigure>& figures, int gapUnits)
{
    auto* row = new QHBoxLayout;
    // Stretches at both ends centre the row; a gap in dialog units follows every figure, the last
    // one included.
    row->addStretch(1);
    for (const GraphFigure& figure : figures) {
        auto* label = new QLabel(figure.label, page);
        label->setBuddy(figure.box);
        row->addWidget(label);
        row->addWidget(figure.box);
        row->addSpacing(DialogUnits(page, gapUnits, 0).width());
    }
    row->addStretch(1);

    auto* frame = new QFrame(page);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    // The control moves into the frame, whose layout leaves one pixel inside its border.
    graph->setParent(frame);
    graph->setMinimumSize(DialogUnits(page, graphUnits.width(), graphUnits.height()));
    frameLayout->addWidget(graph);

    auto* layout = new QVBoxLayout(page);
    // Stretch 1 gives the frame, and so the graph, all the spare height.
    layout->addWidget(frame, 1);
    layout->addLayout(row);
}

TDynGraph::TDynGraph(const GameStatistics& stats, QWidget* parent) : QWidget(parent)
{
    ResultsGraph prepared = PrepareResultsGraph(stats, RusInterface != 0);
    data_ = std::move(prepared.data);
    entries_ = std::move(prepared.entries);

    graph_ = new TGraphControl(data_, this);
    const QString scoreText = Tr("Score", "Счет");
    const QString yearText = Tr("Year", "Год");
    const QString monthText = Tr("Month", "Месяц");
    const QString dayText = Tr("Day", "День");
    score_ = MakeFigureBox(this, 30, scoreText);
    year_ = MakeFigureBox(this, 30, yearText);
    month_ = MakeFigureBox(this, 20, monthText);
    day_ = MakeFigureBox(this, 20, dayText);

    LayOutGraphPage(this, graph_, QSize(240, 107),
                    {{scoreText, score_}, {yearText, year_}, {monthText, month_}, {dayText, day_}},
                    8);

    connect(graph_, &TGraphControl::selectionChanged, this,
            [this] { QTimer::singleShot(0, this, &TDynGraph::syncBoxes); });
    syncBoxes();
}

void TDynGraph::syncBoxes()
{
    if (data_.selected == data_.shown)
        return;
    const int point = data_.selected;
    // A point without an entry shows a default ResultEntry instead of indexing past the vector.
    const ResultEntry entry =
        point >= 0 && point < int(entries_.size()) ? entries_[size_t(point)] : ResultEntry{};
    score_->setText(QString::number(entry.score));
    year_->setText(QString::number(entry.year));
    month_->setText(QString::number(entry.month));
    day_->setText(QString::number(entry.day));
    // Recorded so the next call returns early unless another point is picked.
    data_.shown = point;
}
