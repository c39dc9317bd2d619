/*
 * Builds card artwork as vector paths: suit shapes designed once in a unit square and scaled into
 * any box, text outlines fitted to a box, rank labels and the card's rounded outline. unitSuit
 * keeps the four suit paths in a static array built on first use, and SuitPath maps a copy through
 * a translate-and-scale transform, so a shape stretches to the box's aspect.
 */
#include "table/CardArt.h"

#include "table/CardId.h"

#include <QPainter>
#include <QTransform>

namespace {

// Suit outlines designed in a unit square, pointing up.
QPainterPath unitHeart()
{
    QPainterPath p;
    // Starts at the notch between the lobes, runs round the left lobe down to the point at (0.5,
    // 1.0), then back up round the right lobe.
    p.moveTo(0.5, 0.24);
    p.cubicTo(0.42, 0.02, 0.0, -0.02, 0.0, 0.34);
    p.cubicTo(0.0, 0.62, 0.36, 0.80, 0.5, 1.0);
    p.cubicTo(0.64, 0.80, 1.0, 0.62, 1.0, 0.34);
    p.cubicTo(1.0, -0.02, 0.58, 0.02, 0.5, 0.24);
    p.closeSubpath();
    return p;
}

QPainterPath unitDiamond()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    // Control points lie towards the centre, so the four sides bow inwards between the points at
    // top, bottom, 0.08 and 0.92.
    p.quadTo(0.66, 0.30, 0.92, 0.5);
    p.quadTo(0.66, 0.70, 0.5, 1.0);
    p.quadTo(0.34, 0.70, 0.08, 0.5);
    p.quadTo(0.34, 0.30, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// A flared stem shared by the club and the spade.
QPainterPath unitStem(qreal top)
{
    QPainterPath p;
    // 0.06 wide at `top`, flaring to 0.48 wide (0.26 to 0.74) at the bottom edge.
    p.moveTo(0.47, top);
    p.quadTo(0.46, 0.90, 0.26, 1.0);
    p.lineTo(0.74, 1.0);
    p.quadTo(0.54, 0.90, 0.53, top);
    p.closeSubpath();
    return p;
}

QPainterPath unitSpade()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.62, 0.20, 1.0, 0.36, 1.0, 0.62);
    p.cubicTo(1.0, 0.86, 0.66, 0.90, 0.5, 0.70);
    p.cubicTo(0.34, 0.90, 0.0, 0.86, 0.0, 0.62);
    p.cubicTo(0.0, 0.36, 0.38, 0.20, 0.5, 0.0);
    p.closeSubpath();
    // The stem starts at 0.62, inside the blade, so the union leaves no gap between them.
    return p.united(unitStem(0.62));
}

QPainterPath unitClub()
{
    QPainterPath p;
    const qreal r = 0.235;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    QPainterPath left;
    left.addEllipse(QPointF(0.245, 0.58), r, r);
    QPainterPath right;
    right.addEllipse(QPointF(0.755, 0.58), r, r);
    QPainterPath middle;
    middle.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
    // The small middle disc closes the gap between the three lobes, and the stem starting at 0.55
    // reaches up into it.
    return p.united(left).united(right).united(middle).united(unitStem(0.55));
}

const QPainterPath& unitSuit(int suit)
{
    static const QPainterPath paths[4] = {unitClub(), unitDiamond(), unitHeart(), unitSpade()};
    // The mask keeps any value within 0..3; 5, for example, gives diamonds.
    return paths[suit & 3];
}

} // namespace

QPainterPath SuitPath(int suit, const QRectF& box)
{
    QTransform t;
    t.translate(box.left(), box.top());
    // Scaled after the translation, so the unit corner (1, 1) lands on the box's bottom right.
    t.scale(box.width(), box.height());
    return t.map(unitSuit(suit));
}

QPainterPath FittedTextPath(const QString& text, const QFont& font, const QRectF& box)
{
    // The height of a capital sets the scale, and the baseline sits on the box's bottom, so
    // "Q" keeps its tail and "A" and "10" come out the same height.
    QPainterPath capital;
    // Text added at y 0 has its baseline there, so glyph tops are negative and cap.top() is minus
    // the capital's height.
    capital.addText(0, 0, font, QStringLiteral("E"));
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF cap = capital.boundingRect();
    const QRectF ink = raw.boundingRect();
    // Empty text or a space has no ink; the path comes back unscaled.
    if (cap.isEmpty() || ink.isEmpty())
        return raw;
    // A box 10 high and a capital 7 units tall give sy = 10 / 7, about 1.43; sx never exceeds sy,
    // so a wide label is only squeezed.
    const qreal sy = box.height() / -cap.top();
    const qreal sx = qMin(sy, box.width() / ink.width());
    QTransform t;
    t.translate(box.center().x(), box.bottom());
    t.scale(sx, sy);
    // Applied first: the ink's centre moves to x 0, is scaled, then goes to the box's centre,
    // while baseline 0 goes to the box's bottom.
    t.translate(-ink.center().x(), 0);
    return t.map(raw);
}

QString RankIndex(int rank)
{
    static const char* const indices[] = {"A", "2", "3",  "4", "5", "6", "7",
                                          "8", "9", "10", "J", "Q", "K"};
    // Ranks outside 0..12 show "A".
    return QString::fromLatin1(indices[rank < 0 || rank > 12 ? 0 : rank]);
}

QPainterPath CardOutline()
{
    QPainterPath p;
    // The half-unit inset puts a one-unit pen's stroke wholly inside the card.
    p.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1.0, CardHeight - 1.0), 4.5, 4.5);
    return p;
}
