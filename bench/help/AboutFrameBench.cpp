// One frame of the about window against the same pictures copied plainly: the stretching of
// twenty cards and ten strips should cost at most about twice the plain copies.

#include "core/Random.h"
#include "help/AboutArt.h"
#include "help/AboutState.h"
#include "table/CardPictures.h"

#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

AboutState sampleState()
{
    AboutState state;
    SeedRandom(20011);
    state.setUpCards();
    // A spread of distances, near and far, and the panel half turned.
    for (int i = 0; i < AboutCardCount; ++i)
        state.cards[size_t(i)].distance = i * 1.3;
    state.sortCards();
    state.v = 0.6;
    return state;
}

void BM_AboutFrame(benchmark::State& run)
{
    const AboutState state = sampleState();
    const AboutPictures pictures = MakeAboutPictures(1.0);
    QPixmap frame(AboutWidth, AboutHeight);
    for (auto _ : run) {
        QPainter p(&frame);
        PaintAboutFrame(p, state, pictures);
        p.end();
        benchmark::DoNotOptimize(frame);
    }
}

void BM_PlainCopies(benchmark::State& run)
{
    const AboutState state = sampleState();
    const AboutPictures pictures = MakeAboutPictures(1.0);
    QPixmap frame(AboutWidth, AboutHeight);
    for (auto _ : run) {
        QPainter p(&frame);
        p.fillRect(QRect(0, 0, AboutWidth, AboutHeight), Qt::black);
        for (const FlyingCard& card : state.cards) {
            const AboutRect r = FlyingCardRect(card);
            p.drawPixmap(r.left, r.top, LooseCardPicture(card.cardId, true, 1.0));
        }
        p.drawPixmap(AboutLogoX, AboutLogoY, pictures.logo);
        p.drawPixmap(AboutFaceX, AboutFaceY, pictures.front);
        p.end();
        benchmark::DoNotOptimize(frame);
    }
}

BENCHMARK(BM_AboutFrame);
BENCHMARK(BM_PlainCopies);

} // namespace
