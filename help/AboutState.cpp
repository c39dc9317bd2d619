#include "help/AboutState.h"

#include "core/Clock.h"
#include "core/Random.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int cardW = 71, cardH = 96;
constexpr int centreX = AboutWidth / 2, centreY = AboutHeight / 2;

// a - b with the two draws made in that order (the language leaves the order of the operands
// of a subtraction open).
int drawDifference(int range)
{
    const int first = Rand31() % range;
    const int second = Rand31() % range;
    return first - second;
}
} // namespace

void AboutState::setUpCards()
{
    for (FlyingCard& c : cards) {
        c.distance = (300 - Rand31() % 250) * 0.1;
        c.cardId = Rand31() % 52;
        c.x = drawDifference(350);
        c.y = drawDifference(200);
    }
    cardsReady = true;
}

void AboutState::advanceCards()
{
    for (FlyingCard& c : cards) {
        c.distance -= 0.1;
        if (c.distance < 0) {
            c.distance = 25.0;
            c.cardId = Rand31() % 52;
            c.x = drawDifference(400);
            c.y = drawDifference(250);
        }
    }
}

void AboutState::sortCards()
{
    // A real ordering of the distances: comparing only the whole part of their difference is
    // not a strict weak ordering, and it let a farther card be drawn over a nearer one.
    std::stable_sort(cards.begin(), cards.end(), [](const FlyingCard& a, const FlyingCard& b) {
        return a.distance > b.distance;
    });
}

void AboutState::advanceFlip()
{
    v += step;
    if (v > 3.0) {
        v = 3.0;
        step = -step;
    }
    if (v < -3.0) {
        v = -3.0;
        step = -step;
    }
}

void AboutState::frame(bool tick)
{
    if (!cardsReady) {
        SeedRandom(uint32_t(CurrentTimeSeconds()));
        setUpCards();
    }
    if (tick)
        advanceCards();
    sortCards();
    if (tick)
        advanceFlip();
}

double AboutState::openness() const { return std::min(1.0, std::fabs(v)); }

AboutRect FlyingCardRect(const FlyingCard& card)
{
    const double s = 1.0 / (card.distance + 1.0);
    return {int(card.x * s) + centreX, int(card.y * s) + centreY,
            int((card.x + cardW) * s) + centreX, int((card.y + cardH) * s) + centreY};
}

std::array<AboutStrip, AboutStripCount> AboutStrips(double v)
{
    const double k = std::min(1.0, std::fabs(v));
    const double w = double(AboutFaceWidth) / AboutStripCount;
    const double h = AboutFaceHeight;
    std::array<AboutStrip, AboutStripCount> strips;
    for (int i = 0; i < AboutStripCount; ++i) {
        strips[size_t(i)].source = {int(i * w), 0, int((i + 1) * w), int(h)};
        strips[size_t(i)].target = {int(AboutFaceX + i * w), AboutFaceY,
                                    int(AboutFaceX + i * w + w * k), int(AboutFaceY + h)};
    }
    return strips;
}

AboutState& ProcessAboutState()
{
    static AboutState state;
    return state;
}
