// The playback half of the sound effects, built as a module of its own so that the program itself
// does not link Qt Multimedia: nothing of it is loaded before the first sound. core/Sound.cpp
// loads this module when a sound is first wanted and calls the two functions below.

#include "core/soundmod/SoundModule.h"

#include <QHash>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

namespace {

// Effects are kept once loaded, so a sound that repeats starts at once. A new sound stops the
// one still playing.
class Player {
public:
    void play(const QString& path)
    {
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

extern "C" {

int tablora_sound_module_version() { return TABLORA_SOUND_MODULE_VERSION; }

void tablora_sound_play(const char* utf8Path)
{
    if (utf8Path && *utf8Path)
        player().play(QString::fromUtf8(utf8Path));
}

void tablora_sound_stop() { player().stop(); }

} // extern "C"
