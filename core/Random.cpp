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

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
int RandomBelow(int n)
{
    if (n <= 0)
        return 0; // no number lies below it; never spin
    if (n > 100)
        return Rand31() % n;
    // The same draws as calling Rand15() until one is below n, but looking at 64 steps of the
    // generator at a time: each step is computed straight from the block's start by the
    // recurrence's powers, so the steps do not wait for each other. A small n rejects
    // hundreds of draws, and a deal makes some 600 such calls.
    constexpr int Block = 64;
    struct Jumps {
        uint32_t mul[Block];
        uint32_t add[Block];
    };
    static constexpr Jumps jumps = [] {
        Jumps j{};
        uint32_t m = 1, a = 0;
        for (int k = 0; k < Block; ++k) {
            m *= 22695477u;
            a = a * 22695477u + 1u;
            j.mul[k] = m;
            j.add[k] = a;
        }
        return j;
    }();
    const uint32_t limit = uint32_t(n) << 16; // bits 16 to 30 below n
    uint32_t low = uint32_t(state);
    for (;;) {
        uint32_t next[Block];
        uint32_t hits = 0;
        for (int k = 0; k < Block; ++k) {
            next[k] = jumps.mul[k] * low + jumps.add[k];
            hits |= uint32_t((next[k] & 0x7FFFFFFFu) < limit);
        }
        if (hits) {
            for (int k = 0; k < Block; ++k) {
                if ((next[k] & 0x7FFFFFFFu) < limit) {
                    state = (state & 0xFFFFFFFF00000000ull) | next[k];
                    return int((next[k] >> 16) & 0x7FFF);
                }
            }
        }
        low = jumps.mul[Block - 1] * low + jumps.add[Block - 1];
    }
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
