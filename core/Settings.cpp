#include "core/Settings.h"

#include "core/Paths.h"
#include "core/SafeFile.h"
#include "core/Texts.h"

#include <QFile>
#include <QSaveFile>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

int RusInterface = 0;
int BackPicture = 8;
int VictoryWaveCount = 5;
bool SoundFlag = true;
bool AutoPlay = true;
bool ShowIntro = true;
int CurrentWave = 0;
int FrameCount = 10;
int FrameDelay = 20;
QString UserDeckPath;
bool ExitRequested = false;
bool RestartRequested = false;

namespace {

// The file is read as UTF-8; a file written elsewhere in code page 1251 is still understood.
QString decodeLine(const QByteArray& bytes)
{
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return FromCp1251(bytes);
}

// Only a plain file is a settings file: anything else in its place reads as no file.
QByteArray readAll(const QString& path, bool* ok)
{
    const std::optional<QByteArray> bytes =
        ReadRegularFile(ResolveName(path), std::numeric_limits<qint64>::max());
    *ok = bytes.has_value();
    return bytes.value_or(QByteArray());
}

// One line of the file: its text and the line end it had ("\r\n", "\n" or none at the very end),
// so that lines that are not touched are written back byte for byte.
struct IniLine {
    QByteArray text;
    QByteArray end;
};

QList<IniLine> splitLines(const QByteArray& data)
{
    QList<IniLine> lines;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype newline = data.indexOf('\n', start);
        if (newline < 0) {
            lines.append({data.mid(start), QByteArray()});
            break;
        }
        const bool crlf = newline > start && data[newline - 1] == '\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        lines.append({data.mid(start, textEnd - start), crlf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

bool isSectionHeader(const QString& trimmed, QString* name)
{
    if (!trimmed.startsWith('['))
        return false;
    const int close = trimmed.indexOf(']');
    if (close < 0)
        return false;
    *name = trimmed.mid(1, close - 1).trimmed();
    return true;
}

bool isKeyLine(const QString& trimmed, const QString& key, QString* value)
{
    if (trimmed.startsWith(';') || trimmed.startsWith('#'))
        return false;
    const int eq = trimmed.indexOf('=');
    if (eq < 0)
        return false;
    if (trimmed.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (value)
        *value = trimmed.mid(eq + 1).trimmed();
    return true;
}

} // namespace

bool IniFile::findValue(const QString& section, const QString& key, QString* value) const
{
    bool ok = false;
    const QByteArray data = readAll(path_, &ok);
    if (!ok)
        return false;
    bool inSection = false;
    for (const IniLine& raw : splitLines(data)) {
        const QString line = decodeLine(raw.text).trimmed();
        QString name;
        if (isSectionHeader(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && isKeyLine(line, key, value))
            return true;
    }
    return false;
}

int IniFile::readInt(const QString& section, const QString& key, int def) const
{
    QString value;
    if (!findValue(section, key, &value))
        return def;
    // The integer the value begins with: optional sign, then decimal digits.
    int i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    if (i >= value.size() || !value[i].isDigit() || value[i].unicode() > 127)
        return def;
    qint64 n = 0;
    for (; i < value.size() && value[i].unicode() >= '0' && value[i].unicode() <= '9'; ++i) {
        n = n * 10 + (value[i].unicode() - '0');
        if (n > 0x7fffffffLL)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -n : n);
}

QString IniFile::readText(const QString& section, const QString& key, const QString& def,
                          int maxLength) const
{
    QString value;
    if (!findValue(section, key, &value))
        value = def;
    return value.left(qMax(0, maxLength));
}

bool IniFile::writeText(const QString& section, const QString& key, const QString& value) const
{
    bool ok = false;
    const QByteArray data = readAll(path_, &ok);
    QList<IniLine> lines = splitLines(data);
    // A new line ends the way the file's lines end (its first line decides); a file without
    // lines gets the system's newline.
    const QByteArray usualEnd =
        !lines.isEmpty() && !lines.first().end.isEmpty() ? lines.first().end : QByteArray("\n");
    const QByteArray newText = (key + "=" + value).toUtf8();

    int sectionStart = -1; // index of the header line
    int sectionEnd = -1;   // one past the last non-blank line of the section
    bool replaced = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = decodeLine(lines[i].text).trimmed();
        QString name;
        if (isSectionHeader(line, &name)) {
            if (sectionStart >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) {
                sectionStart = i;
                sectionEnd = i + 1;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (isKeyLine(line, key, nullptr)) {
            lines[i].text = newText;
            replaced = true;
            break;
        }
        if (!line.isEmpty())
            sectionEnd = i + 1;
    }
    // The line before an insertion needs an end of its own if it was the file's unended last line.
    auto insertAt = [&](int at, const IniLine& line) {
        if (at > 0 && lines[at - 1].end.isEmpty())
            lines[at - 1].end = usualEnd;
        lines.insert(at, line);
    };
    if (!replaced) {
        if (sectionStart >= 0) {
            insertAt(sectionEnd, {newText, usualEnd});
        } else {
            if (!lines.isEmpty() && !lines.last().text.trimmed().isEmpty())
                insertAt(int(lines.size()), {QByteArray(), usualEnd});
            insertAt(int(lines.size()), {("[" + section + "]").toUtf8(), usualEnd});
            insertAt(int(lines.size()), {newText, usualEnd});
        }
    }
    QByteArray out;
    for (const IniLine& line : lines)
        out += line.text + line.end;

    // Replaced in one step, so a crash in the middle never leaves half a settings file.
    QSaveFile f(ResolveName(path_));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(out) != out.size())
        return false;
    return f.commit();
}

namespace {
IniFile settingsFile() { return IniFile(QString::fromLatin1(SettingsFileName)); }
} // namespace

int ReadSettingInt(const char* key, int def)
{
    return settingsFile().readInt(SettingsSection, key, def);
}

QString ReadSettingText(const char* key, const QString& def, int maxLength)
{
    return settingsFile().readText(SettingsSection, key, def, maxLength);
}

void WriteSetting(const char* key, const QString& value)
{
    settingsFile().writeText(SettingsSection, key, value); // a failed write is ignored
}

void WriteSettingInt(const char* key, int value) { WriteSetting(key, QString::number(value)); }

void WriteSettingFlag(const char* key, bool on) { WriteSetting(key, on ? "1" : "0"); }

void LoadStartupSettings(int systemLanguageId)
{
    RusInterface = ReadSettingInt("RusInterface", 0);
    if (RusInterface > 1) {
        RusInterface = (systemLanguageId & 0x3FF) == 25 ? 1 : 0;
        WriteSettingInt("RusInterface", RusInterface);
    }
    BackPicture = ReadSettingInt("BackPicture", 8);
    VictoryWaveCount = ReadSettingInt("VictoryWaveCount", 5);
    SoundFlag = ReadSettingInt("SoundFlag", 1) != 0;
    AutoPlay = ReadSettingInt("AutoPlay", 1) != 0;
    ShowIntro = ReadSettingInt("ShowIntro", 1) != 0;
}

void LoadClientSettings()
{
    // The file keeps what it holds; the run uses what the program can work with.
    CurrentWave = WrapWaveIndex(ReadSettingInt("CurrentWave", 0), VictoryWaveCount);
    FrameCount = std::clamp(ReadSettingInt("FrameCount", 10), MinFrameCount, MaxFrameCount);
    FrameDelay = std::clamp(ReadSettingInt("FrameDelay", 20), MinFrameDelay, MaxFrameDelay);
    UserDeckPath = ReadSettingText("UserDeckPath", QString(), UserDeckPathMax);
}

int WrapWaveIndex(int index, int waveCount)
{
    if (waveCount <= 0)
        return 0;
    const int wrapped = index % waveCount;
    return wrapped < 0 ? wrapped + waveCount : wrapped;
}

void ResetSettingsToDefaults()
{
    RusInterface = 0;
    BackPicture = 8;
    VictoryWaveCount = 5;
    SoundFlag = true;
    AutoPlay = true;
    ShowIntro = true;
    CurrentWave = 0;
    FrameCount = 10;
    FrameDelay = 20;
    UserDeckPath.clear();
    ExitRequested = false;
    RestartRequested = false;
}

int SystemLanguageId()
{
    switch (QLocale::system().language()) {
    case QLocale::Russian: return 0x0419;
    case QLocale::English: return 0x0409;
    default: return 0x0409;
    }
}
