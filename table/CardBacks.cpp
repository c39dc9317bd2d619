/*
 * Paints the ten card backs and the table marks. PaintCardBack draws the off-white card with its
 * grey outline, clips to the inner field, hands it to one pattern routine chosen by number, then
 * draws the field's thin frame over the pattern. Most routines paint up to or past the card's
 * edges and rely on that clip to trim them. Any number outside 0..8, negative included, gets the
 * scales back. PaintTableMark draws a green plate with a red cross or a green ring for the two
 * mark ids, and the plate alone for any other.
 */
#include "table/CardArt.h"
#include "table/CardId.h"

#include <QPainter>
#include <cmath>

// The ten backs share a white margin and a thin inner frame; inside it each has a pattern and
// colour of its own, so the back chooser shows ten clearly different cards.

namespace {

// Inset 4.5 on each side: for the 71 x 96 card a field 62 x 87 wide.
const QRectF field(4.5, 4.5, CardWidth - 9.0, CardHeight - 9.0);

QPainterPath fieldPath()
{
    QPainterPath p;
    p.addRoundedRect(field, 2.5, 2.5);
    return p;
}

void lattice(QPainter& p, const QColor& bg, const QColor& line, const QColor& dot, qreal step)
{
    p.fillRect(field, bg);
    p.setPen(QPen(line, 0.9));
    // Both families of 45 degree lines start one card height left of the card and run one height
    // past its right, so every part of the card is crossed.
    for (qreal d = -CardHeight; d < CardWidth + CardHeight; d += step) {
        p.drawLine(QPointF(d, 0), QPointF(d + CardHeight, CardHeight));
        p.drawLine(QPointF(d, 0), QPointF(d - CardHeight, CardHeight));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    // Intersections of the two families of lines.
    for (qreal y = 0; y <= CardHeight; y += step / 2)
        for (qreal x = std::fmod(y, step); x <= CardWidth; x += step)
            p.drawEllipse(QPointF(x, y), 1.0, 1.0);
}

void tartan(QPainter& p)
{
    p.fillRect(field, QColor(168, 22, 36));
    const QColor dark(96, 10, 22, 150), light(240, 200, 90, 170), navy(20, 30, 70, 120);
    for (qreal v = 2; v < CardWidth + CardHeight; v += 14) {
        p.fillRect(QRectF(v, 0, 5, CardHeight), dark);
        p.fillRect(QRectF(0, v, CardWidth, 5), dark);
        p.fillRect(QRectF(v + 8, 0, 1.2, CardHeight), light);
        p.fillRect(QRectF(0, v + 8, CardWidth, 1.2), light);
        p.fillRect(QRectF(v + 2, 0, 1, CardHeight), navy);
        p.fillRect(QRectF(0, v + 2, CardWidth, 1), navy);
    }
}

void checks(QPainter& p)
{
    const qreal s = 7.0;
    p.fillRect(field, QColor(22, 104, 58));
    p.setPen(Qt::NoPen);
    // Squares 7 across; those where row plus column is even get the lighter green and a gold dot
    // at their centre.
    for (int r = 0; r * s < CardHeight; ++r)
        for (int c = 0; c * s < CardWidth; ++c)
            if ((r + c) % 2 == 0) {
                p.fillRect(QRectF(c * s + 0.5, r * s + 0.5, s, s), QColor(40, 150, 86));
                p.setBrush(QColor(236, 196, 72));
                p.drawEllipse(QPointF(c * s + 0.5 + s / 2, r * s + 0.5 + s / 2), 1.1, 1.1);
            }
}

void polka(QPainter& p)
{
    p.fillRect(field, QColor(18, 34, 84));
    p.setPen(Qt::NoPen);
    const qreal s = 8.0;
    for (int r = 0; r * s / 1.2 < CardHeight + s; ++r)
        for (int c = -1; c * s < CardWidth + s; ++c) {
            // Rows 0.87 of a step apart with odd rows shifted half a step; column -1 lets shifted
            // rows reach the left edge.
            const QPointF centre(c * s + (r % 2 ? s / 2 : 0), r * s * 0.87);
            p.setBrush(r % 2 ? QColor(232, 236, 250) : QColor(120, 170, 240));
            p.drawEllipse(centre, 2.1, 2.1);
        }
}

void diamonds(QPainter& p)
{
    const QPointF c = field.center();
    // Fifteen rhombi from the largest (half width 74) to the smallest (4), each painted over the
    // last, so the alternating colours show as rings; each is 1.3 times as tall as wide.
    for (int i = 14; i >= 0; --i) {
        const qreal r = 4.0 + i * 5.0;
        QPainterPath d;
        d.moveTo(c.x(), c.y() - r * 1.3);
        d.lineTo(c.x() + r, c.y());
        d.lineTo(c.x(), c.y() + r * 1.3);
        d.lineTo(c.x() - r, c.y());
        d.closeSubpath();
        p.fillPath(d, i % 2 ? QColor(92, 40, 140) : QColor(160, 110, 210));
    }
    // A gold diamond 8 x 10 at the field's centre.
    p.fillPath(SuitPath(1, QRectF(c.x() - 4, c.y() - 5, 8, 10)), QColor(250, 226, 120));
}

void candyStripes(QPainter& p)
{
    p.fillRect(field, QColor(252, 236, 206));
    p.setPen(Qt::NoPen);
    // Bands 5 wide every 10, slanting down to the left, so stripes and gaps are equal.
    for (qreal d = -CardHeight; d < CardWidth + CardHeight; d += 10) {
        QPainterPath band;
        band.moveTo(d, 0);
        band.lineTo(d + 5, 0);
        band.lineTo(d + 5 - CardHeight, CardHeight);
        band.lineTo(d - CardHeight, CardHeight);
        band.closeSubpath();
        p.fillPath(band, QColor(226, 110, 30));
    }
    // A ribbon across the middle with a bow-like knot.
    p.fillRect(QRectF(field.left(), 44, field.width(), 8), QColor(120, 40, 20));
    // The upright band, x 32 to 39, crosses the level one, y 44 to 52; the knot at (35.5, 48) sits
    // on the centre of that crossing.
    p.fillRect(QRectF(32, field.top(), 7, field.height()), QColor(120, 40, 20));
    p.setBrush(QColor(250, 210, 90));
    p.drawEllipse(QPointF(35.5, 48), 5.0, 5.0);
}

void waves(QPainter& p)
{
    p.fillRect(field, QColor(10, 112, 122));
    for (int row = 0; row < 16; ++row) {
        // Sixteen rows 6 apart from just below the field's top reach past its bottom.
        const qreal y0 = field.top() + 2 + row * 6.0;
        QPainterPath w;
        w.moveTo(field.left() - 6, y0);
        // Each 8-unit period is two curves, one bowed up and one down with control points 3 off
        // the line; the comma keeps both in the loop body, and the wave starts and ends 6 beyond
        // the field.
        for (qreal x = field.left() - 6; x < field.right() + 6; x += 8)
            w.cubicTo(x + 2, y0 - 3, x + 4, y0 - 3, x + 4, y0),
                w.cubicTo(x + 4, y0 + 3, x + 6, y0 + 3, x + 8, y0);
        p.setPen(QPen(row % 2 ? QColor(150, 226, 226) : QColor(240, 252, 252), row % 2 ? 0.8 : 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(w);
    }
}

QPainterPath star(const QPointF& c, qreal r)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart from straight up, alternating full radius and 0.42 of it: a
        // five-pointed star.
        const qreal a = (-90 + i * 36) * M_PI / 180.0;
        const qreal rr = i % 2 ? r * 0.42 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

void nightSky(QPainter& p)
{
    QLinearGradient sky(0, field.top(), 0, field.bottom());
    sky.setColorAt(0, QColor(8, 14, 52));
    sky.setColorAt(1, QColor(30, 52, 120));
    p.fillRect(field, sky);
    // Stars at fixed, irregular places: the same back every time it is drawn.
    static const double spots[][3] = {
        {12, 12, 2.2}, {27, 20, 1.4}, {50, 10, 1.8}, {61, 27, 2.4}, {15, 36, 1.3},
        {40, 33, 1.2}, {56, 47, 1.5}, {10, 56, 2.0}, {30, 62, 2.6}, {52, 68, 1.3},
        {20, 80, 1.6}, {42, 84, 2.1}, {62, 86, 1.4}, {9, 90, 1.2}, {62, 60, 1.0}};
    // Each row holds x, y and the star's outer radius.
    for (const auto& s : spots)
        p.fillPath(star(QPointF(s[0], s[1]), s[2]), QColor(255, 240, 170));
    QPainterPath moon;
    moon.addEllipse(QPointF(35.5, 46), 9, 9);
    QPainterPath bite;
    bite.addEllipse(QPointF(39.5, 43), 8, 8);
    // A disc of radius 9 less one of radius 8 shifted 4 right and 3 up leaves a crescent.
    p.fillPath(moon.subtracted(bite), QColor(255, 236, 150));
}

void rosette(QPainter& p)
{
    p.fillRect(field, QColor(140, 16, 30));
    const QColor goldLine(232, 186, 80);
    p.setPen(QPen(QColor(190, 60, 60), 0.7));
    for (qreal d = -CardHeight; d < CardWidth + CardHeight; d += 5) {
        p.drawLine(QPointF(d, 0), QPointF(d + CardHeight, CardHeight));
        p.drawLine(QPointF(d, 0), QPointF(d - CardHeight, CardHeight));
    }
    const QPointF c = field.center();
    p.setPen(QPen(goldLine, 1.2));
    p.setBrush(QColor(110, 8, 22));
    // The medallion: a dark disc of radius 17 with a gold rim, then a gold ring at 14.5.
    p.drawEllipse(c, 17, 17);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 14.5, 14.5);
    // Eight petals with a golden heart.
    p.setPen(QPen(QColor(110, 8, 22), 0.6));
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        // Each petal is a 3 x 6 ellipse centred 7.5 above the middle, turned by steps of 45
        // degrees.
        p.rotate(i * 45.0);
        p.setBrush(i % 2 ? QColor(246, 210, 120) : goldLine);
        p.drawEllipse(QPointF(0, -7.5), 3.0, 6.0);
        p.restore();
    }
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(c, 3.2, 3.2);
    // Corner flourishes.
    p.setPen(Qt::NoPen);
    p.setBrush(goldLine);
    // Small squares turned 45 degrees, 12 in from each corner of the card.
    for (const QPointF& corner : {QPointF(12, 12), QPointF(CardWidth - 12.0, 12),
                                  QPointF(12, CardHeight - 12.0),
                                  QPointF(CardWidth - 12.0, CardHeight - 12.0)}) {
        p.save();
        p.translate(corner);
        p.rotate(45);
        p.drawRect(QRectF(-2.6, -2.6, 5.2, 5.2));
        p.restore();
    }
}

void scales(QPainter& p)
{
    p.fillRect(field, QColor(24, 22, 20));
    const qreal w = 8.0, h = 5.0;
    for (int r = 0; r * h < CardHeight + h; ++r)
        for (int c = -1; c * w < CardWidth + w; ++c) {
            const qreal x = c * w + (r % 2 ? w / 2 : 0);
            const qreal y = r * h;
            QPainterPath scale;
            scale.moveTo(x - w / 2, y);
            // From the left point, a half turn through the bottom: a half disc hanging 5 below the
            // row line, which the next row partly covers.
            scale.arcTo(QRectF(x - w / 2, y - h, w, 2 * h), 180, 180);
            scale.closeSubpath();
            p.setPen(QPen(QColor(232, 186, 70), 0.8));
            // Every third row is filled lighter.
            p.setBrush(r % 3 == 0 ? QColor(70, 56, 30) : QColor(40, 34, 26));
            p.drawPath(scale);
        }
}

} // namespace

void PaintCardBack(QPainter& p, int back)
{
    p.save();
    p.setPen(QPen(QColor(70, 70, 78), 1.0));
    p.setBrush(QColor(252, 252, 248));
    p.drawPath(CardOutline());
    // Patterns that run past the field are trimmed here.
    p.setClipPath(fieldPath());
    p.setPen(Qt::NoPen);
    switch (back) {
    case 0: lattice(p, QColor(28, 68, 164), QColor(110, 154, 232), QColor(230, 236, 255), 6.0); break;
    case 1: tartan(p); break;
    case 2: checks(p); break;
    case 3: polka(p); break;
    case 4: diamonds(p); break;
    case 5: candyStripes(p); break;
    case 6: waves(p); break;
    case 7: nightSky(p); break;
    case 8: rosette(p); break;
    default: scales(p); break;
    }
    // Clipping is turned off first, since the frame's stroke straddles the field's edge and half
    // of it would be clipped.
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 40, 48, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fieldPath());
    p.restore();
}

void PaintTableMark(QPainter& p, int pictureId)
{
    p.save();
    QPainterPath outline;
    // The 1.5 inset keeps the 1.2 pen's stroke inside the card.
    outline.addRoundedRect(QRectF(1.5, 1.5, CardWidth - 3.0, CardHeight - 3.0), 4, 4);
    p.setPen(QPen(QColor(120, 200, 120), 1.2));
    p.setBrush(QColor(0, 104, 0));
    p.drawPath(outline);
    const QPointF c(CardWidth / 2.0, CardHeight / 2.0);
    if (pictureId == NoRedealMark) {
        p.setPen(QPen(QColor(214, 28, 36), 6.0, Qt::SolidLine, Qt::RoundCap));
        // Two strokes 30 across meet at the centre (35.5, 48) in a cross.
        p.drawLine(QPointF(c.x() - 15, c.y() - 15), QPointF(c.x() + 15, c.y() + 15));
        p.drawLine(QPointF(c.x() + 15, c.y() - 15), QPointF(c.x() - 15, c.y() + 15));
    } else if (pictureId == RedealMark) {
        p.setPen(QPen(QColor(90, 220, 90), 5.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 16, 16);
    }
    p.restore();
}
