/*
 * Checks that EncodeBytePairs turns each data byte into two bytes, a mask drawn from ByteNoise and
 * that mask XORed with the byte, writing exactly 2n bytes. It also checks that DecodeBytePairs
 * rebuilds the data by XORing each pair, writing exactly n bytes.
 */
#include "club/ByteNoise.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Each step advances a 32-bit linear congruential state seeded with 7 and keeps its top eight
// bits, so every run gets the same data.
std::vector<unsigned char> sample(size_t n)
{
    std::vector<unsigned char> data(n);
    uint32_t x = 7;
    for (unsigned char& c : data)
        c = (unsigned char)((x = x * 1664525u + 1013904223u) >> 24);
    return data;
}

// Lengths around the sixteen-byte steps of the fast path and the eight-byte steps of the
// generator, so that every tail is exercised.
const size_t lengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 100, 84295};

TEST(ByteNoise, EveryPairIsAFreshMaskAndItsXor)
{
    for (size_t n : lengths) {
        SCOPED_TRACE(n);
        const std::vector<unsigned char> data = sample(n);
        // One guard byte past the 2n pair bytes shows any overrun.
        std::vector<unsigned char> pairs(2 * n + 1, 0xAB);
        ByteNoise noise(42);
        EncodeBytePairs(data.data(), n, pairs.data(), noise);
        EXPECT_EQ(pairs[2 * n], 0xAB) << "wrote past the end";

        // The masks are the generator's bytes in order, low byte first.
        ByteNoise expected(42);
        uint64_t word = 0;
        for (size_t i = 0; i < n; ++i) {
            // A new 64-bit word serves eight bytes, low byte first; for example, byte 9 takes bits
            // 8 to 15 of the second word.
            if (i % 8 == 0)
                word = expected.next();
            const unsigned char r = (unsigned char)(word >> (8 * (i % 8)));
            ASSERT_EQ(pairs[2 * i], r) << "mask " << i;
            ASSERT_EQ(pairs[2 * i + 1], (unsigned char)(r ^ data[i])) << "byte " << i;
        }

        std::vector<unsigned char> back(n + 1, 0xCD);
        DecodeBytePairs(pairs.data(), n, back.data());
        EXPECT_EQ(back[n], 0xCD) << "wrote past the end";
        // The guard is dropped so the comparison covers only the decoded bytes.
        back.resize(n);
        EXPECT_EQ(back, data);
    }
}

TEST(ByteNoise, DecodingTakesTheXorOfEachPair)
{
    struct Case {
        std::vector<unsigned char> pairs;
        std::vector<unsigned char> plain;
    };
    std::vector<unsigned char> longPairs, longPlain;
    for (int i = 0; i < 35; ++i) {
        longPairs.push_back((unsigned char)(i * 37));
        // The second byte of each pair is the first XOR (255 - i), so decoding pair i yields 255 -
        // i.
        longPairs.push_back((unsigned char)(i * 37 ^ (255 - i)));
        longPlain.push_back((unsigned char)(255 - i));
    }
    // In the second case, 0xFF ^ 0xFF gives 0x00 and 0x80 ^ 0x7F gives 0xFF.
    const Case cases[] = {
        {{0x00, 0x41}, {0x41}},
        {{0xFF, 0xFF, 0x80, 0x7F}, {0x00, 0xFF}},
        {longPairs, longPlain},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> out(c.plain.size());
        DecodeBytePairs(c.pairs.data(), c.plain.size(), out.data());
        EXPECT_EQ(out, c.plain);
    }
}

} // namespace
