/*
 * Paints a whole card face in card coordinates, `CardWidth` by `CardHeight`. `PaintCardFace` draws
 * the outline and runs `paintIndex` through `PaintBothEnds` around `cardCentre`. It then picks the
 * body by rank: the ace, the pips of 2 to 10, or the court picture in a fixed frame. The painter's
 * state is restored at the end.
 */
#include "table/CardArt.h"
#include "table/CardId.h"

#include <QPainter>
#include <vector>

namespace {

QFont indexFont()
{
    QFont f;
    // Families are tried in this order, narrow fonts first.
    f.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                   QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Sans Serif")});
    f.setWeight(QFont::Bold);
    f.setPixelSize(40);
    return f;
}

const QPointF cardCentre(CardWidth / 2.0, CardHeight / 2.0);

void paintIndex(QPainter& p, int rank, int suit, const QColor& ink)
{
    // The font is built once, on the first call.
    static const QFont font = indexFont();
    // Rank 9 is the two-character index of the ten, so its box starts a little further left and is
    // a little wider.
    const QRectF rankBox = rank == 9 ? QRectF(1.2, 3.5, 12.6, 10.5) : QRectF(1.5, 3.5, 12, 10.5);
    p.fillPath(FittedTextPath(RankIndex(rank), font, rankBox), ink);
    p.fillPath(SuitPath(suit, QRectF(3.0, 16.5, 9, 10)), ink);
}

void paintPip(QPainter& p, int suit, const QColor& ink, qreal cx, qreal cy, bool turned)
{
    // Turning rotates the pip 180 degrees about its own centre, not about the card's.
    const qreal w = 11.5, h = 12.5;
    p.save();
    p.translate(cx, cy);
    if (turned)
        p.rotate(180);
    p.fillPath(SuitPath(suit, QRectF(-w / 2, -h / 2, w, h)), ink);
    p.restore();
}

// Pip centres of the number cards, designed in the upper half and the middle row; a pip below
// the middle is drawn turned round, as on every traditional deck.
void paintPips(QPainter& p, int rank, int suit, const QColor& ink)
{
    const qreal left = 22.5, mid = 35.5, right = 48.5;
    const qreal top = 17.5, bottom = 78.5, centre = 48.0;
    // q1 and q2 split top to bottom into thirds: 17.5 + 61 / 3 ≈ 37.83 and ≈ 58.17.
    const qreal q1 = top + (bottom - top) / 3, q2 = top + 2 * (bottom - top) / 3;
    std::vector<QPointF> pips;
    auto pairAt = [&](qreal y) {
        pips.emplace_back(left, y);
        pips.emplace_back(right, y);
    };
    // `rank + 1` is the face value. The ace and the court cards reach the default and get no pips.
    switch (rank + 1) {
    case 2: pips = {{mid, top}, {mid, bottom}}; break;
    case 3: pips = {{mid, top}, {mid, centre}, {mid, bottom}}; break;
    case 4: pairAt(top); pairAt(bottom); break;
    case 5: pairAt(top); pairAt(bottom); pips.emplace_back(mid, centre); break;
    case 6: pairAt(top); pairAt(centre); pairAt(bottom); break;
    case 7:
        pairAt(top); pairAt(centre); pairAt(bottom);
        pips.emplace_back(mid, (top + centre) / 2);
        break;
    case 8:
        pairAt(top); pairAt(centre); pairAt(bottom);
        pips.emplace_back(mid, (top + centre) / 2);
        pips.emplace_back(mid, (centre + bottom) / 2);
        break;
    case 9:
        pairAt(top); pairAt(q1); pairAt(q2); pairAt(bottom);
        pips.emplace_back(mid, centre);
        break;
    case 10:
        pairAt(top); pairAt(q1); pairAt(q2); pairAt(bottom);
        pips.emplace_back(mid, (top + q1) / 2);
        pips.emplace_back(mid, (q2 + bottom) / 2);
        break;
    default: break;
    }
    for (const QPointF& c : pips)
        paintPip(p, suit, ink, c.x(), c.y(), c.y() > centre + 0.5);
}

void paintAce(QPainter& p, int suit, const QColor& ink)
{
    if (suit == 3) {
        // The ace of spades carries the deck's signature: a large spade in a ring of laurel.
        p.save();
        p.setPen(QPen(ink, 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(cardCentre, 24.0, 24.0);
        p.setPen(Qt::NoPen);
        // 24 leaves, one every 15 degrees around a ring of radius 24. Each leaf is tilted 35
        // degrees, and the leaves alternate between red (even i) and the ink (odd i).
        for (int i = 0; i < 24; ++i) {
            p.save();
            p.translate(cardCentre);
            p.rotate(i * 15.0);
            p.translate(0, -24.0);
            p.rotate(35);
            p.setBrush(i % 2 ? ink : RedInk());
            p.drawEllipse(QPointF(0, 0), 1.2, 3.0);
            p.restore();
        }
        p.restore();
        p.fillPath(SuitPath(3, QRectF(cardCentre.x() - 15, cardCentre.y() - 17, 30, 34)), ink);
        return;
    }
    p.fillPath(SuitPath(suit, QRectF(cardCentre.x() - 13, cardCentre.y() - 14, 26, 28)), ink);
}

} // namespace

void PaintCardFace(QPainter& p, int cardId)
{
    const int suit = CardSuit(cardId), rank = CardRank(cardId);
    const QColor ink = IsRed(cardId) ? RedInk() : BlackInk();
    p.save();
    p.setPen(QPen(QColor(70, 70, 78), 1.0));
    p.setBrush(QColor(255, 254, 250));
    p.drawPath(CardOutline());
    p.setPen(Qt::NoPen);
    PaintBothEnds(p, cardCentre, [&] { paintIndex(p, rank, suit, ink); });
    if (rank == 0)
        paintAce(p, suit, ink);
    else if (rank < 10)
        paintPips(p, rank, suit, ink);
    else
        PaintCourtFigure(p, cardId, QRectF(15.5, 6.5, 40, 83));
    p.restore();
}
