// A stand-in for libtablora_sound.so with the same functions, which only writes down how it
// was called; the sound tests load it in place of the real module to see what the program asks.

#include "core/soundmod/SoundModule.h"

#include <string>
#include <vector>

namespace {
std::vector<std::string> calls;
int version = TABLORA_SOUND_MODULE_VERSION;
} // namespace

extern "C" {

int tablora_sound_module_version() { return version; }
void tablora_sound_play(const char* utf8Path) { calls.push_back(std::string("play ") + utf8Path); }
void tablora_sound_stop() { calls.emplace_back("stop"); }
void tablora_sound_close() { calls.emplace_back("close"); }

// For the tests.
int fake_sound_call_count() { return int(calls.size()); }
const char* fake_sound_call(int index) { return calls.at(size_t(index)).c_str(); }
void fake_sound_reset(int newVersion)
{
    calls.clear();
    version = newVersion;
}

} // extern "C"
