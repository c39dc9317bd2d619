#pragma once
// The requests to end that the system sends a program (SIGTERM at a shutdown or from kill,
// SIGINT from the terminal, SIGHUP when the terminal goes away). They are taken in by the event
// loop, so that the program ends with everything saved instead of where the signal found it.

#include <functional>

// From now on each of the three signals calls `end` from the event loop of the thread that
// called this (the user-interface thread). The signal handler itself only notes the signal.
// Calling it again replaces `end`.
void WatchEndSignals(std::function<void()> end);
