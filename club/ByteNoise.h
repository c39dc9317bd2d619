#pragma once
// Throwaway pseudo-random bytes for the two data files' masking bytes. It is deliberately not the
// games' shared generator: drawing from that one would change the next deal.

#include <cstddef>
#include <cstdint>

class ByteNoise {
public:
    // Seeded from the system's entropy source and the clock, so two copies of the program and
    // two saves never draw the same bytes.
    ByteNoise();
    explicit ByteNoise(uint64_t seed) : state_(seed) {}

    uint64_t next()
    {
        // splitmix64: cheap, and every seed (zero included) gives a full-period stream.
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

private:
    uint64_t state_;
};

// Every data byte b becomes the pair (r, r XOR b) with a fresh r; out receives 2 * n bytes.
void EncodeBytePairs(const unsigned char* data, size_t n, unsigned char* out, ByteNoise& noise);
// The reverse: n data bytes from 2 * n pair bytes.
void DecodeBytePairs(const unsigned char* pairs, size_t n, unsigned char* out);
