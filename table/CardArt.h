#pragma once
// The artwork of the built-in pictures, drawn with QPainter in the card's logical 71 x 96
// square, so that any device pixel ratio gets sharp lines. Used by the picture cache and by the
// tools that draw sheets and sample decks.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// Suit symbols filling `box` (0 clubs, 1 diamonds, 2 hearts, 3 spades), pointing up.
QPainterPath SuitPath(int suit, const QRectF& box);
// Text as an outline whose ink fills `box` in height, centred, and squeezed when it is wider;
// glyph metrics differ between fonts, so this keeps indices the same size on every machine.
QPainterPath FittedTextPath(const QString& text, const QFont& font, const QRectF& box);
// The index letters of the ranks: "A", "2".."10", "J", "Q", "K".
QString RankIndex(int rank);

// The card's outline: the rounded rectangle every picture fills.
QPainterPath CardOutline();
// The colour around the rounded corners: the table green, so a card sits cleanly on the felt.
inline QColor TableGreen() { return QColor(0, 128, 0); }
inline QColor RedInk() { return QColor(196, 18, 40); }
inline QColor BlackInk() { return QColor(22, 22, 30); }

// Runs `draw` twice, once as it is and once turned half round about `centre`, each time with
// the painter's state saved and restored around it: indices, corners and court figures read the
// same from both ends of a card.
template <typename Draw> void PaintBothEnds(QPainter& painter, const QPointF& centre, Draw draw)
{
    for (int end = 0; end < 2; ++end) {
        painter.save();
        if (end == 1) {
            painter.translate(centre);
            painter.rotate(180);
            painter.translate(-centre);
        }
        draw();
        painter.restore();
    }
}

void PaintCardFace(QPainter& painter, int cardId);
void PaintCourtFigure(QPainter& painter, int cardId, const QRectF& frame);
void PaintCardBack(QPainter& painter, int back);
void PaintTableMark(QPainter& painter, int pictureId);
