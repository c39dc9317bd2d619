/*
 * Paints the 52 cards of the sample user deck and writes them as CARDS/Parlour.CRD/C1.BMP to
 * C52.BMP, each file numbered by card id plus one. paintCard draws an ivory card with a double
 * frame in the suit's colour, then the corner index at both ends through PaintBothEnds. The centre
 * depends on the rank: rank 0 gets a dotted ring round a suit symbol, ranks 1 to 9 a big suit
 * symbol with the index in ivory across it, and ranks 10 to 12 a tinted panel with a crown, the
 * index and a small suit symbol.
 */
#include "tools/datagen/Datagen.h"

#include "table/CardArt.h"
#include "table/CardId.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>

// The sample user deck, "Parlour": a four-colour deck on ivory with serif italic indices, a
// double frame and one large centred suit symbol, so that it is told from the built-in faces
// at a glance.

namespace {

QColor suitColour(int suit)
{
    // Indexed by suit, so suit must be 0 to 3.
    static const QColor colours[4] = {QColor(20, 118, 64), QColor(28, 92, 196),
                                      QColor(206, 32, 48), QColor(28, 28, 36)};
    return colours[suit];
}

QFont serifItalic()
{
    QFont f;
    // The families are tried in order, and the first one installed is used.
    f.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"),
                   QStringLiteral("Times New Roman"), QStringLiteral("Serif")});
    f.setItalic(true);
    f.setWeight(QFont::Bold);
    f.setPixelSize(40);
    return f;
}

const QPointF centre(CardWidth / 2.0, CardHeight / 2.0);

// Where a numeral sits inside the big symbol: the widest part of each suit.
qreal numeralHeight(int suit)
{
    // Each value is a fraction of the big symbol's height from its top. For suit 1 it is 0.5,
    // which puts the numeral's centre at centre.y() - 21 + 21, the card's middle.
    static const qreal at[4] = {0.42, 0.5, 0.42, 0.58};
    return at[suit];
}

void paintCorner(QPainter& p, int rank, int suit, const QColor& ink)
{
    // A function-local static is built on the first call and then shared by all 52 cards.
    static const QFont font = serifItalic();
    // Rank 9 gets an index box 13 pixels wide instead of the 10 used for every other rank.
    p.fillPath(FittedTextPath(RankIndex(rank), font, QRectF(5.5, 6.5, rank == 9 ? 13 : 10, 11)), ink);
    p.fillPath(SuitPath(suit, QRectF(6, 20, 8, 8.5)), ink);
}

void paintCrown(QPainter& p, int rank, const QColor& ink, const QPointF& at)
{
    QPainterPath shape;
    const qreal x = at.x(), y = at.y();
    // Ranks 12 and 11 get their own outlines. Every other rank that reaches this point, which from
    // paintCard is only 10, gets the curved shape.
    if (rank == 12) {
        shape.moveTo(x - 9, y + 5);
        shape.lineTo(x - 10, y - 4);
        shape.lineTo(x - 5, y + 1);
        shape.lineTo(x, y - 6);
        shape.lineTo(x + 5, y + 1);
        shape.lineTo(x + 10, y - 4);
        shape.lineTo(x + 9, y + 5);
        shape.closeSubpath();
    } else if (rank == 11) {
        shape.moveTo(x - 8, y + 4);
        shape.quadTo(x, y - 7, x + 8, y + 4);
        shape.quadTo(x, y, x - 8, y + 4);
        shape.addEllipse(QPointF(x, y - 4.5), 1.8, 1.8);
    } else {
        shape.moveTo(x - 7, y + 4);
        shape.cubicTo(x - 2, y - 2, x + 5, y - 5, x + 9, y - 6);
        shape.cubicTo(x + 6, y - 1, x + 1, y + 3, x - 7, y + 4);
    }
    p.fillPath(shape, ink);
}

QImage paintCard(int cardId)
{
    const int suit = CardSuit(cardId), rank = CardRank(cardId);
    const QColor ink = suitColour(suit);
    QImage img(CardWidth, CardHeight, QImage::Format_RGB32);
    // The image is filled with table green first, so the corners left outside the rounded card
    // stay green.
    img.fill(QColor(0, 128, 0));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath card;
    // The half-pixel offset puts the one-pixel outline on pixel centres, so it stays sharp under
    // antialiasing.
    card.addRoundedRect(QRectF(0.5, 0.5, CardWidth - 1.0, CardHeight - 1.0), 6, 6);
    p.fillPath(card, QColor(251, 246, 232));
    p.setPen(QPen(QColor(120, 110, 90), 1.0));
    p.drawPath(card);
    // The brush is cleared so the two inner frames draw as outlines only. The pen is then cleared
    // so later drawing is not outlined.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 1.3));
    p.drawRoundedRect(QRectF(3, 3, CardWidth - 6.0, CardHeight - 6.0), 4.5, 4.5);
    p.setPen(QPen(ink, 0.6));
    p.drawRoundedRect(QRectF(4.8, 4.8, CardWidth - 9.6, CardHeight - 9.6), 3.5, 3.5);
    p.setPen(Qt::NoPen);

    PaintBothEnds(p, centre, [&] { paintCorner(p, rank, suit, ink); });

    static const QFont font = serifItalic();
    const QColor ivory(251, 246, 232);
    if (rank == 0) {
        p.setPen(QPen(ink, 1.0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 21, 21);
        p.setPen(Qt::NoPen);
        p.fillPath(SuitPath(suit, QRectF(centre.x() - 14, centre.y() - 15, 28, 30)), ink);
    } else if (rank < 10) {
        const QRectF big(centre.x() - 20, centre.y() - 21, 40, 42);
        p.fillPath(SuitPath(suit, big), ink);
        // The numeral's box is centred at y, the suit's widest part, worked out from the big
        // symbol's top and numeralHeight.
        const qreal y = big.top() + big.height() * numeralHeight(suit);
        p.fillPath(FittedTextPath(RankIndex(rank), font,
                                  QRectF(centre.x() - 9, y - 6.5, 18, 13)),
                   ivory);
    } else {
        QPainterPath panel;
        panel.addRoundedRect(QRectF(15, 18, CardWidth - 30.0, CardHeight - 36.0), 4, 4);
        QColor tint = ink;
        // An alpha of 34 out of 255 gives only a faint wash of the suit colour under the crown and
        // index.
        tint.setAlpha(34);
        p.fillPath(panel, tint);
        paintCrown(p, rank, ink, QPointF(centre.x(), 29));
        p.fillPath(FittedTextPath(RankIndex(rank), font,
                                  QRectF(centre.x() - 12, 37, 24, 24)),
                   ink);
        p.fillPath(SuitPath(suit, QRectF(centre.x() - 5, 66, 10, 10.5)), ink);
    }
    p.end();
    // The picture is converted to 24-bit colour before it is saved as a BMP.
    return img.convertToFormat(QImage::Format_RGB888);
}

} // namespace

bool WriteSampleDeck(const QString& root)
{
    const QString dir = root + "/CARDS/" + SampleDeckName;
    QDir().mkpath(dir);
    for (int id = 0; id < 52; ++id) {
        const QString path = dir + QStringLiteral("/C%1.BMP").arg(id + 1);
        if (!paintCard(id).save(path, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}
