#pragma once
// The felt picture behind the client window and every game: read once per file version and
// stretched once per size, so that launching a game or repainting the table costs a copy.

#include <QPixmap>
#include <QSize>

// The picture as read from the data folder; null when there is none.
QPixmap TableBackground();
// The picture stretched over `size` device pixels at this pixel ratio; null without a picture.
QPixmap ScaledTableBackground(QSize size, qreal ratio);
