#pragma once
// Sizes of the statistics and Glory hall windows are thought of in dialog units (a quarter of an
// average character wide, an eighth of a line high), so they keep their proportions with any
// font and at any pixel ratio.

#include <QFontMetrics>
#include <QSize>
#include <QWidget>

inline QSize DialogUnits(const QWidget* widget, int x, int y)
{
    const QFontMetrics metrics(widget->font());
    return QSize(x * metrics.averageCharWidth() / 4, y * metrics.height() / 8);
}
