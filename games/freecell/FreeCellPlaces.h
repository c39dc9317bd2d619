#pragma once
// Where FreeCell's places lie on the table (pixels in the game window, cards 71 x 96).

#include <QPoint>
#include <QRect>

// Free cells across the top left, foundations across the top right.
constexpr QPoint FreeCellPlace(int cell) { return {5 + 75 * cell, 10}; }
constexpr QPoint FoundationPlace(int foundation) { return {340 + 75 * foundation, 10}; }

// The labels' strip: 30 pixels above the bottom of a table `tableHeight` high.
constexpr int LabelStripTop(int tableHeight) { return tableHeight - 30; }
constexpr QRect ScoreLabelPlace(int tableHeight) { return {10, LabelStripTop(tableHeight), 95, 24}; }
constexpr QRect TimeLabelPlace(int tableHeight) { return {110, LabelStripTop(tableHeight), 95, 24}; }

// Column c, row r: 80 pixels between columns, 20 between rows from y = 120. A card that would
// reach into the labels' strip goes 190 pixels up and 5 to the right, as often as needed, so a
// long column continues as a new strip. The dealt rows (0 to 6) keep their places, and a
// table too short to hold one card above the strip does not wrap at all.
inline QPoint FreeCellColumnPlace(int column, int row, int tableHeight)
{
    int x = 5 + 80 * column;
    int y = 120 + 20 * row;
    const int strip = LabelStripTop(tableHeight);
    if (row >= 7 && strip >= 120 + 96) {
        while (strip < y + 96) {
            y -= 190;
            x += 5;
        }
    }
    return {x, y};
}
