#pragma once
// The interface between the program and its sound module (libtablora_sound.so): plain C
// functions, so that the program finds them by name once it has loaded the module.

// Raised whenever the functions below change; the program uses a module only of its own version.
#define TABLORA_SOUND_MODULE_VERSION 2

// The file name of the module, and where an installed program looks for it, relative to its
// executable's folder (the build tree keeps it beside the executable).
#define TABLORA_SOUND_MODULE_NAME "libtablora_sound.so"

extern "C" {
using TabloraSoundVersionFn = int (*)();
// Plays the wave file at the given absolute path (UTF-8) without waiting; a new sound stops the
// one still playing. A missing or unreadable file is silent.
using TabloraSoundPlayFn = void (*)(const char* utf8Path);
// Stops whatever is playing.
using TabloraSoundStopFn = void (*)();
// Stops playing and lets go of the sound card; the program calls it before its application
// object goes. A later sound opens the card again.
using TabloraSoundCloseFn = void (*)();
}
