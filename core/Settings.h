#pragma once
// The settings file ".\Tablor.ini", section "Main", and the process-wide option variables
// that are read from it and written back the moment the player changes them.

#include <QByteArray>
#include <QString>

// Generic INI store with the classic three operations. Lines, comments and sections it does not
// touch are kept byte for byte; section and key names match without regard to case.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    // The integer the value begins with; the default when the key is absent or the value does
    // not begin with a number.
    int readInt(const QString& section, const QString& key, int def) const;
    // The value cut to maxLength characters, or the default when the key is absent.
    QString readText(const QString& section, const QString& key, const QString& def,
                     int maxLength) const;
    // Creates the file, section or key as needed; otherwise replaces only that value.
    // Returns false when the file could not be written (callers may ignore it).
    bool writeText(const QString& section, const QString& key, const QString& value) const;

    const QString& path() const { return path_; }

private:
    bool findValue(const QString& section, const QString& key, QString* value) const;
    QString path_;
};

// The program's own store: ".\Tablor.ini", section "Main".
inline constexpr const char* SettingsFileName = ".\\Tablor.ini";
inline constexpr const char* SettingsSection = "Main";
inline constexpr int UserDeckPathMax = 149;

int ReadSettingInt(const char* key, int def);
QString ReadSettingText(const char* key, const QString& def, int maxLength);
void WriteSetting(const char* key, const QString& value);
void WriteSettingInt(const char* key, int value);
void WriteSettingFlag(const char* key, bool on);

// Process-wide options, named after their keys.
extern int RusInterface;
extern int BackPicture;
extern int VictoryWaveCount;
extern bool SoundFlag;
extern bool AutoPlay;
extern bool ShowIntro;
extern int CurrentWave;
extern int FrameCount;
extern int FrameDelay;
extern QString UserDeckPath;

// Set by the client window's Exit, close and New Player commands; read by the login loop.
extern bool ExitRequested;
extern bool RestartRequested;

// Start-up reads (language, back picture, victory waves, the three switches). The language is
// replaced from the system language only when the stored value is above 1; systemLanguageId is
// a Windows-style language identifier (primary language in the low 10 bits, 25 = Russian).
void LoadStartupSettings(int systemLanguageId);
// The ranges of the speed dialog: frames of a card slide and the pause after each, in ms.
inline constexpr int MinFrameCount = 2;
inline constexpr int MaxFrameCount = 30;
inline constexpr int MinFrameDelay = 20;
inline constexpr int MaxFrameDelay = 200;

// The client window's reads: CurrentWave, FrameCount, FrameDelay, UserDeckPath. A value the file
// holds outside what the program can use is brought into range for the run (the frames and the
// pause into the speed dialog's ranges, the wave index into the waves there are); the file keeps
// it as it is.
void LoadClientSettings();
// index as one of the waves 0 .. waveCount - 1 (0 when there are none).
int WrapWaveIndex(int index, int waveCount);
// Every option back to its default, as with no settings file at all (used by tests).
void ResetSettingsToDefaults();

// The system's language as a Windows-style identifier (0x19 for Russian, 0x09 for English).
int SystemLanguageId();
