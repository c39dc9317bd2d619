/*
 * Builds the statistics window. TMainStat holds a tab widget with a page of figures and two graph
 * pages, each given the same statistics when it is constructed. TGameStat lays out four labelled
 * read-only boxes and fills them once in its constructor from FormatStatFigures. Widths and
 * spacing come from dialog units, so they follow the widget's font.
 */
#include "club/StatPages.h"

#include "club/DisGraph.h"
#include "club/DynGraph.h"
#include "club/StatDialogUnits.h"
#include "club/StatFigures.h"
#include "core/Texts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

QLineEdit* MakeFigureBox(QWidget* parent, int widthUnits, const QString& accessibleName)
{
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAccessibleName(accessibleName);
    const int width = DialogUnits(parent, widthUnits, 0).width();
    // Room for the widest ordinary figure ("100.00") whatever the font.
    box->setMinimumWidth(std::max(width, box->fontMetrics().horizontalAdvance(QStringLiteral("00000.00")) + 12));
    // A fixed policy keeps the grid from stretching the boxes along with the window.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

TGameStat::TGameStat(const GameStatistics& stats, QWidget* parent) : QWidget(parent)
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout(group);
    const QString labels[] = {
        Tr("Amount of games", "Всего сыграно"),
        Tr("Amount of wins", "Выиграно"),
        Tr("Persent of wins", "Процент побед"),
        Tr("Average score", "Средний счет"),
    };
    QLineEdit* boxes[4];
    for (int row = 0; row < 4; ++row) {
        auto* label = new QLabel(labels[row], group);
        boxes[row] = MakeFigureBox(group, 30, labels[row]);
        // The buddy ties each label to its box for keyboard focus, and the box's accessible name
        // repeats the label for screen readers.
        label->setBuddy(boxes[row]);
        grid->addWidget(label, row, 0);
        grid->addWidget(boxes[row], row, 1);
    }
    grid->setHorizontalSpacing(DialogUnits(this, 12, 0).width());
    games_ = boxes[0];
    wins_ = boxes[1];
    percent_ = boxes[2];
    average_ = boxes[3];

    const StatFigures figures = FormatStatFigures(stats);
    games_->setText(figures.games);
    wins_->setText(figures.wins);
    percent_->setText(figures.percent);
    average_->setText(figures.average);

    // The group sits in the middle cell of a 3 by 3 grid. Stretch 1 above and 2 below put it a
    // third of the spare height down, and equal column stretch centres it across.
    auto* layout = new QGridLayout(this);
    layout->addWidget(group, 1, 1);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
}

TMainStat::TMainStat(const GameStatistics& stats, QWidget* parent)
    : QWidget(parent), tabs_(new QTabWidget(this))
{
    figures_ = new TGameStat(stats, tabs_);
    results_ = new TDynGraph(stats, tabs_);
    distribution_ = new TDisGraph(stats, tabs_);
    tabs_->addTab(figures_, Tr("Statistics", "Статистика"));
    tabs_->addTab(results_, Tr("Graph of results", "График достижений"));
    tabs_->addTab(distribution_, Tr("Scores Distribution", "Распределение очков"));
    tabs_->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
}
