#include "club/ByteNoise.h"

#include "core/Clock.h"

#include <random>

ByteNoise::ByteNoise()
{
    std::random_device device;
    state_ = (uint64_t(device()) << 32) ^ uint64_t(device())
             ^ uint64_t(CurrentTimeSeconds()) * 0x2545F4914F6CDD1Dull ^ uint64_t(TickCount());
}

void EncodeBytePairs(const unsigned char* data, size_t n, unsigned char* out, ByteNoise& noise)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t r = noise.next();
        for (int k = 0; k < 8; ++k) {
            const unsigned char rb = (unsigned char)(r >> (8 * k));
            out[2 * (i + k)] = rb;
            out[2 * (i + k) + 1] = (unsigned char)(rb ^ data[i + k]);
        }
    }
    if (i < n) {
        uint64_t r = noise.next();
        for (; i < n; ++i, r >>= 8) {
            out[2 * i] = (unsigned char)r;
            out[2 * i + 1] = (unsigned char)((unsigned char)r ^ data[i]);
        }
    }
}

void DecodeBytePairs(const unsigned char* pairs, size_t n, unsigned char* out)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = (unsigned char)(pairs[2 * i] ^ pairs[2 * i + 1]);
}
