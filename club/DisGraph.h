#pragma once
// The "Scores Distribution" page: how often each score occurs, and the picked score and its
// count in read-only boxes.

#include "club/GraphData.h"
#include "club/PlayerRecord.h"

#include <QWidget>

class QLineEdit;
class TGraphControl;

class TDisGraph : public QWidget {
    Q_OBJECT
public:
    explicit TDisGraph(const GameStatistics& stats, QWidget* parent = nullptr);

    const GraphData& data() const { return data_; }
    TGraphControl* graph() const { return graph_; }
    QLineEdit* scoreBox() const { return score_; }
    QLineEdit* countBox() const { return count_; }

    // When the picked point is not the one shown, shows its score and count.
    void syncBoxes();

private:
    GraphData data_;
    TGraphControl* graph_;
    QLineEdit* score_;
    QLineEdit* count_;
};
