#pragma once
// Ending the process at once (the language switch). Tests replace the ending by a recorder.

#include <functional>

// Flushes what is buffered and ends the process with this code; returns only when a test has
// installed a handler.
void EndProcess(int code);

using ProcessEndHandler = std::function<void(int code)>;
void SetProcessEndHandler(ProcessEndHandler handler);
