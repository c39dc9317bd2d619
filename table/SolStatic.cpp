#include "table/SolStatic.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int MaxFontHeight = 14;

// One font object per height for the whole run: a fresh QFont looks its face up again.
const QFont& LabelFont(int pixelHeight)
{
    static std::array<std::optional<QFont>, MaxFontHeight + 1> fonts;
    auto& font = fonts[std::clamp(pixelHeight, 1, MaxFontHeight)];
    if (!font) {
        font.emplace(QStringLiteral("Arial"));
        font->setPixelSize(pixelHeight);
        font->setWeight(QFont::DemiBold);
    }
    return *font;
}

// Finished label pictures by text, size and pixel ratio: a new game's labels show the same
// texts as the last one's, and a tick repaints a label whose text did not change.
struct PictureKey {
    QString text;
    QSize size;
    qreal ratio;
    bool operator==(const PictureKey&) const = default;
};
size_t qHash(const PictureKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.text, k.size.width(), k.size.height(), k.ratio);
}
QHash<PictureKey, QPixmap>& Pictures()
{
    static QHash<PictureKey, QPixmap> pictures;
    return pictures;
}
constexpr qsizetype MaxPictures = 64; // the labels of a game or two; the rest is dropped

// A screen reader reads the label as a line of text with the value it shows now.
class SolStaticAccessible : public QAccessibleWidget {
public:
    explicit SolStaticAccessible(TSolStatic* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<const TSolStatic*>(widget())->text().simplified();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* solStaticAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TSolStatic"))
        if (auto* label = qobject_cast<TSolStatic*>(object))
            return new SolStaticAccessible(label);
    return nullptr;
}

} // namespace

TSolStatic::TSolStatic(QWidget* parent, int id, const QString& text, int x, int y, int width,
                       int height)
    : QWidget(parent), text_(text), id_(id)
{
    static const bool accessible = [] {
        QAccessible::installFactory(solStaticAccessibleFactory);
        return true;
    }();
    (void)accessible;
    setGeometry(x, y, width, height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setEnabled(false);
    setAccessibleName(text_);
    show();
}

void TSolStatic::SetText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    setAccessibleName(text_);
    update();
}

int TSolStatic::fittedFontHeight() const
{
    // A font that stands in for Arial may be wider; rather than cut the number off, the text
    // shrinks until it fits.
    int h = std::min(fontHeight_, MaxFontHeight);
    while (h > 8 && QFontMetrics(LabelFont(h)).horizontalAdvance(text_) > width() - 4)
        --h;
    return h;
}

QPixmap TSolStatic::picture() const
{
    const qreal ratio = devicePixelRatioF();
    const PictureKey key{text_, size(), ratio};
    auto& pictures = Pictures();
    if (const auto it = pictures.constFind(key); it != pictures.constEnd())
        return *it;
    QPixmap buffer(size() * ratio);
    buffer.setDevicePixelRatio(ratio);
    {
        QPainter p(&buffer);
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 224));
        p.drawRect(0, 0, width() - 1, height() - 1);
        p.setFont(LabelFont(fittedFontHeight()));
        p.drawText(rect(), Qt::AlignCenter, text_);
    }
    if (pictures.size() >= MaxPictures)
        pictures.clear();
    pictures.insert(key, buffer);
    return buffer;
}

void TSolStatic::paintEvent(QPaintEvent*)
{
    // Drawn off screen in one piece, then copied.
    QPainter screen(this);
    screen.drawPixmap(0, 0, picture());
}
