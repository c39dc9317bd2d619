#include "club/ByteNoise.h"

#include "core/Clock.h"

#include <random>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

ByteNoise::ByteNoise()
{
    std::random_device device;
    state_ = (uint64_t(device()) << 32) ^ uint64_t(device())
             ^ uint64_t(CurrentTimeSeconds()) * 0x2545F4914F6CDD1Dull ^ uint64_t(TickCount());
}

// Both directions run over the whole club at every load and save, so sixteen bytes go at a time
// where the processor allows; the scalar loops give the same bytes.
void EncodeBytePairs(const unsigned char* data, size_t n, unsigned char* out, ByteNoise& noise)
{
    size_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const uint64_t r0 = noise.next();
        const uint64_t r1 = noise.next();
        const __m128i r = _mm_set_epi64x(int64_t(r1), int64_t(r0));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i x = _mm_xor_si128(r, d);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), _mm_unpacklo_epi8(r, x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 16), _mm_unpackhi_epi8(r, x));
    }
#endif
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
    size_t i = 0;
#if defined(__SSE2__)
    // Each 16-bit lane holds a pair (r, r ^ b): XOR its high byte onto its low byte, then pack.
    const __m128i low = _mm_set1_epi16(0x00FF);
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 2 * i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs + 2 * i + 16));
        const __m128i xa = _mm_and_si128(_mm_xor_si128(a, _mm_srli_epi16(a, 8)), low);
        const __m128i xb = _mm_and_si128(_mm_xor_si128(b, _mm_srli_epi16(b, 8)), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(xa, xb));
    }
#endif
    for (; i < n; ++i)
        out[i] = (unsigned char)(pairs[2 * i] ^ pairs[2 * i + 1]);
}
