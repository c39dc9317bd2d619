/*
 * Paints the table buttons' pictures. Each picture is a 16-pixel sign drawn at the left with
 * antialiasing, followed by the words centred in the room to its right. The signs are built from
 * SmallCard, Heart and ArrowHead with shared ink, card and arrow colours. The text uses the
 * largest bold size from 12 down to 8 pixels that fits. Each of the six public functions pairs one
 * sign with one fixed text.
 */
#include "games/threeshuffles/ThreeShufflesPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace three_shuffles {

namespace {

// The sign's height, which is also the width of the space kept for it at the left of the picture.
constexpr int SignSize = 16;
const QColor Ink(0, 0, 0);
const QColor CardFace(255, 250, 232); // not pure white, which would take the face colour
const QColor CardRed(176, 24, 24);
const QColor Arrow(0, 96, 0);

// A small card standing at (x, y).
void SmallCard(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    p.setPen(QPen(Ink, 1));
    p.setBrush(CardFace);
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so antialiasing keeps it
    // sharp.
    p.drawRoundedRect(QRectF(x + 0.5, y + 0.5, w, h), 1.5, 1.5);
}

// A small red heart on the card at (x, y).
void Heart(QPainter& p, qreal x, qreal y)
{
    QFont font = p.font();
    font.setPixelSize(8);
    p.setFont(font);
    p.setPen(CardRed);
    // The suit mark is drawn at 8 pixels, centred in a 9 by 11 box at the card's top left.
    p.drawText(QRectF(x, y, 9, 11), Qt::AlignCenter, QString(QChar(0x2665)));
}

// Fills a triangle with its point at tip and its base through back, where each side of the base
// lies 0.6 times the length of tip minus back. Example: tip (15, 16) and back (12, 13) give base
// corners (10.2, 14.8) and (13.8, 11.2).
void ArrowHead(QPainter& p, QPointF tip, QPointF back)
{
    const QPointF d = tip - back;
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + n * 0.6);
    head.lineTo(back - n * 0.6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Arrow);
    p.drawPath(head);
}

void DrawSign(QPainter& p, ButtonSign sign)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    // (18 - 16) / 2 = 1 centres the 16-pixel sign in the 18-pixel-high picture.
    const qreal top = (ButtonPictureHeight - SignSize) / 2.0;
    switch (sign) {
    case ButtonSign::Shuffle: {
        // Two cards and the crossing arrows of a shuffle.
        SmallCard(p, 1, top + 2, 8, 11);
        SmallCard(p, 6, top + 4, 8, 11);
        p.setPen(QPen(Arrow, 1.6));
        p.setBrush(Qt::NoBrush);
        // The two lines cross between the cards, and each ends just short of an arrow head at the
        // right.
        p.drawLine(QPointF(2, top + 3), QPointF(12.5, top + 13.5));
        p.drawLine(QPointF(2, top + 13.5), QPointF(12.5, top + 3));
        ArrowHead(p, QPointF(15, top + 16), QPointF(12, top + 13));
        ArrowHead(p, QPointF(15, top + 0.5), QPointF(12, top + 3.5));
        break;
    }
    case ButtonSign::Draw: {
        // A card coming up out of a pile.
        SmallCard(p, 1, top + 8, 12, 7);
        SmallCard(p, 4, top + 3, 8, 11);
        Heart(p, 4, top + 3);
        p.setPen(QPen(Arrow, 1.6));
        // The Draw arrow points up the right edge. CancelDraw uses the same line pointing down.
        p.drawLine(QPointF(14.5, top + 14), QPointF(14.5, top + 4));
        ArrowHead(p, QPointF(14.5, top + 0.5), QPointF(14.5, top + 4));
        break;
    }
    case ButtonSign::CancelDraw: {
        // A card going back down into its pile.
        SmallCard(p, 1, top + 8, 12, 7);
        SmallCard(p, 4, top + 1, 8, 11);
        Heart(p, 4, top + 1);
        p.setPen(QPen(Arrow, 1.6));
        p.drawLine(QPointF(14.5, top + 1), QPointF(14.5, top + 12));
        ArrowHead(p, QPointF(14.5, top + 15.5), QPointF(14.5, top + 12));
        break;
    }
    }
}

} // namespace

QPixmap DrawButtonPicture(ButtonSign sign, const QString& words)
{
    QPixmap picture(ButtonPictureWidth, ButtonPictureHeight);
    picture.fill(Qt::white);
    QPainter p(&picture);
    DrawSign(p, sign);

    // The words in the room right of the sign, as large as they fit.
    const QRect room(SignSize + 3, 0, ButtonPictureWidth - SignSize - 4, ButtonPictureHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // The loop tries 12, 11, 10, 9 and 8 pixels. If no size fits, the font is left at 8 pixels and
    // the words are drawn anyway.
    for (int px = 12; px >= 8; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).horizontalAdvance(words) <= room.width())
            break;
    }
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(room, Qt::AlignCenter, words);
    return picture;
}

// Each picture function pairs a fixed sign with fixed words, in English or Russian.
QPixmap ShufflePictureEnglish()
{
    return DrawButtonPicture(ButtonSign::Shuffle, QStringLiteral("Shuffle"));
}
QPixmap ShufflePictureRussian()
{
    return DrawButtonPicture(ButtonSign::Shuffle, QStringLiteral("Перетасовка"));
}
QPixmap DrawCardPictureEnglish()
{
    return DrawButtonPicture(ButtonSign::Draw, QStringLiteral("Draw card"));
}
QPixmap DrawCardPictureRussian()
{
    return DrawButtonPicture(ButtonSign::Draw, QStringLiteral("Достать карту"));
}
QPixmap CancelDrawPictureEnglish()
{
    return DrawButtonPicture(ButtonSign::CancelDraw, QStringLiteral("Cancel draw"));
}
QPixmap CancelDrawPictureRussian()
{
    return DrawButtonPicture(ButtonSign::CancelDraw, QStringLiteral("Вернуть карту"));
}

} // namespace three_shuffles
