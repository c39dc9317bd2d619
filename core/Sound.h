#pragma once
// Sound effects: every wave goes through PlaySoundFile, which honours SoundFlag and never waits.

#include <QString>
#include <functional>

// Plays "sounds\\" + name when SoundFlag is on; with a null name, PlayVictoryWave instead.
void PlaySoundFile(const char* name);
void PlaySoundFile(const QString& name);
// Advances CurrentWave (wrapping at VictoryWaveCount), writes it, and plays "win<n>.wav".
void PlayVictoryWave();

// Where sounds go. The program plays them through its sound module; tests install a sink that
// records the names ("select.wav", "win1.wav" ...) instead.
using SoundSink = std::function<void(const QString& name)>;
void SetSoundSink(SoundSink sink);
// Stops whatever is playing (the program at exit).
void StopSounds();

// The playback itself lives in a module (libtablora_sound.so) that is loaded when the first
// sound plays, so that the program starts without Qt Multimedia. Sounds are optional: without a
// usable module the program is silent and says nothing.
//
// The module for a program in `programDir`: beside it (the build tree), else where an installed
// tree keeps it relative to the program. Empty when neither exists. The working directory is
// never searched: a library placed there must not run as part of the program.
QString FindSoundModule(const QString& programDir);
// Where an installed tree keeps the module, relative to the program's folder.
QString InstalledSoundModuleDir();
// Loads the module now, if it is not loaded yet (a window may do this once it is on screen, so
// that the first sound starts at once). True when playback is available. A module that failed
// to load is not tried again.
bool LoadSoundModule();
// Uses this module file instead of looking beside the program (tests). An empty path goes back to
// looking beside the program. Closes the module in use and forgets it and an earlier failure, so
// the next sound loads anew (a library once loaded stays in memory). A loaded module is also
// closed when the application object goes.
void SetSoundModuleFile(const QString& path);
