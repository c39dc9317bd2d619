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

QWidget* FramedGraph(QWidget* page, TGraphControl* graph, int widthUnits, int heightUnits)
{
    auto* frame = new QFrame(page);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    graph->setParent(frame);
    graph->setMinimumSize(DialogUnits(page, widthUnits, heightUnits));
    layout->addWidget(graph);
    return frame;
}

namespace {

void AddFigure(QHBoxLayout* row, QWidget* page, const QString& label, QLineEdit* box)
{
    auto* text = new QLabel(label, page);
    text->setBuddy(box);
    row->addWidget(text);
    row->addWidget(box);
    row->addSpacing(DialogUnits(page, 8, 0).width());
}

} // namespace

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

    auto* figures = new QHBoxLayout;
    figures->addStretch(1);
    AddFigure(figures, this, scoreText, score_);
    AddFigure(figures, this, yearText, year_);
    AddFigure(figures, this, monthText, month_);
    AddFigure(figures, this, dayText, day_);
    figures->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FramedGraph(this, graph_, 240, 107), 1);
    layout->addLayout(figures);

    connect(graph_, &TGraphControl::selectionChanged, this,
            [this] { QTimer::singleShot(0, this, &TDynGraph::syncBoxes); });
    syncBoxes();
}

void TDynGraph::syncBoxes()
{
    if (data_.selected == data_.shown)
        return;
    const int point = data_.selected;
    const ResultEntry entry =
        point >= 0 && point < int(entries_.size()) ? entries_[size_t(point)] : ResultEntry{};
    score_->setText(QString::number(entry.score));
    year_->setText(QString::number(entry.year));
    month_->setText(QString::number(entry.month));
    day_->setText(QString::number(entry.day));
    data_.shown = point;
}
