#pragma once
// The pieces of the data generator; each writes its files below the data folder `root` and
// returns false (after saying why on stderr) when a file could not be written.

#include <QString>

bool WriteSounds(const QString& root);     // sounds/*.wav
bool WriteFelt(const QString& root);       // FON/FON.BMP
bool WriteSampleDeck(const QString& root); // CARDS/Parlour.CRD/C1.BMP .. C52.BMP

inline constexpr const char* SampleDeckName = "Parlour.CRD";
