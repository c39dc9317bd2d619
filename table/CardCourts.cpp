/*
 * Draws one court card's picture inside the frame that `PaintCardFace` gives it. `styleFor` turns
 * the card id into a `CourtStyle` of colours and an `Item`. `PaintCourtFigure` fills the frame,
 * then runs a lambda through `PaintBothEnds`. The lambda clips to the upper half, moves the origin
 * to the frame's corner and calls `paintHalfFigure`. That function layers the picture from back to
 * front: the item's back part, hair, robe, collar, head, face, headgear, the hand, and last the
 * item's front part. Every helper draws in the half's local coordinates and leaves the painter's
 * pen and brush changed.
 */
#include "table/CardArt.h"
#include "table/CardId.h"

#include <QPainter>
#include <cmath>

// The Jacks, Queens and Kings: a half-length figure drawn in the upper half of the frame and
// again turned round in the lower half. The rank decides the figure, its headgear and robe
// colour; the suit decides the accent colours, the hair and what the figure holds, so all
// twelve cards differ at a glance.

namespace {

// An item is drawn in one or both of two passes. Orb and Shield are drawn only in front of the
// hand, Sword in both passes, and the rest only behind it.
enum class Item { Sword, Sceptre, Axe, Orb, Flower, Fan, Halberd, Quill, Shield, Spear };

// `robe` and `robeDark` depend on the rank; `accent`, `hair` and `item` depend on the suit, and
// for `item` the rank as well; `trim` is always gold.
struct CourtStyle {
    QColor robe, robeDark, trim, accent, hair;
    Item item;
};

const QColor skin(247, 216, 182);
const QColor skinLine(150, 96, 64);
const QColor gold(226, 178, 44);
const QColor goldDark(150, 106, 20);
const QColor steel(206, 212, 222);
const QColor steelDark(96, 104, 120);
const QColor wood(130, 82, 40);

// Only valid for ranks 10 to 12. `items` is indexed by rank - 10, so any other rank reads outside
// the table. Example: card 50 gives suit 50 / 13 = 3 and rank 50 % 13 = 11, so a blue robe, the
// fourth accent and hair, and `items[1][3]`, a Sceptre.
CourtStyle styleFor(int cardId)
{
    const int suit = CardSuit(cardId), rank = CardRank(cardId);
    static const QColor accents[4] = {QColor(18, 128, 128), QColor(232, 146, 24),
                                      QColor(206, 56, 108), QColor(104, 72, 164)};
    static const QColor hairs[4] = {QColor(92, 56, 30), QColor(214, 164, 64),
                                    QColor(164, 70, 30), QColor(52, 52, 62)};
    static const Item items[3][4] = {
        {Item::Halberd, Item::Quill, Item::Shield, Item::Spear},   // Jacks
        {Item::Flower, Item::Fan, Item::Flower, Item::Sceptre},    // Queens
        {Item::Sceptre, Item::Axe, Item::Sword, Item::Orb},        // Kings
    };
    CourtStyle s;
    switch (rank) {
    // Kings are red and Queens blue; Jacks fall to the default and are green.
    case 12: s.robe = QColor(172, 30, 46); s.robeDark = QColor(104, 14, 26); break;
    case 11: s.robe = QColor(46, 78, 172); s.robeDark = QColor(24, 42, 108); break;
    default: s.robe = QColor(36, 124, 72); s.robeDark = QColor(18, 74, 40); break;
    }
    s.trim = gold;
    s.accent = accents[suit];
    // The King of spades (card 51) gets grey hair instead of the suit's dark hair.
    s.hair = (rank == 12 && suit == 3) ? QColor(160, 160, 172) : hairs[suit];
    s.item = items[rank - 10][suit];
    return s;
}

// Moves each channel linearly toward 1: 0 leaves the colour as it is and 1 gives white. With 0.86,
// a channel of 0.5 becomes 0.5 + 0.5 × 0.86 = 0.93. The result is built opaque.
QColor lighter(const QColor& c, qreal towardsWhite)
{
    return QColor::fromRgbF(c.redF() + (1 - c.redF()) * towardsWhite,
                            c.greenF() + (1 - c.greenF()) * towardsWhite,
                            c.blueF() + (1 - c.blueF()) * towardsWhite);
}

// The pen and brush stay set on the painter after the call, so a later plain `drawLine` picks them
// up unless it sets its own.
void fillOutlined(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line,
                  qreal width = 0.6)
{
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

// The first point starts the path, each later one adds an edge, and the outline is closed back to
// the start. An empty list gives an empty path.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            p.moveTo(pt);
        else
            p.lineTo(pt);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// Everything below is in the upper half's own coordinates: 40 wide, h tall, the figure's
// centre line at x = 16 and the hand that holds the item at (31, 33).
constexpr qreal figureX = 16.0;
const QPointF hand(31.0, 33.5);

// Drawn first, so the robe, head and hand painted later cover the lower part of each item. Long
// shafts run down to `h`, the clip edge, so they read as passing behind the body.
void paintItemBehindHand(QPainter& p, const CourtStyle& s, qreal h)
{
    const qreal x = hand.x();
    switch (s.item) {
    case Item::Sword:
        // The blade goes from its tip at y 2 down to y 30.5, with a gold guard just above the hand
        // and a pommel below it at y 39.5. The grip over the hand is added in the second pass.
        fillOutlined(p, polygon({{x - 1.3, 30.5}, {x - 1.3, 5}, {x, 2}, {x + 1.3, 5}, {x + 1.3, 30.5}}),
                     steel, steelDark);
        {
            QPainterPath guard;
            guard.addRoundedRect(QRectF(x - 4.5, 29.5, 9, 2), 0.8, 0.8);
            fillOutlined(p, guard, gold, goldDark, 0.5);
            fillOutlined(p, ellipse(x, 39.5, 1.6, 1.6), gold, goldDark, 0.5);
        }
        break;
    case Item::Sceptre:
        // The shaft widens slightly, from 1.6 at y 8 to 2.0 at `h`. It is topped by a gold knob
        // with a red jewel and a small bar above.
        fillOutlined(p, polygon({{x - 0.8, 8}, {x + 0.8, 8}, {x + 1.0, h}, {x - 1.0, h}}), gold,
                     goldDark, 0.5);
        fillOutlined(p, ellipse(x, 5.6, 2.8, 2.8), gold, goldDark, 0.5);
        fillOutlined(p, ellipse(x, 5.6, 1.1, 1.1), QColor(200, 30, 40), goldDark, 0.3);
        fillOutlined(p, polygon({{x - 0.5, 0.4}, {x + 0.5, 0.4}, {x + 0.5, 2.8}, {x - 0.5, 2.8}}),
                     gold, goldDark, 0.4);
        break;
    case Item::Axe: {
        fillOutlined(p, polygon({{x - 0.9, 3}, {x + 0.9, 3}, {x + 0.9, h}, {x - 0.9, h}}), wood,
                     wood.darker(150), 0.5);
        // Three quadratic curves make the crescent blade on the right of the haft. The small
        // triangle at the haft's left is the back spike.
        QPainterPath blade;
        blade.moveTo(x + 0.9, 6);
        blade.quadTo(x + 5, 4.5, x + 7.5, 2.5);
        blade.quadTo(x + 5.5, 9.5, x + 7.5, 16.5);
        blade.quadTo(x + 5, 14.5, x + 0.9, 13);
        blade.closeSubpath();
        fillOutlined(p, blade, steel, steelDark);
        fillOutlined(p, polygon({{x - 0.9, 7.5}, {x - 4, 9.5}, {x - 0.9, 11}}), steel, steelDark, 0.5);
        break;
    }
    case Item::Halberd:
    case Item::Spear: {
        // Halberd and Spear share the wooden shaft and the steel point. The halberd adds a side
        // blade and a back spike; the spear gets a band in the accent colour below the point.
        fillOutlined(p, polygon({{x - 0.8, 8}, {x + 0.8, 8}, {x + 0.8, h}, {x - 0.8, h}}), wood,
                     wood.darker(150), 0.5);
        QPainterPath point;
        point.moveTo(x, 0.3);
        point.quadTo(x + 2.6, 4.5, x + 1.1, 9);
        point.lineTo(x - 1.1, 9);
        point.quadTo(x - 2.6, 4.5, x, 0.3);
        fillOutlined(p, point, steel, steelDark, 0.5);
        if (s.item == Item::Halberd) {
            QPainterPath blade;
            blade.moveTo(x + 0.8, 9.5);
            blade.quadTo(x + 6.5, 9, x + 7.5, 7);
            blade.quadTo(x + 7, 13, x + 7.5, 17);
            blade.quadTo(x + 5, 15.5, x + 0.8, 15);
            blade.closeSubpath();
            fillOutlined(p, blade, steel, steelDark, 0.5);
            fillOutlined(p, polygon({{x - 0.8, 11}, {x - 4.5, 12.5}, {x - 0.8, 14}}), steel,
                         steelDark, 0.5);
        } else {
            fillOutlined(p, polygon({{x - 2.5, 9.5}, {x + 2.5, 9.5}, {x + 1.2, 11.5}, {x - 1.2, 11.5}}),
                         s.accent, s.accent.darker(160), 0.4);
        }
        break;
    }
    case Item::Flower: {
        QPainterPath stem;
        stem.moveTo(x, hand.y());
        // The stem is a single stroke, with no fill, from the hand up to y 11 under the blossom.
        stem.cubicTo(x + 1.5, 24, x - 2, 18, x + 0.5, 11);
        p.setPen(QPen(QColor(46, 130, 50), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        QPainterPath leaf;
        leaf.moveTo(x + 0.2, 22);
        leaf.quadTo(x + 5, 17.5, x + 6.5, 19.5);
        leaf.quadTo(x + 4, 23, x + 0.2, 22);
        fillOutlined(p, leaf, QColor(70, 160, 70), QColor(30, 90, 30), 0.4);
        const QPointF c(x + 0.5, 8.5);
        for (int i = 0; i < 5; ++i) {
            // Petals sit every 72 degrees on a ring of radius 2.6, starting at -90 degrees.
            // Because y grows downward, i = 0 gives a petal at (c.x, c.y - 2.6), straight above
            // the centre.
            const qreal a = (i * 72.0 - 90.0) * M_PI / 180.0;
            fillOutlined(p, ellipse(c.x() + 2.6 * std::cos(a), c.y() + 2.6 * std::sin(a), 2.1, 2.1),
                         lighter(s.accent, 0.15), s.accent.darker(170), 0.4);
        }
        fillOutlined(p, ellipse(c.x(), c.y(), 1.5, 1.5), QColor(250, 214, 60), goldDark, 0.4);
        break;
    }
    case Item::Fan: {
        QPainterPath fan;
        const QPointF c(x, hand.y() - 1);
        fan.moveTo(c);
        // Qt arc angles count counterclockwise with y up. Starting at 35 degrees and sweeping 115
        // degrees ends at 150, so the fan opens above and to the left of its pivot.
        fan.arcTo(QRectF(c.x() - 10, c.y() - 12, 20, 24), 35, 115);
        fan.closeSubpath();
        fillOutlined(p, fan, lighter(s.accent, 0.2), s.accent.darker(170), 0.5);
        p.setPen(QPen(s.accent.darker(170), 0.45));
        for (int i = 1; i < 6; ++i) {
            // i = 1 to 5 split the 115-degree sweep into six equal parts; i = 1 gives about 54.2
            // degrees. The sine is subtracted because screen y grows downward.
            const qreal a = (35 + i * 115.0 / 6) * M_PI / 180.0;
            p.drawLine(c, QPointF(c.x() + 10 * std::cos(a), c.y() - 12 * std::sin(a)));
        }
        break;
    }
    case Item::Quill: {
        QPainterPath vane;
        vane.moveTo(x, hand.y());
        // The two curves go out from the hand to the tip at (x + 6.5, 1.5) and back, making a
        // closed vane. The shaft below is stroked separately and starts 3 units under the hand.
        vane.cubicTo(x - 3, 22, x + 1, 10, x + 6.5, 1.5);
        vane.cubicTo(x + 6, 10, x + 3.5, 20, x, hand.y());
        fillOutlined(p, vane, QColor(250, 250, 244), QColor(120, 120, 130), 0.5);
        QPainterPath shaft;
        shaft.moveTo(x, hand.y() + 3);
        shaft.cubicTo(x - 0.5, 22, x + 2, 12, x + 6.5, 1.5);
        p.setPen(QPen(QColor(120, 120, 130), 0.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shaft);
        break;
    }
    default: break;
    }
}

// Drawn after the hand, so these parts cover it: the orb sits above the hand, the shield in front
// of the body, and the sword's grip across the hand. `suit` only sets the shield's emblem.
void paintItemInFrontOfHand(QPainter& p, const CourtStyle& s, int suit)
{
    const qreal x = hand.x();
    switch (s.item) {
    case Item::Orb: {
        // The orb's centre is 4.5 above the hand. The two lines are its band and a half meridian,
        // and the two small bars above make its cross.
        const QPointF c(x, hand.y() - 4.5);
        fillOutlined(p, ellipse(c.x(), c.y(), 4.2, 4.2), gold, goldDark, 0.6);
        p.setPen(QPen(goldDark, 0.6));
        p.drawLine(QPointF(c.x() - 4.2, c.y()), QPointF(c.x() + 4.2, c.y()));
        p.drawLine(QPointF(c.x(), c.y()), QPointF(c.x(), c.y() + 4.2));
        fillOutlined(p, polygon({{c.x() - 0.5, c.y() - 8}, {c.x() + 0.5, c.y() - 8},
                                 {c.x() + 0.5, c.y() - 4}, {c.x() - 0.5, c.y() - 4}}),
                     gold, goldDark, 0.4);
        fillOutlined(p, polygon({{c.x() - 2, c.y() - 6.8}, {c.x() + 2, c.y() - 6.8},
                                 {c.x() + 2, c.y() - 5.8}, {c.x() - 2, c.y() - 5.8}}),
                     gold, goldDark, 0.4);
        break;
    }
    case Item::Shield: {
        QPainterPath shield;
        shield.moveTo(x - 6, 22);
        shield.lineTo(x + 6, 22);
        shield.lineTo(x + 6, 29);
        shield.quadTo(x + 5.5, 35, x, 38.5);
        shield.quadTo(x - 5.5, 35, x - 6, 29);
        shield.closeSubpath();
        fillOutlined(p, shield, lighter(s.accent, 0.1), s.accent.darker(180), 0.7);
        // The suit sign sits in the shield's upper part, in cream over the accent colour.
        p.fillPath(SuitPath(suit, QRectF(x - 3, 25, 6, 6.5)), QColor(255, 252, 240));
        break;
    }
    case Item::Sword:
        fillOutlined(p, polygon({{x - 0.7, 31.5}, {x + 0.7, 31.5}, {x + 0.7, 38}, {x - 0.7, 38}}),
                     wood, wood.darker(150), 0.4);
        break;
    default: break;
    }
}

// Runs after the head and hair, so the headgear's lower edge covers the top of the face and
// fringe.
void paintHeadgear(QPainter& p, int rank, const CourtStyle& s)
{
    const qreal x = figureX;
    if (rank == 12) {
        // Crown: five points over a jewelled band.
        QPainterPath crown = polygon({{x - 7, 9.5}, {x - 7.5, 2.5}, {x - 4, 6}, {x - 2, 1},
                                      {x, 5}, {x + 2, 1}, {x + 4, 6}, {x + 7.5, 2.5}, {x + 7, 9.5}});
        fillOutlined(p, crown, gold, goldDark, 0.6);
        QPainterPath band;
        band.addRoundedRect(QRectF(x - 7.2, 7.6, 14.4, 2.6), 0.8, 0.8);
        fillOutlined(p, band, gold.darker(112), goldDark, 0.5);
        fillOutlined(p, ellipse(x, 8.9, 1.0, 1.0), s.accent, s.accent.darker(180), 0.3);
        fillOutlined(p, ellipse(x - 4.3, 8.9, 0.8, 0.8), QColor(200, 30, 40), goldDark, 0.3);
        fillOutlined(p, ellipse(x + 4.3, 8.9, 0.8, 0.8), QColor(200, 30, 40), goldDark, 0.3);
        // Pearls go only on the four outer and inner points of the crown: y 2.5 for x ± 7.5 and y
        // 1.0 for x ± 2. The centre point and the valleys get none. The exact comparison works
        // because the loop values are those same expressions.
        for (qreal px : {x - 7.5, x - 2, x + 2, x + 7.5})
            fillOutlined(p, ellipse(px, px == x - 2 || px == x + 2 ? 1.0 : 2.5, 0.9, 0.9),
                         QColor(255, 246, 210), goldDark, 0.3);
    } else if (rank == 11) {
        // Tiara over a veil in the accent colour.
        QPainterPath veil;
        // The outer and inner curves make a band with the face left open. The inner edge rises to
        // y 10, so the head shows through it.
        veil.moveTo(x - 8.5, 26);
        veil.cubicTo(x - 11, 14, x - 8, 5, x, 5);
        veil.cubicTo(x + 8, 5, x + 11, 14, x + 8.5, 26);
        veil.lineTo(x + 5.5, 26);
        veil.cubicTo(x + 7, 16, x + 5, 10, x, 10);
        veil.cubicTo(x - 5, 10, x - 7, 16, x - 5.5, 26);
        veil.closeSubpath();
        fillOutlined(p, veil, lighter(s.accent, 0.35), s.accent.darker(160), 0.5);
        QPainterPath tiara = polygon({{x - 5.5, 9}, {x - 4, 5.5}, {x - 2, 7}, {x, 3},
                                      {x + 2, 7}, {x + 4, 5.5}, {x + 5.5, 9}});
        fillOutlined(p, tiara, gold, goldDark, 0.5);
        fillOutlined(p, ellipse(x, 6.4, 0.9, 0.9), s.accent, s.accent.darker(180), 0.3);
    } else {
        // Jack: a flat cap with a feather.
        QPainterPath feather;
        feather.moveTo(x + 4, 7);
        feather.cubicTo(x + 8, 6, x + 11, 3, x + 12, 0.5);
        feather.cubicTo(x + 9, 2, x + 6, 3.5, x + 3, 5.5);
        feather.closeSubpath();
        fillOutlined(p, feather, QColor(252, 250, 240), QColor(130, 130, 140), 0.4);
        QPainterPath cap;
        cap.moveTo(x - 8, 9.5);
        cap.cubicTo(x - 8.5, 3, x + 8.5, 3, x + 8, 9.5);
        cap.closeSubpath();
        fillOutlined(p, cap, s.accent, s.accent.darker(180), 0.5);
        QPainterPath brim;
        brim.addRoundedRect(QRectF(x - 8.3, 8.3, 16.6, 2.4), 1.0, 1.0);
        fillOutlined(p, brim, gold, goldDark, 0.5);
    }
}

// `h` is half the frame's height. The order of the painting below is the layering, so moving a
// step changes what covers what.
void paintHalfFigure(QPainter& p, int cardId, const CourtStyle& s, qreal h)
{
    const int rank = CardRank(cardId);
    const qreal x = figureX;

    paintItemBehindHand(p, s, h);

    // Long hair falls behind the queen's shoulders.
    if (rank == 11) {
        QPainterPath hair;
        hair.moveTo(x - 7, 12);
        hair.cubicTo(x - 9.5, 18, x - 8.5, 25, x - 6, 28);
        hair.lineTo(x + 6, 28);
        hair.cubicTo(x + 8.5, 25, x + 9.5, 18, x + 7, 12);
        hair.closeSubpath();
        fillOutlined(p, hair, s.hair, s.hair.darker(160), 0.5);
    }

    // Robe over the shoulders, with a trimmed opening down the middle.
    QPainterPath robe;
    // The robe runs from x -0.5 down to `h` + 1, past the clip rectangle, so no gap shows at the
    // frame's left edge or at the middle line.
    robe.moveTo(-0.5, h + 1);
    robe.lineTo(-0.5, 33);
    robe.cubicTo(0, 28.5, 4, 26.5, x - 5, 25.5);
    robe.lineTo(x + 5, 25.5);
    robe.cubicTo(x + 11, 26.5, x + 15, 28.5, x + 15.5, 33);
    robe.lineTo(x + 16, h + 1);
    robe.closeSubpath();
    fillOutlined(p, robe, s.robe, s.robeDark, 0.7);
    // The gold strip down the middle is the trimmed opening of the robe.
    fillOutlined(p, polygon({{x - 1.6, 27}, {x + 1.6, 27}, {x + 1.6, h + 1}, {x - 1.6, h + 1}}),
                 s.trim, goldDark, 0.5);
    // Sleeve folds.
    p.setPen(QPen(s.robeDark, 0.6));
    p.drawLine(QPointF(4, 33), QPointF(5, h));
    p.drawLine(QPointF(x + 10, 32), QPointF(x + 9.5, h));

    if (rank == 12) {
        // Ermine collar.
        QPainterPath collar;
        collar.moveTo(x - 11.5, 27.5);
        collar.cubicTo(x - 7, 24.5, x + 7, 24.5, x + 11.5, 27.5);
        collar.lineTo(x + 10.5, 30.5);
        collar.cubicTo(x + 6, 28.5, x - 6, 28.5, x - 10.5, 30.5);
        collar.closeSubpath();
        fillOutlined(p, collar, QColor(252, 250, 244), QColor(140, 140, 150), 0.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 24));
        // Black spots on the white collar mark it as ermine.
        for (qreal dx : {-7.5, -2.5, 2.5, 7.5})
            p.drawEllipse(QPointF(x + dx, 27.6), 0.55, 0.75);
    } else if (rank == 11) {
        // Necklace of gold beads with a pendant in the accent colour.
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        for (int i = -3; i <= 3; ++i)
            p.drawEllipse(QPointF(x + i * 1.6, 27.2 + 0.12 * i * i), 0.6, 0.6);
        fillOutlined(p, ellipse(x, 29.6, 1.2, 1.4), s.accent, s.accent.darker(180), 0.3);
    } else {
        // Collar in the accent colour.
        fillOutlined(p, polygon({{x - 5.5, 25.5}, {x + 5.5, 25.5}, {x, 30.5}}), s.accent,
                     s.accent.darker(180), 0.5);
    }

    // Neck and head.
    fillOutlined(p, polygon({{x - 2.2, 20}, {x + 2.2, 20}, {x + 2.2, 26}, {x - 2.2, 26}}), skin,
                 skinLine, 0.4);
    // The head is drawn after the collar and neck, so its chin overlaps them.
    fillOutlined(p, ellipse(x, 16.5, 5.6, 7.0), skin, skinLine, 0.5);

    // Hair framing the face.
    if (rank == 10) {
        QPainterPath locks;
        locks.moveTo(x - 5.7, 9);
        locks.cubicTo(x - 7.5, 13, x - 7.5, 18, x - 5.3, 20.5);
        locks.cubicTo(x - 5.8, 16, x - 5.2, 13, x - 3.5, 11);
        locks.closeSubpath();
        locks.moveTo(x + 5.7, 9);
        locks.cubicTo(x + 7.5, 13, x + 7.5, 18, x + 5.3, 20.5);
        locks.cubicTo(x + 5.8, 16, x + 5.2, 13, x + 3.5, 11);
        locks.closeSubpath();
        fillOutlined(p, locks, s.hair, s.hair.darker(160), 0.4);
    } else {
        QPainterPath fringe;
        fringe.moveTo(x - 5.6, 15);
        fringe.cubicTo(x - 6, 9, x + 6, 9, x + 5.6, 15);
        fringe.cubicTo(x + 3, 11.5, x - 3, 11.5, x - 5.6, 15);
        fringe.closeSubpath();
        fillOutlined(p, fringe, s.hair, s.hair.darker(160), 0.4);
    }

    // Face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 34, 40));
    p.drawEllipse(QPointF(x - 2.2, 16.0), 0.75, 0.65);
    p.drawEllipse(QPointF(x + 2.2, 16.0), 0.75, 0.65);
    p.setPen(QPen(s.hair.darker(130), 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x - 3.3, 14.4), QPointF(x - 1.2, 14.2));
    p.drawLine(QPointF(x + 1.2, 14.2), QPointF(x + 3.3, 14.4));
    p.setPen(QPen(skinLine, 0.45, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF({QPointF(x, 16.4), QPointF(x - 0.6, 19.0), QPointF(x + 0.4, 19.2)}));
    p.setBrush(QColor(226, 150, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x - 3.4, 19.0), 1.1, 0.8);
    p.drawEllipse(QPointF(x + 3.4, 19.0), 1.1, 0.8);
    // The King's beard covers the lower face. Jacks and Queens get a red mouth line instead.
    if (rank == 12) {
        // Beard and moustache.
        QPainterPath beard;
        beard.moveTo(x - 5.5, 17.5);
        beard.cubicTo(x - 5.5, 25, x - 2, 27.5, x, 28.5);
        beard.cubicTo(x + 2, 27.5, x + 5.5, 25, x + 5.5, 17.5);
        beard.cubicTo(x + 4, 22, x + 2, 21, x, 21.5);
        beard.cubicTo(x - 2, 21, x - 4, 22, x - 5.5, 17.5);
        beard.closeSubpath();
        fillOutlined(p, beard, s.hair, s.hair.darker(160), 0.4);
        p.setPen(QPen(s.hair.darker(120), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 2.6, 20.6), QPointF(x - 0.3, 20.2));
        p.drawLine(QPointF(x + 0.3, 20.2), QPointF(x + 2.6, 20.6));
    } else {
        p.setPen(QPen(QColor(196, 60, 70), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 1.2, 21.3), QPointF(x + 1.2, 21.3));
    }

    paintHeadgear(p, rank, s);

    // The hand that holds the item.
    fillOutlined(p, ellipse(hand.x(), hand.y(), 2.2, 2.0), skin, skinLine, 0.4);
    paintItemInFrontOfHand(p, s, CardSuit(cardId));
}

} // namespace

// `save` and `restore` undo the clip and the origin that the lambda sets. The background is the
// accent lightened 86 percent toward white. The ink is red for diamonds and hearts, black
// otherwise.
void PaintCourtFigure(QPainter& p, int cardId, const QRectF& frame)
{
    const CourtStyle s = styleFor(cardId);
    const int suit = CardSuit(cardId);
    const QColor ink = IsRed(cardId) ? RedInk() : BlackInk();
    const qreal h = frame.height() / 2;
    const QPointF centre = frame.center();

    p.save();
    p.fillRect(frame, lighter(s.accent, 0.86));
    PaintBothEnds(p, centre, [&] {
        // The clip stops shafts and the robe at the middle line, where the divider is drawn later
        // in `robeDark`.
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), h));
        p.translate(frame.topLeft());
        paintHalfFigure(p, cardId, s, h);
        // The small suit sign sits in the corner of the half, in the card's ink.
        p.fillPath(SuitPath(suit, QRectF(1.5, 1.5, 6.5, 7)), ink);
    });
    p.setPen(QPen(s.robeDark, 0.8));
    p.drawLine(QPointF(frame.left(), centre.y()), QPointF(frame.right(), centre.y()));
    p.setPen(QPen(ink, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.restore();
}
