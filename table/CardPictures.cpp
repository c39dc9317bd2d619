#include "table/CardPictures.h"

#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "table/CardArt.h"

#include <QFile>
#include <QPainter>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Every picture at one device pixel ratio, plain and inverted, made on first use. Painting a
// card is then one pixmap copy.
struct PictureSet {
    qreal dpr = 1.0;
    std::array<QPixmap, PictureCount> builtIn;
    std::array<QPixmap, PictureCount> builtInInverted;
    std::array<QPixmap, PictureCount> builtInLoose;
    std::array<QPixmap, 52> user;
    std::array<QPixmap, 52> userInverted;
};

std::vector<std::unique_ptr<PictureSet>>& pictureSets()
{
    static std::vector<std::unique_ptr<PictureSet>> sets;
    return sets;
}

std::array<QImage, 52>& userDeck()
{
    static std::array<QImage, 52> deck;
    return deck;
}

PictureSet& setFor(qreal dpr)
{
    auto& sets = pictureSets();
    for (auto& s : sets)
        if (qFuzzyCompare(s->dpr, dpr))
            return *s;
    sets.push_back(std::make_unique<PictureSet>());
    sets.back()->dpr = dpr;
    return *sets.back();
}

qreal sanitizedDpr(qreal dpr) { return (dpr > 0.0 && dpr <= 16.0) ? dpr : 1.0; }

QSize pixelSize(qreal dpr)
{
    return QSize(qCeil(CardWidth * dpr - 0.01), qCeil(CardHeight * dpr - 0.01));
}

QImage renderBuiltIn(int pictureId, qreal dpr)
{
    QImage card(pixelSize(dpr), QImage::Format_ARGB32_Premultiplied);
    card.fill(Qt::transparent);
    {
        QPainter p(&card);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(card.width() / qreal(CardWidth), card.height() / qreal(CardHeight));
        PaintBuiltInPicture(p, pictureId);
    }
    return card;
}

// The card laid on the table green, so the rounded corners blend with the felt; inverted only
// inside the card's outline, because a selected card should not grow magenta corners.
QPixmap onTable(QImage card, bool inverted, qreal dpr)
{
    if (inverted) {
        card = card.convertToFormat(QImage::Format_ARGB32);
        card.invertPixels(QImage::InvertRgb);
    }
    QImage out(card.size(), QImage::Format_RGB32);
    out.fill(TableGreen());
    {
        QPainter p(&out);
        p.drawImage(0, 0, card);
    }
    QPixmap pixmap = QPixmap::fromImage(out);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

void makeBuiltIn(PictureSet& set, int id)
{
    const QImage card = renderBuiltIn(id, set.dpr);
    set.builtIn[size_t(id)] = onTable(card, false, set.dpr);
    set.builtInInverted[size_t(id)] = onTable(card, true, set.dpr);
    QPixmap loose = QPixmap::fromImage(card);
    loose.setDevicePixelRatio(set.dpr);
    set.builtInLoose[size_t(id)] = loose;
}

PictureSet& builtInSet(int& pictureId, qreal dpr)
{
    if (pictureId < 0 || pictureId >= PictureCount)
        pictureId = PlaceholderMark;
    PictureSet& set = setFor(sanitizedDpr(dpr));
    if (set.builtIn[size_t(pictureId)].isNull())
        makeBuiltIn(set, pictureId);
    return set;
}

const QPixmap& builtIn(int pictureId, qreal dpr, bool inverted)
{
    PictureSet& set = builtInSet(pictureId, dpr);
    return inverted ? set.builtInInverted[size_t(pictureId)] : set.builtIn[size_t(pictureId)];
}

const QPixmap& builtInLoose(int pictureId, qreal dpr)
{
    PictureSet& set = builtInSet(pictureId, dpr);
    return set.builtInLoose[size_t(pictureId)];
}

// A user picture of any size, stretched to the card once per ratio.
const QPixmap* user(int cardId, qreal dpr, bool inverted)
{
    if (UserDeckPath.isEmpty() || cardId < 0 || cardId >= 52)
        return nullptr;
    const QImage& source = userDeck()[size_t(cardId)];
    if (source.isNull())
        return nullptr;
    PictureSet& set = setFor(sanitizedDpr(dpr));
    QPixmap& plain = set.user[size_t(cardId)];
    if (plain.isNull()) {
        QImage scaled = source.convertToFormat(QImage::Format_RGB32)
                            .scaled(pixelSize(set.dpr), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
        plain = QPixmap::fromImage(scaled);
        plain.setDevicePixelRatio(set.dpr);
        scaled.invertPixels();
        set.userInverted[size_t(cardId)] = QPixmap::fromImage(scaled);
        set.userInverted[size_t(cardId)].setDevicePixelRatio(set.dpr);
    }
    return inverted ? &set.userInverted[size_t(cardId)] : &plain;
}

int faceDownPicture()
{
    const int back = (BackPicture >= 0 && BackPicture < BackPictureCount) ? BackPicture
                                                                           : DefaultBackPicture;
    return FirstBackPicture + back;
}

const QPixmap& chosen(int pictureId, bool faceUp, qreal dpr, bool inverted)
{
    if (!faceUp)
        return builtIn(faceDownPicture(), dpr, inverted);
    if (const QPixmap* p = user(pictureId, dpr, inverted))
        return *p;
    return builtIn(pictureId, dpr, inverted);
}

// How many device pixels one card pixel covers. A widget rendered into a picture of a higher
// ratio than its screen's (a grab, a print) reports its screen's ratio as its device's, while
// the painter already scales by the picture's: take the painter's scale when it is a plain
// one, in quarter steps so that odd zoom factors cannot multiply the caches.
qreal paintedRatio(const QPainter& painter)
{
    qreal dpr = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QTransform t = painter.deviceTransform();
    if (t.type() <= QTransform::TxScale && qFuzzyCompare(t.m11(), t.m22()) && t.m11() > dpr
        && t.m11() <= 4.0)
        dpr = std::round(t.m11() * 4.0) / 4.0;
    return dpr;
}

} // namespace

void PaintBuiltInPicture(QPainter& painter, int pictureId)
{
    if (pictureId >= 0 && pictureId < 52)
        PaintCardFace(painter, pictureId);
    else if (pictureId >= FirstBackPicture && pictureId < FirstBackPicture + BackPictureCount)
        PaintCardBack(painter, pictureId - FirstBackPicture);
    else if (pictureId == NoRedealMark || pictureId == RedealMark)
        PaintTableMark(painter, pictureId);
    else
        PaintTableMark(painter, PlaceholderMark);
}

QPixmap BuiltInPicture(int pictureId, qreal dpr) { return builtIn(pictureId, dpr, false); }

QPixmap InvertedBuiltInPicture(int pictureId, qreal dpr) { return builtIn(pictureId, dpr, true); }

QPixmap CardPicture(int pictureId, bool faceUp, qreal dpr)
{
    return chosen(pictureId, faceUp, dpr, false);
}

QPixmap HighlightedCardPicture(int pictureId, bool faceUp, qreal dpr)
{
    return chosen(pictureId, faceUp, dpr, true);
}

QPixmap LooseCardPicture(int pictureId, bool faceUp, qreal dpr)
{
    if (!faceUp)
        return builtInLoose(faceDownPicture(), dpr);
    if (const QPixmap* p = user(pictureId, dpr, false))
        return *p;
    return builtInLoose(pictureId, dpr);
}

void DrawCard(QPainter& painter, int x, int y, int pictureId, bool faceUp, bool highlighted)
{
    const QPixmap& pixmap = chosen(pictureId, faceUp, paintedRatio(painter), highlighted);
    painter.drawPixmap(QRect(x, y, CardWidth, CardHeight), pixmap);
}

void LoadUserDeck()
{
    auto& deck = userDeck();
    deck.fill(QImage());
    for (auto& set : pictureSets()) {
        set->user.fill(QPixmap());
        set->userInverted.fill(QPixmap());
    }
    if (UserDeckPath.isEmpty())
        return;
    for (int i = 0; i < 52; ++i) {
        // No separator is added: the stored path ends in a backslash by convention.
        const QString path = FindDataFile(UserDeckPath + QStringLiteral("C%1.BMP").arg(i + 1));
        if (path.isEmpty())
            continue;
        const QImage image = ReadPictureFile(path, MaxCardPictureSize);
        if (!image.isNull() && image.width() > 0 && image.height() > 0)
            deck[size_t(i)] = image; // an unreadable or oversized file leaves the built-in face
    }
}

QImage UserDeckPicture(int cardId)
{
    if (cardId < 0 || cardId >= 52)
        return QImage();
    return userDeck()[size_t(cardId)];
}
