#include "core/Texts.h"

#include "core/Settings.h"

#include <cerrno>
#include <iconv.h>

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
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return false;
    out->resize(in.size() * 4 + 16);
    char* inBuf = const_cast<char*>(in.constData());
    size_t inLeft = size_t(in.size());
    char* outBuf = out->data();
    size_t outLeft = size_t(out->size());
    const size_t rc = iconv(cd, &inBuf, &inLeft, &outBuf, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return false;
    out->resize(out->size() - int(outLeft));
    return true;
}

// Code page 1251 has one undefined byte (0x98); it is shown as a replacement character.
QChar cp1251Char(unsigned char b)
{
    if (b < 0x80)
        return QChar(b);
    QByteArray out;
    if (convert("UTF-16LE", "CP1251", QByteArray(1, char(b)), &out) && out.size() == 2)
        return QChar(ushort(uchar(out[0]) | (uchar(out[1]) << 8)));
    return QChar(0xFFFD);
}

const QChar* cp1251Table()
{
    static QChar table[256];
    static bool ready = false;
    if (!ready) {
        for (int i = 0; i < 256; ++i)
            table[i] = cp1251Char(uchar(i));
        ready = true;
    }
    return table;
}

} // namespace

QString FromCp1251(const QByteArray& bytes)
{
    const QChar* table = cp1251Table();
    QString s;
    s.reserve(bytes.size());
    for (char c : bytes)
        s.append(table[uchar(c)]);
    return s;
}

QString FromCp1251Field(const char* field, int width)
{
    int n = 0;
    while (n < width && field[n] != '\0')
        ++n;
    return FromCp1251(QByteArray(field, n));
}

std::optional<QByteArray> ToCp1251(const QString& text, int maxBytes)
{
    QByteArray out;
    if (!convert("CP1251", "UTF-8", text.toUtf8(), &out))
        return std::nullopt;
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
    if (maxBytes >= 0 && out.size() > maxBytes)
        return Tr(QString("This text is too long: at most %1 characters.").arg(maxBytes),
                  QString("Слишком длинный текст: не более %1 символов.").arg(maxBytes));
    return QString();
}

QString CutToCp1251Bytes(const QString& text, int maxBytes)
{
    // Every code page 1251 character is one byte, so cutting characters cuts bytes. A surrogate
    // pair is never split.
    QString s = text.left(qMax(0, maxBytes));
    if (!s.isEmpty() && s.back().isHighSurrogate())
        s.chop(1);
    return s;
}
