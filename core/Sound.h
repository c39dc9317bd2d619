#pragma once
// Sound effects: every wave goes through PlaySoundFile, which honours SoundFlag and never waits.

#include <QString>
#include <functional>

// Plays "sounds\\" + name when SoundFlag is on; with a null name, PlayVictoryWave instead.
void PlaySoundFile(const char* name);
void PlaySoundFile(const QString& name);
// Advances CurrentWave (wrapping at VictoryWaveCount), writes it, and plays "win<n>.wav".
void PlayVictoryWave();

// Where sounds go. The program plays them through Qt Multimedia; tests install a sink that
// records the names ("select.wav", "win1.wav" ...) instead.
using SoundSink = std::function<void(const QString& name)>;
void SetSoundSink(SoundSink sink);
// Stops whatever is playing (the program at exit).
void StopSounds();
