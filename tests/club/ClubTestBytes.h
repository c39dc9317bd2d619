#pragma once
// Hand-built bytes for the club and hall-of-fame file tests. Offsets are written out as numbers
// in the tests themselves, so a wrong offset in the program cannot hide behind a shared constant.

#include <QByteArray>
#include <QFile>
#include <cstdint>
#include <cstring>
#include <functional>

namespace club_bytes {

inline void putI16(QByteArray& b, int offset, int v)
{
    b[offset] = char(uint16_t(v) & 0xFF);
    b[offset + 1] = char(uint16_t(v) >> 8);
}

inline int getI16(const QByteArray& b, int offset)
{
    return int16_t(uint16_t(uint8_t(b[offset]) | (uint16_t(uint8_t(b[offset + 1])) << 8)));
}

inline void putF32(QByteArray& b, int offset, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char((u >> (8 * i)) & 0xFF);
}

inline void putText(QByteArray& b, int offset, const QByteArray& text)
{
    std::memcpy(b.data() + offset, text.constData(), size_t(text.size()));
}

// One record of 84295 bytes: all zero but for the name and password.
inline QByteArray plainRecord(const QByteArray& name, const QByteArray& password = QByteArray())
{
    QByteArray b(84295, '\0');
    putText(b, 0, name);
    putText(b, 20, password);
    return b;
}

// Every byte as the pair (r(i), r(i) XOR byte).
inline QByteArray pairs(const QByteArray& plain, const std::function<uint8_t(int)>& r)
{
    QByteArray out(plain.size() * 2, '\0');
    for (int i = 0; i < plain.size(); ++i) {
        const uint8_t ri = r(i);
        out[2 * i] = char(ri);
        out[2 * i + 1] = char(ri ^ uint8_t(plain[i]));
    }
    return out;
}

inline QByteArray pairsWithZeroR(const QByteArray& plain)
{
    return pairs(plain, [](int) { return uint8_t(0); });
}

inline QByteArray unpair(const QByteArray& file)
{
    QByteArray out(file.size() / 2, '\0');
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(file[2 * i] ^ file[2 * i + 1]);
    return out;
}

inline bool writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace club_bytes
