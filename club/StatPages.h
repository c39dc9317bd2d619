#pragma once
// One page of the personal statistics: the figures of a block, its graph of results and its
// scores distribution, each on an inner tab. Every page copies what it shows when it is built,
// so that an open window keeps showing its player whatever happens to the club table.

#include "club/PlayerRecord.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTabWidget;
class TDisGraph;
class TDynGraph;

class TGameStat : public QWidget {
    Q_OBJECT
public:
    explicit TGameStat(const GameStatistics& stats, QWidget* parent = nullptr);

    QLineEdit* gamesBox() const { return games_; }
    QLineEdit* winsBox() const { return wins_; }
    QLineEdit* percentBox() const { return percent_; }
    QLineEdit* averageBox() const { return average_; }

private:
    QLineEdit* games_;
    QLineEdit* wins_;
    QLineEdit* percent_;
    QLineEdit* average_;
};

class TMainStat : public QWidget {
    Q_OBJECT
public:
    explicit TMainStat(const GameStatistics& stats, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }
    TGameStat* figures() const { return figures_; }
    TDynGraph* results() const { return results_; }
    TDisGraph* distribution() const { return distribution_; }

private:
    QTabWidget* tabs_;
    TGameStat* figures_;
    TDynGraph* results_;
    TDisGraph* distribution_;
};

// A read-only box for one figure, as wide as the given dialog units.
QLineEdit* MakeFigureBox(QWidget* parent, int widthUnits, const QString& accessibleName);
