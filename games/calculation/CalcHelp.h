#pragma once
// TCalcHelp: the small hint window beside the Calculation table. It shows, for each
// foundation, the ranks still to come after its base card, twelve rows by four columns, and
// crosses out in red those already played. It paints what the rules hold and nothing else.

#include "table/GameLayout.h"

#include <QPoint>
#include <QString>
#include <array>
#include <string>

class QPainter;
class QSize;

class TCalcHelp {
public:
    static constexpr int Width = 120;
    static constexpr int Height = 260;
    static constexpr int Rows = 12;
    static constexpr int Columns = 4;

    explicit TCalcHelp(const std::array<int, 4>& played) : played_(played) {}

    // The text of row r, column c: foundation c's card after r + 1 steps ("2", "10", "Q" ...).
    static const char* Entry(int row, int column);
    // Where the entry is painted: its left edge and top, with the font the window uses.
    static QPoint EntryPlace(int row, int column);

    bool crossedOut(int row, int column) const { return row < played_[column]; }
    // The window as the table shows it, its top left corner at `at`.
    PanelSpec panel(QPoint at) const;
    // The window read aloud: for each foundation, the rank it needs and those after it.
    QString description() const;
    // One finished picture of the window (the panel paints it in a single pass).
    void paint(QPainter& p, QSize size) const;

private:
    std::array<int, 4> played_;
};
