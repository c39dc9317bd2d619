#include "table/SolStatic.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

namespace {
QFont LabelFont(int pixelHeight)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::DemiBold);
    return font;
}
} // namespace

TSolStatic::TSolStatic(QWidget* parent, int id, const QString& text, int x, int y, int width,
                       int height)
    : QWidget(parent), text_(text), id_(id)
{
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
    int h = fontHeight_;
    while (h > 8 && QFontMetrics(LabelFont(h)).horizontalAdvance(text_) > width() - 4)
        --h;
    return h;
}

void TSolStatic::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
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
    QPainter screen(this);
    screen.drawPixmap(0, 0, buffer);
}
