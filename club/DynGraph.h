#pragma once
// The "Graph of results" page: the stored results in date order, and the score and date of the
// picked point in read-only boxes.

#include "club/GraphData.h"
#include "club/PlayerRecord.h"

#include <QString>
#include <QWidget>
#include <vector>

class QLineEdit;
class TGraphControl;

class TDynGraph : public QWidget {
    Q_OBJECT
public:
    explicit TDynGraph(const GameStatistics& stats, QWidget* parent = nullptr);

    const GraphData& data() const { return data_; }
    TGraphControl* graph() const { return graph_; }
    QLineEdit* scoreBox() const { return score_; }
    QLineEdit* yearBox() const { return year_; }
    QLineEdit* monthBox() const { return month_; }
    QLineEdit* dayBox() const { return day_; }

    // When the picked point is not the one shown, shows its figures. Runs once the event loop
    // is idle after each pick.
    void syncBoxes();

private:
    GraphData data_;
    std::vector<ResultEntry> entries_; // the entry behind each point, copied
    TGraphControl* graph_;
    QLineEdit* score_;
    QLineEdit* year_;
    QLineEdit* month_;
    QLineEdit* day_;
};

// A figure shown under a graph: its label and its read-only box (see MakeFigureBox).
struct GraphFigure {
    QString label;
    QLineEdit* box;
};

// Lays out a graph page: the graph control in a sunken frame, at least graphUnits (dialog units)
// large and taking the spare height, above a centred row of labelled figures gapUnits apart.
void LayOutGraphPage(QWidget* page, TGraphControl* graph, QSize graphUnits,
                     const std::vector<GraphFigure>& figures, int gapUnits);
