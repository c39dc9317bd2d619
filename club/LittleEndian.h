/*
 * Converts 16-bit integers and 32-bit floats between values and raw byte buffers, lowest byte
 * first, with no alignment needed.
 */
#pragma once
// Little-endian fields of the club's files, read and written whatever the host's byte order.

#include <cstdint>
#include <cstring>

namespace LittleEndian {

inline int16_t getInt16(const char* p)
{
    // Each char goes through uint8_t first, so a negative char is not sign-extended into the high
    // byte.
    return int16_t(uint16_t(uint8_t(p[0]) | (uint16_t(uint8_t(p[1])) << 8)));
}

inline void putInt16(char* p, int16_t v)
{
    const uint16_t u = uint16_t(v);
    p[0] = char(u & 0xFF);
    p[1] = char(u >> 8);
}

inline float getFloat(const char* p)
{
    const uint32_t u = uint32_t(uint8_t(p[0])) | (uint32_t(uint8_t(p[1])) << 8)
                       | (uint32_t(uint8_t(p[2])) << 16) | (uint32_t(uint8_t(p[3])) << 24);
    float f;
    // The bits are copied unchanged into the float rather than converted as a number.
    std::memcpy(&f, &u, 4);
    return f;
}

inline void putFloat(char* p, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    p[0] = char(u & 0xFF);
    p[1] = char((u >> 8) & 0xFF);
    p[2] = char((u >> 16) & 0xFF);
    p[3] = char(u >> 24);
}

} // namespace LittleEndian
