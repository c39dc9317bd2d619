#include "core/Sound.h"

#include "core/Paths.h"
#include "core/Settings.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace {

SoundSink sink;

// Effects are kept once loaded, so a sound that repeats starts at once. A new sound stops the
// one still playing.
class Player {
public:
    void play(const QString& name)
    {
        const QString path = FindDataFile("sounds\\" + name);
        if (path.isEmpty())
            return; // a missing wave is silent
        QSoundEffect*& effect = effects_[path];
        if (!effect) {
            effect = new QSoundEffect();
            effect->setSource(QUrl::fromLocalFile(path));
        }
        if (current_ && current_ != effect)
            current_->stop();
        current_ = effect;
        effect->play();
    }
    void stop()
    {
        if (current_)
            current_->stop();
    }

private:
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};

Player& player()
{
    static Player* p = new Player(); // lives until the process ends
    return *p;
}

} // namespace

void SetSoundSink(SoundSink s) { sink = std::move(s); }

void PlaySoundFile(const QString& name)
{
    if (!SoundFlag)
        return;
    if (sink) {
        sink(name);
        return;
    }
    player().play(name);
}

void PlaySoundFile(const char* name)
{
    if (!name) {
        PlayVictoryWave();
        return;
    }
    PlaySoundFile(QString::fromLatin1(name));
}

void PlayVictoryWave()
{
    CurrentWave = CurrentWave + 1;
    if (CurrentWave >= VictoryWaveCount)
        CurrentWave = 0;
    WriteSettingInt("CurrentWave", CurrentWave);
    PlaySoundFile(QString("win%1.wav").arg(CurrentWave));
}

void StopSounds()
{
    if (!sink)
        player().stop();
}
