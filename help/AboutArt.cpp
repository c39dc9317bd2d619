/*
 * Paints the about window's pictures. It makes a felt logo with a fan of three cards, which
 * AboutLogo caches per device pixel ratio. It makes two grey text faces from AboutFaceLines. Both
 * go through renderAtRatio, which sizes the pixmap in device pixels and draws in logical
 * coordinates. PaintAboutFrame composes one frame from an AboutState: black ground, the flying
 * cards in the state's order, the logo, then the current face cut into strips. Each strip's target
 * width comes from AboutStrips, so the panel seems to fold as v changes.
 */
#include "help/AboutArt.h"

#include "core/Texts.h"
#include "table/CardPictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <map>

namespace {

// The ground of both face panels.
const QColor panelGrey(192, 192, 192);

// A face line: its font and the top of its text.
struct FaceLine {
    const char* family;
    int pixelSize;
    bool underlined;
    int top;
};
// Fonts and text tops for the face lines, in order; the last two lines are underlined.
constexpr FaceLine faceLines[5] = {
    {"Arial", 24, false, 1},
    {"Arial", 18, false, 24},
    {"Arial", 18, false, 43},
    {"MS Sans Serif", 18, true, 61},
    {"MS Sans Serif", 18, true, 80},
};

QFont faceFont(const FaceLine& line)
{
    QFont font(QString::fromLatin1(line.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(line.pixelSize);
    font.setWeight(QFont::DemiBold);
    font.setUnderline(line.underlined);
    return font;
}

// A heart is two mirrored cubic lobes meeting at the bottom point; otherwise the shape is flipped
// upward and given a triangular stem below.
void paintSuit(QPainter& p, const QPointF& centre, qreal size, bool heart)
{
    QPainterPath path;
    const qreal s = size / 2;
    if (heart) {
        path.moveTo(centre.x(), centre.y() + s);
        path.cubicTo(centre.x() - 2.2 * s, centre.y() - 0.2 * s, centre.x() - 0.9 * s,
                     centre.y() - 1.6 * s, centre.x(), centre.y() - 0.5 * s);
        path.cubicTo(centre.x() + 0.9 * s, centre.y() - 1.6 * s, centre.x() + 2.2 * s,
                     centre.y() - 0.2 * s, centre.x(), centre.y() + s);
        p.fillPath(path, QColor(200, 20, 30));
    } else {
        path.moveTo(centre.x(), centre.y() - s);
        path.cubicTo(centre.x() + 2.2 * s, centre.y() + 0.3 * s, centre.x() + 0.9 * s,
                     centre.y() + 1.4 * s, centre.x(), centre.y() + 0.5 * s);
        path.cubicTo(centre.x() - 0.9 * s, centre.y() + 1.4 * s, centre.x() - 2.2 * s,
                     centre.y() + 0.3 * s, centre.x(), centre.y() - s);
        path.moveTo(centre.x(), centre.y() + 0.3 * s);
        path.lineTo(centre.x() + 0.45 * s, centre.y() + 1.2 * s);
        path.lineTo(centre.x() - 0.45 * s, centre.y() + 1.2 * s);
        path.closeSubpath();
        p.fillPath(path, QColor(20, 20, 20));
    }
}

// One small card of the logo's fan, drawn about its bottom centre.
void paintFanCard(QPainter& p, qreal angle, bool heart, const char* rank)
{
    p.save();
    // Each card pivots about the point (64, 78). The card spans 58 to 16 pixels above it, so the
    // angles -24, 0 and 24 spread three cards into a fan.
    p.translate(64, 78);
    p.rotate(angle);
    const QRectF card(-15, -58, 30, 42);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(QColor(252, 250, 240));
    p.drawRoundedRect(card, 3, 3);
    paintSuit(p, card.center() + QPointF(0, 4), 13, heart);
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(heart ? QColor(200, 20, 30) : QColor(20, 20, 20));
    p.drawText(QRectF(card.left() + 2, card.top() + 1, 12, 11), Qt::AlignLeft | Qt::AlignTop,
               QString::fromLatin1(rank));
    p.restore();
}

void paintLogo(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Felt with a brass rim.
    QLinearGradient felt(0, 0, 0, AboutLogoHeight);
    felt.setColorAt(0, QColor(20, 120, 55));
    felt.setColorAt(1, QColor(8, 70, 30));
    p.setPen(QPen(QColor(205, 165, 60), 3));
    p.setBrush(felt);
    // Inset by half the 3-pixel pen, so the brass rim lies wholly inside the pixmap.
    p.drawRoundedRect(QRectF(1.5, 1.5, AboutLogoWidth - 3, AboutLogoHeight - 3), 12, 12);
    // A fan of three cards.
    paintFanCard(p, -24, false, "A");
    paintFanCard(p, 0, true, "K");
    paintFanCard(p, 24, false, "Q");
    // The name on a dark band.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawRect(QRectF(3, 72, AboutLogoWidth - 6, 24));
    QFont f(QStringLiteral("Georgia"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(20);
    f.setBold(true);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(240, 200, 90));
    // The name is centred on the band drawn just above it, over the cards' lower part.
    p.drawText(QRectF(0, 72, AboutLogoWidth, 24), Qt::AlignCenter, QStringLiteral("Tablora"));
}

QPixmap renderAtRatio(int width, int height, qreal dpr, const std::function<void(QPainter&)>& draw,
                      const QColor& ground)
{
    // The pixmap is sized in device pixels: 128 x 100 at dpr 1.5 becomes 192 x 150. The ratio set
    // next lets draw keep logical coordinates.
    QPixmap pixmap(qRound(width * dpr), qRound(height * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(ground);
    QPainter p(&pixmap);
    draw(p);
    return pixmap;
}

} // namespace

QPixmap AboutLogo(qreal dpr)
{
    // One pixmap per ratio seen; a null entry means not drawn yet, and the first request at a
    // ratio fills it.
    static std::map<qreal, QPixmap> cache;
    QPixmap& logo = cache[dpr];
    if (logo.isNull())
        logo = renderAtRatio(AboutLogoWidth, AboutLogoHeight, dpr, paintLogo, Qt::black);
    return logo;
}

QStringList AboutFaceLines(bool front)
{
    if (front)
        return {QStringLiteral("TablorClub 2001"),
                Tr("Ten patience games", "Десять пасьянсов"),
                Tr("for the members of the club", "для членов клуба"),
                Tr("Rules: Help, How to play", "Правила: Справка"),
                Tr("Click to close this window", "Щелчок закроет окно")};
    return {QStringLiteral("Tablora"),
            Tr("Pyramid, Golf, Klondike,", "Пирамида, Гольф, Косынка,"),
            Tr("Canfield, Corners, Reno,", "Кэнфилд, Уголки, Ряды, Рено,"),
            Tr("Calculation, 3 shuffles,", "Три перетасовки, Свободная"),
            Tr("Turkish kerchief, FreeCell", "ячейка, Турецкий платок")};
}

QPixmap MakeAboutFace(bool front, qreal dpr)
{
    const QStringList lines = AboutFaceLines(front);
    return renderAtRatio(
        AboutFaceWidth, AboutFaceHeight, dpr,
        [&](QPainter& p) {
            p.setRenderHint(QPainter::TextAntialiasing);
            // At most five lines are laid, one per faceLines entry, fewer if the list is shorter.
            for (int i = 0; i < 5 && i < lines.size(); ++i) {
                const FaceLine& line = faceLines[i];
                QFont font = faceFont(line);
                // A text that would not fit the panel is set smaller rather than cut.
                while (font.pixelSize() > 8 &&
                       QFontMetrics(font).horizontalAdvance(lines[i]) > AboutFaceWidth - 2)
                    font.setPixelSize(font.pixelSize() - 1);
                const QFontMetrics m(font);
                p.setFont(font);
                // On the front, underlined lines are blue and the rest black; the back face is
                // dark green throughout.
                p.setPen(line.underlined && front ? QColor(0, 0, 255)
                                                  : (front ? Qt::black : QColor(0, 80, 0)));
                const int x = (AboutFaceWidth - 2 - m.horizontalAdvance(lines[i])) / 2;
                // drawText takes a baseline, so the ascent is added to place the text's top at
                // line.top.
                p.drawText(x, line.top + m.ascent(), lines[i]);
            }
        },
        panelGrey);
}

AboutPictures MakeAboutPictures(qreal dpr)
{
    return {AboutLogo(dpr), MakeAboutFace(true, dpr), MakeAboutFace(false, dpr)};
}

void PaintAboutFrame(QPainter& painter, const AboutState& state, const AboutPictures& pictures)
{
    // The cards are drawn at the painter device's own ratio, or 1.0 when there is no device.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    painter.fillRect(QRect(0, 0, AboutWidth, AboutHeight), Qt::black);
    for (const FlyingCard& card : state.cards) {
        const AboutRect r = FlyingCardRect(card);
        // Cards whose rectangle has no area are skipped.
        if (r.width() > 0 && r.height() > 0)
            painter.drawPixmap(QRect(r.left, r.top, r.width(), r.height()),
                               LooseCardPicture(card.cardId, true, dpr));
    }
    painter.drawPixmap(AboutLogoX, AboutLogoY, pictures.logo);

    const QPixmap& face = state.frontFace() ? pictures.front : pictures.back;
    const qreal faceRatio = face.devicePixelRatio();
    for (const AboutStrip& strip : AboutStrips(state.v)) {
        // A strip of zero width, as when the panel is fully folded, is skipped.
        if (strip.target.width() <= 0)
            continue;
        // Strip sources are in logical face pixels; they are scaled by the face's own ratio to
        // address the pixmap's device pixels.
        const QRectF source(strip.source.left * faceRatio, strip.source.top * faceRatio,
                            strip.source.width() * faceRatio, strip.source.height() * faceRatio);
        painter.drawPixmap(QRectF(strip.target.left, strip.target.top, strip.target.width(),
                                  strip.target.height()),
                           face, source);
    }
}
