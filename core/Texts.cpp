/*
 * Picks interface texts by RusInterface and converts between QString and code page 1251 bytes.
 * Decoding looks up each byte in a table, so it cannot fail. Encoding passes the UTF-8 form of the
 * text through iconv, so a character with no code page byte makes it fail. ToCp1251 and
 * Cp1251Problem run the same conversion and length check: the first returns the bytes, the second
 * the reason in the interface language.
 */
#include "core/Texts.h"

#include "core/Settings.h"

#include <cerrno>
#include <iconv.h>

// Both strings are taken as UTF-8, and any nonzero RusInterface selects the Russian one.
QString Tr(const char* english, const char* russian)
{
    return RusInterface != 0 ? QString::fromUtf8(russian) : QString::fromUtf8(english);
}

QString Tr(const QString& english, const QString& russian)
{
    return RusInterface != 0 ? russian : english;
}

namespace {

// iconv wrapper; returns false when a character cannot be converted.
bool convert(const char* to, const char* from, const QByteArray& in, QByteArray* out)
{
    // A new conversion descriptor is opened for each call and closed before the result is checked,
    // so no conversion state carries over from one text to the next.
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    // The buffer allows four output bytes per input byte plus slack, and is then shrunk to what
    // iconv wrote. For example, "Яa" is 3 UTF-8 bytes, giving a 28-byte buffer; iconv writes 2
    // bytes, leaving outLeft at 26, so the result is resized to 2.
    out->resize(in.size() * 4 + 16);
    char* inBuf = const_cast<char*>(in.constData());
    size_t inLeft = size_t(in.size());
    char* outBuf = out->data();
    size_t outLeft = size_t(out->size());
    const size_t rc = iconv(cd, &inBuf, &inLeft, &outBuf, &outLeft);
    iconv_close(cd);
    // size_t(-1) is iconv's failure result, which includes a character with no target byte. Any
    // output written before the failure is discarded with it.
    if (rc == size_t(-1))
        return false;
    out->resize(out->size() - int(outLeft));
    return true;
}

// The upper half of code page 1251 (0x80 to 0xFF); the lower half is ASCII. The one undefined
// byte, 0x98, is shown as a replacement character.
constexpr char16_t Cp1251Upper[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

} // namespace

QString FromCp1251(const QByteArray& bytes)
{
    // Each input byte yields exactly one output character, so the string is sized up front and
    // filled in place.
    QString s(bytes.size(), Qt::Uninitialized);
    QChar* out = s.data();
    for (char c : bytes) {
        const uchar b = uchar(c);
        *out++ = QChar(b < 0x80 ? char16_t(b) : Cp1251Upper[b - 0x80]);
    }
    return s;
}

QString FromCp1251Field(const char* field, int width)
{
    // Counts bytes up to the first zero but never past width, so a field filled to its full width
    // without a terminator still decodes. With width 8 and the bytes "Ivan" followed by zeros, 4
    // bytes are decoded.
    int n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return FromCp1251(QByteArray(field, n));
}

std::optional<QByteArray> ToCp1251(const QString& text, int maxBytes)
{
    QByteArray out;
    // A conversion failure and an overlong result both give nullopt, so the caller cannot tell
    // them apart here; Cp1251Problem tells which one occurred.
    if (!convert("CP1251", "UTF-8", text.toUtf8(), &out))
        return std::nullopt;
    // Length is measured in encoded bytes, and each code page character is one byte, so this is
    // also a character count.
    if (maxBytes >= 0 && out.size() > maxBytes)
        return std::nullopt;
    return out;
}

QString Cp1251Problem(const QString& text, int maxBytes)
{
    QByteArray out;
    if (!convert("CP1251", "UTF-8", text.toUtf8(), &out))
        return Tr("This text holds a character that cannot be stored in the club "
                  "(only Latin and Cyrillic letters, digits and common signs can).",
                  "В тексте есть символ, который нельзя сохранить в клубе "
                  "(можно только латинские и русские буквы, цифры и обычные знаки).");
    // Length is checked only after conversion succeeds, so an unconvertible character is reported
    // in preference to an overlong text.
    if (maxBytes >= 0 && out.size() > maxBytes)
        return Tr(QString("This text is too long: at most %1 characters.").arg(maxBytes),
                  QString("Слишком длинный текст: не более %1 символов.").arg(maxBytes));
    // An empty string means the text can be stored as it is.
    return QString();
}

QString CutToCp1251Bytes(const QString& text, int maxBytes)
{
    // Every code page 1251 character is one byte, so cutting characters cuts bytes. A surrogate
    // pair is never split.
    QString s = text.left(qMax(0, maxBytes));
    // left() counts UTF-16 units. A cut that ends just after a high surrogate drops that unit as
    // well, leaving maxBytes - 1 units. A negative maxBytes gives an empty string.
    if (!s.isEmpty() && s.back().isHighSurrogate())
        s.chop(1);
    return s;
}
