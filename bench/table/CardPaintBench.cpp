// Painting a card must cost no more than about twice a plain copy of a ready pixmap of the same
// size: the pictures are drawn once and cached. Each pair below runs the card path and the bare
// pixmap copy the same way, so they can be read side by side.

#include "bench/support/PixmapWidget.h"
#include "core/Settings.h"
#include "table/CardWindow.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QImage target(qreal dpr)
{
    QImage img(QSize(CardWidth, CardHeight) * dpr, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::black);
    return img;
}

// A ready pixmap of the same size, made independently of the card cache.
QPixmap readyPixmap(qreal dpr)
{
    QImage img(QSize(CardWidth, CardHeight) * dpr, QImage::Format_RGB32);
    img.fill(QColor(200, 180, 40));
    QPixmap p = QPixmap::fromImage(img);
    p.setDevicePixelRatio(dpr);
    return p;
}

void BM_CardWindowPaint(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    const bool highlighted = state.range(1) != 0;
    TCardWindow card(nullptr, 37, 0, true, 0, 0);
    SetHighlight(&card, highlighted);
    QImage img = target(dpr);
    card.render(&img); // warm the cache
    for (auto _ : state) {
        card.render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_CardWindowPaint)->Args({1, 0})->Args({1, 1})->Args({2, 0})->Args({2, 1});

void BM_ReadyPixmapWidgetPaint(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    PixmapWidget widget(readyPixmap(dpr));
    QImage img = target(dpr);
    for (auto _ : state) {
        widget.render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ReadyPixmapWidgetPaint)->Arg(1)->Arg(2);

// The same comparison without the widget machinery: one painter, DrawCard against drawPixmap.
void BM_DrawCard(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    const bool faceUp = state.range(1) != 0;
    QImage img = target(dpr);
    QPainter p(&img);
    DrawCard(p, 0, 0, 50, faceUp, false);
    for (auto _ : state) {
        DrawCard(p, 0, 0, 50, faceUp, false);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DrawCard)->Args({1, 1})->Args({1, 0})->Args({2, 1});

void BM_DrawReadyPixmap(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    const QPixmap pixmap = readyPixmap(dpr);
    QImage img = target(dpr);
    QPainter p(&img);
    for (auto _ : state) {
        p.drawPixmap(0, 0, pixmap);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DrawReadyPixmap)->Arg(1)->Arg(2);

// For scale: what the cache saves, drawing one court card's artwork from scratch.
void BM_DrawPictureFromScratch(benchmark::State& state)
{
    const qreal dpr = qreal(state.range(0));
    for (auto _ : state) {
        QImage img = target(dpr);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        PaintBuiltInPicture(p, 50);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_DrawPictureFromScratch)->Arg(1)->Arg(2);

} // namespace
