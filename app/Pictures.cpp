/*
 * Draws the program's pictures with QPainter instead of loading them from files. Each command bar
 * button is drawn in a 20 x 20 space, and the program icon in a 64 x 64 space scaled to the size
 * asked for. ButtonPicture scales the painter by the device pixel ratio and records that ratio on
 * the pixmap, so a button keeps its logical size on dense screens; ButtonIcon gathers ratios 1 and
 * 2 into one icon. The program icon comes from an icon engine that draws each size only when it is
 * asked for and caches the pixmaps it has made.
 */
#include "app/Pictures.h"

#include "app/CommandIds.h"

#include <QCache>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor Felt(0, 128, 0);
const QColor CardRed(200, 24, 32);
const QColor Ink(24, 24, 32);
const QColor Gold(226, 176, 40);
const QColor Blue(40, 90, 200);

// Draws a heart with its tip at the bottom, with s as half of size. The two mirrored curves leave
// the tip, bulge out to 2.2 s on either side and meet in the notch 0.5 s above centre. With size
// 15, s is 7.5, so the tip lies 7.5 below centre and the notch 3.75 above it.
QPainterPath HeartPath(QPointF centre, qreal size)
{
    const qreal s = size / 2;
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() + s);
    path.cubicTo(centre.x() - 2.2 * s, centre.y() - 0.2 * s, centre.x() - 0.9 * s,
                 centre.y() - 1.6 * s, centre.x(), centre.y() - 0.5 * s);
    path.cubicTo(centre.x() + 0.9 * s, centre.y() - 1.6 * s, centre.x() + 2.2 * s,
                 centre.y() - 0.2 * s, centre.x(), centre.y() + s);
    return path;
}

// Draws the heart shape upside down, with its tip s above centre. A stem triangle is added as a
// second subpath: it runs from 0.3 s to 1.1 s below centre and is 0.9 s wide at its foot.
QPainterPath SpadePath(QPointF centre, qreal size)
{
    const qreal s = size / 2;
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - s);
    path.cubicTo(centre.x() + 2.2 * s, centre.y() + 0.2 * s, centre.x() + 0.9 * s,
                 centre.y() + 1.4 * s, centre.x(), centre.y() + 0.5 * s);
    path.cubicTo(centre.x() - 0.9 * s, centre.y() + 1.4 * s, centre.x() - 2.2 * s,
                 centre.y() + 0.2 * s, centre.x(), centre.y() - s);
    path.moveTo(centre.x(), centre.y() + 0.3 * s);
    path.lineTo(centre.x() + 0.45 * s, centre.y() + 1.1 * s);
    path.lineTo(centre.x() - 0.45 * s, centre.y() + 1.1 * s);
    path.closeSubpath();
    return path;
}

// A small card: white with a dark edge, optionally with a coloured mark in its middle.
void MiniCard(QPainter& p, const QRectF& r, const QColor& mark = QColor())
{
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 1.2, 1.2);
    if (mark.isValid()) {
        p.setPen(Qt::NoPen);
        p.setBrush(mark);
        // The mark's diameter is 0.45 of the card's shorter side; for a 6 x 7 card that is 2.7, a
        // radius of 1.35.
        const qreal d = std::min(r.width(), r.height()) * 0.45;
        p.drawEllipse(r.center(), d / 2, d / 2);
    }
}

void Triangle(QPainter& p, QPointF a, QPointF b, QPointF c, const QColor& fill)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    // The outline is a darker shade of the fill, so a single colour gives both.
    p.setPen(QPen(fill.darker(150), 0.8));
    p.setBrush(fill);
    p.drawPath(path);
}

// Every picture is drawn in a 20 x 20 space.
void DrawButton(QPainter& p, int command)
{
    switch (command) {
    case CmPyramid: // cards stacked as a pyramid
        MiniCard(p, QRectF(7, 2, 6, 7), CardRed);
        MiniCard(p, QRectF(4, 7, 6, 7));
        MiniCard(p, QRectF(10, 7, 6, 7));
        MiniCard(p, QRectF(1, 12, 6, 7));
        MiniCard(p, QRectF(7, 12, 6, 7), Ink);
        MiniCard(p, QRectF(13, 12, 6, 7));
        break;
    case CmGolf: // a flag on a green
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 170, 60));
        p.drawEllipse(QRectF(2, 14, 16, 5));
        p.setPen(QPen(Ink, 1.2));
        p.drawLine(QPointF(9, 3), QPointF(9, 16));
        Triangle(p, QPointF(9.5, 3), QPointF(16, 5.5), QPointF(9.5, 8), CardRed);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(13, 16), 1.3, 1.3);
        break;
    case CmKlondike: // columns growing from left to right
        // Column c, from 0 to 3, holds c + 1 cards stepped 3.4 down, and the last card of each
        // column is red. The rightmost column ends at x = 1 + 3 x 4.6 + 4.4 = 19.2, inside the
        // 20-wide space.
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r <= c; ++r)
                MiniCard(p, QRectF(1 + c * 4.6, 2 + r * 3.4, 4.4, 6), r == c ? CardRed : QColor());
        break;
    case CmCanfield: // a fan of three cards
        for (int i = -1; i <= 1; ++i) {
            p.save();
            // Each card turns about (10, 17) by -22, 0 and 22 degrees, so their tops spread apart;
            // each card's bottom edge stands 3 units above that pivot.
            p.translate(10, 17);
            p.rotate(i * 22);
            MiniCard(p, QRectF(-4, -14, 8, 11), i == 1 ? CardRed : QColor());
            p.restore();
        }
        break;
    case CmCorners: // a card in each corner around one in the middle
        MiniCard(p, QRectF(1, 1, 6, 7), CardRed);
        MiniCard(p, QRectF(13, 1, 6, 7), Ink);
        MiniCard(p, QRectF(1, 12, 6, 7), Ink);
        MiniCard(p, QRectF(13, 12, 6, 7), CardRed);
        MiniCard(p, QRectF(7, 6.5, 6, 7));
        break;
    case CmCalculation: // four rows counted up: dots 1, 2, 3, 4
        for (int row = 0; row < 4; ++row) {
            p.setPen(Qt::NoPen);
            p.setBrush(row % 2 ? CardRed : Ink);
            // Row r gets r + 1 dots, and the rows alternate between dark and red.
            for (int i = 0; i <= row; ++i)
                p.drawEllipse(QPointF(3 + i * 4.5, 3 + row * 4.6), 1.6, 1.6);
        }
        break;
    case CmThreeShuffles: { // three arcs, one per shuffle
        p.setBrush(Qt::NoBrush);
        const QColor colours[] = {CardRed, Ink, Blue};
        for (int i = 0; i < 3; ++i) {
            p.setPen(QPen(colours[i], 1.6, Qt::SolidLine, Qt::RoundCap));
            // Qt takes arc angles in sixteenths of a degree. Each arc starts at 30 degrees and
            // runs 280, which leaves an 80-degree gap. Each arc is also 2 units further in on
            // every side than the one before it.
            p.drawArc(QRectF(2 + i * 2, 2 + i * 2, 16 - i * 4, 16 - i * 4), 30 * 16, 280 * 16);
        }
        break;
    }
    case CmReno: // two piles side by side, a card moving between them
        MiniCard(p, QRectF(1, 7, 7, 10), Ink);
        MiniCard(p, QRectF(12, 7, 7, 10), CardRed);
        p.setPen(QPen(Blue, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 4), QPointF(15, 4));
        p.drawLine(QPointF(15, 4), QPointF(12.5, 2));
        p.drawLine(QPointF(15, 4), QPointF(12.5, 6));
        break;
    case CmTurkishKerchief: { // a patterned kerchief seen as a diamond
        QPainterPath diamond;
        diamond.moveTo(10, 1);
        diamond.lineTo(19, 10);
        diamond.lineTo(10, 19);
        diamond.lineTo(1, 10);
        diamond.closeSubpath();
        p.setPen(QPen(CardRed.darker(140), 0.8));
        p.setBrush(CardRed);
        p.drawPath(diamond);
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawEllipse(QPointF(10, 10), 3, 3);
        for (const QPointF& dot : {QPointF(10, 5), QPointF(15, 10), QPointF(10, 15), QPointF(5, 10)})
            p.drawEllipse(dot, 1.1, 1.1);
        break;
    }
    case CmFreeCell: // four cells above two columns
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Ink, 0.9));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(1 + i * 4.6, 1, 3.8, 5));
        MiniCard(p, QRectF(3, 8, 6, 8), Ink);
        MiniCard(p, QRectF(3, 11, 6, 8), CardRed);
        MiniCard(p, QRectF(11, 8, 6, 8), CardRed);
        MiniCard(p, QRectF(11, 11, 6, 8), Ink);
        break;
    case CmStartTour: // start: a play triangle
        Triangle(p, QPointF(5, 3), QPointF(17, 10), QPointF(5, 17), QColor(40, 170, 60));
        break;
    case CmNextTourGame: // next: two triangles
        Triangle(p, QPointF(2, 4), QPointF(10, 10), QPointF(2, 16), Blue);
        Triangle(p, QPointF(10, 4), QPointF(18, 10), QPointF(10, 16), Blue);
        break;
    case CmFinishTour: // finish: a chequered flag
        p.setPen(QPen(Ink, 1.2));
        p.drawLine(QPointF(3, 2), QPointF(3, 19));
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) {
                // The squares alternate by the parity of row plus column, starting dark at the top
                // left, next to the pole.
                p.setBrush((r + c) % 2 ? Qt::white : Ink);
                p.drawRect(QRectF(4 + c * 3.5, 2 + r * 3.5, 3.5, 3.5));
            }
        break;
    case CmShowTourScore: // the score: a tally board
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(QColor(250, 246, 220));
        p.drawRoundedRect(QRectF(1.5, 3, 17, 14), 1.5, 1.5);
        p.setPen(QPen(CardRed, 1.4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(5 + i * 2.6, 6), QPointF(5 + i * 2.6, 14));
        p.drawLine(QPointF(3.5, 13), QPointF(15.5, 7));
        break;
    case CmHallOfFame: { // a cup
        QPainterPath cup;
        cup.moveTo(5, 3);
        cup.lineTo(15, 3);
        cup.cubicTo(15, 10, 12, 12, 10, 12);
        cup.cubicTo(8, 12, 5, 10, 5, 3);
        p.setPen(QPen(Gold.darker(150), 0.8));
        p.setBrush(Gold);
        p.drawPath(cup);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Gold.darker(130), 1.2));
        // These are the handles: the left half-circle runs from 90 to 270 degrees and the right
        // one from 270 round through 90.
        p.drawArc(QRectF(2, 4, 5, 5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(13, 4, 5, 5), 270 * 16, 180 * 16);
        p.setPen(QPen(Gold.darker(150), 0.8));
        p.setBrush(Gold);
        p.drawRect(QRectF(9, 12, 2, 3));
        p.drawRect(QRectF(6, 15, 8, 3));
        break;
    }
    case CmStatistics: { // bars
        p.setPen(QPen(Ink, 1));
        p.drawLine(QPointF(2, 18), QPointF(18, 18));
        const int heights[] = {6, 11, 8, 14};
        const QColor colours[] = {Blue, CardRed, Gold, QColor(40, 170, 60)};
        p.setPen(QPen(Ink, 0.6));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // The bars stand on the base line at y 18, so each one's top is 18 minus its height;
            // the tallest, 14, reaches y 4.
            p.drawRect(QRectF(3 + i * 4, 18 - heights[i], 3, heights[i]));
        }
        break;
    }
    case CmBackUp: { // a curved arrow going back
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Blue, 2.2, Qt::SolidLine, Qt::RoundCap));
        QPainterPath arc;
        arc.moveTo(6, 8);
        arc.cubicTo(12, 3, 19, 7, 16, 14);
        p.drawPath(arc);
        Triangle(p, QPointF(2, 9), QPointF(8, 4), QPointF(8.5, 11.5), Blue);
        break;
    }
    case CmNewPlayer: // a person with a plus
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 110, 170));
        p.drawEllipse(QPointF(8, 6), 3.5, 3.5);
        // The upper half of this ellipse, from its top at y 10.5 down to its middle at y 17.5,
        // forms the shoulders.
        p.drawChord(QRectF(1.5, 10.5, 13, 14), 0, 180 * 16);
        p.setPen(QPen(QColor(40, 170, 60), 2.2));
        p.drawLine(QPointF(16, 5), QPointF(16, 13));
        p.drawLine(QPointF(12, 9), QPointF(20, 9));
        break;
    case CmExit: // an open door and an arrow out
        p.setPen(QPen(Ink, 0.8));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(2, 2, 9, 16));
        p.setBrush(QColor(240, 220, 180));
        p.drawEllipse(QPointF(9, 10), 0.8, 0.8);
        p.setPen(QPen(CardRed, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 10), QPointF(17, 10));
        Triangle(p, QPointF(19.5, 10), QPointF(15, 6.5), QPointF(15, 13.5), CardRed);
        break;
    case CmAbout: { // "i" in a circle
        p.setPen(QPen(Blue.darker(140), 0.8));
        p.setBrush(Blue);
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(10, 6), 1.6, 1.6);
        p.drawRoundedRect(QRectF(8.6, 8.8, 2.8, 7.2), 0.8, 0.8);
        break;
    }
    default:
        break;
    }
}

// Lists the commands that get a picture. ButtonPicture consults only this list, so a command
// listed here but missing from DrawButton's cases would come out as a blank transparent picture.
bool HasButton(int command)
{
    switch (command) {
    case CmPyramid: case CmGolf: case CmKlondike: case CmCanfield: case CmCorners:
    case CmCalculation: case CmThreeShuffles: case CmReno: case CmTurkishKerchief:
    case CmFreeCell: case CmStartTour: case CmNextTourGame: case CmFinishTour:
    case CmShowTourScore: case CmHallOfFame: case CmStatistics: case CmBackUp:
    case CmNewPlayer: case CmExit: case CmAbout:
        return true;
    default:
        return false;
    }
}

void DrawIcon(QPainter& p, qreal size)
{
    // Everything below is measured in a 64 x 64 space; for a 32-pixel icon the scale is 0.5.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(QPen(Felt.darker(160), 2));
    p.setBrush(Felt);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // Two cards fanned: a spade behind, a heart in front.
    p.save();
    // Both cards turn about the same point near the bottom middle, in opposite directions. The
    // spade card is drawn first, so the heart card lies over it. Each save and restore drops that
    // card's rotation before the next one.
    p.translate(32, 54);
    p.rotate(-14);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-17, -44, 30, 40), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(SpadePath(QPointF(-2, -25), 14));
    p.restore();
    p.save();
    p.translate(32, 54);
    p.rotate(14);
    p.setPen(QPen(Ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-13, -44, 30, 40), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(CardRed);
    p.drawPath(HeartPath(QPointF(2, -24), 15));
    p.restore();
}

} // namespace

QPixmap ButtonPicture(int command, qreal devicePixelRatio)
{
    if (!HasButton(command))
        return QPixmap();
    // The pixel side follows the ratio, rounded: 20 at ratio 1, 30 at 1.5 and 40 at 2. The painter
    // is scaled by the same ratio, so the 20-unit drawing fills the whole pixmap.
    const int side = int(std::lround(ButtonPictureSize * devicePixelRatio));
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(devicePixelRatio, devicePixelRatio);
        DrawButton(p, command);
    }
    // Once the ratio is recorded, Qt treats the pixmap as about 20 logical pixels wide, whatever
    // its side in device pixels.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon ButtonIcon(int command)
{
    QIcon icon;
    // A command without a button gives an empty icon, because both pixmaps come back null.
    for (const qreal ratio : {1.0, 2.0}) {
        const QPixmap pixmap = ButtonPicture(command, ratio);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap ProgramIconPixmap(int size)
{
    // Unlike the buttons, this takes no device pixel ratio: size is a count of device pixels.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawIcon(p, size);
    return pixmap;
}

namespace {

// Draws the icon at whatever size is asked, when it is asked: nothing is drawn at start-up.
class ProgramIconEngine : public QIconEngine {
public:
    // Draws straight onto the caller's painter, at the top left of rect, as a square with rect's
    // shorter side. Save and restore leave the painter's state as it was.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        const int side = std::min(rect.width(), rect.height());
        DrawIcon(*painter, side);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // Only the shorter side counts, so a 32 x 48 request is answered with a 32 x 32 pixmap,
        // cached under the key 32.
        const int side = std::min(size.width(), size.height());
        if (QPixmap* cached = cache_.object(side))
            return *cached;
        const QPixmap made = ProgramIconPixmap(side);
        // The cache takes ownership of the copy it is given. At the default cost of 1 each, up to
        // 8 sides stay cached, and the least recently used one is dropped first.
        cache_.insert(side, new QPixmap(made));
        return made;
    }
    // The sizes a window hands to the window manager, each drawn as the window is shown (under
    // X11 every one of them, before the first window appears). Larger pictures are still drawn
    // when asked; the launcher's large icon is the installed file.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    // A clone draws the same picture but starts with an empty cache.
    QIconEngine* clone() const override { return new ProgramIconEngine; }

private:
    QCache<int, QPixmap> cache_{8};
};

} // namespace

// The QIcon takes ownership of the engine it is given.
QIcon ProgramIcon() { return QIcon(new ProgramIconEngine); }
