#include "app/ProcessEnd.h"

#include "core/Sound.h"

#include <cstdio>
#include <cstdlib>

namespace {
ProcessEndHandler endHandler;
}

void SetProcessEndHandler(ProcessEndHandler handler) { endHandler = std::move(handler); }

void EndProcess(int code)
{
    if (endHandler) {
        endHandler(code);
        return;
    }
    StopSounds();
    std::fflush(nullptr);
    // Every file has been written and closed by now; the windows need no tidying on the way out.
    std::_Exit(code);
}
