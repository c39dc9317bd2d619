#pragma once
// The program names its files Windows-style (".\\FON\\FON.BMP", "sounds\\", "HELP\\KLONDIKE.ENG").
// These helpers turn such names into real paths.

#include <QString>

// Turns a program name into a real path relative to `base` (the working directory when empty):
// backslashes become slashes, a leading ".\\" is dropped, and every component that does not
// exist with that exact spelling is matched without regard to case. Components that match
// nothing are kept as written, so the result can also name a file that is about to be created.
QString ResolveName(const QString& programName, const QString& base = QString());

// Read-only data (sounds, rule texts, login help, background, sample decks): the working
// directory first, then the program's data folder. Returns the path of the first existing
// match, or an empty string.
QString FindDataFile(const QString& programName);

// The program's data folder: TABLORA_DATA_DIR when set, else "data" beside the executable
// (the build tree), else the installed share folder.
QString DataDirectory();
// Overrides the data folder (tests).
void SetDataDirectory(const QString& dir);
