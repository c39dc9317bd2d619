#include "core/Random.h"

#include "core/Clock.h"

#include <utility>

namespace {
uint64_t state = 0;
}

void SeedRandom(uint32_t seed) { state = seed; }

int Rand15()
{
    // Only the low half takes part; the high half stays as it is.
    const uint32_t low = uint32_t(state) * 22695477u + 1u;
    state = (state & 0xFFFFFFFF00000000ull) | low;
    return int((low >> 16) & 0x7FFF);
}

int Rand31()
{
    state = state * ((346ull << 32) + 20021ull) + 1ull;
    return int((state >> 32) & 0x7FFFFFFFu);
}

int RandomBelow(int n)
{
    if (n <= 0)
        return 0; // no number lies below it; never spin
    if (n > 100)
        return Rand31() % n;
    int r;
    do {
        r = Rand15();
    } while (r >= n);
    return r;
}

void ShuffleDeck(int* deck, int n)
{
    SeedRandom(uint32_t(CurrentTimeSeconds()));
    if (n < 2)
        return;
    for (int k = 0; k < 317; ++k) {
        const int i = RandomBelow(n);
        const int j = RandomBelow(n);
        std::swap(deck[i], deck[j]);
    }
}

uint64_t RandomState() { return state; }
void SetRandomState(uint64_t s) { state = s; }
