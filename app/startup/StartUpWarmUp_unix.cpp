// Linux and other fontconfig systems: FcInit loads the default configuration, the one Qt's
// font database asks for. The library is thread-safe, and should Qt still ask while this
// thread runs, it would merely load a second copy and keep one.
#include "startup/StartUpWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

StartUpWarmUp::StartUpWarmUp() {
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt loads the catalogue itself when it first needs it.
    }
}

StartUpWarmUp::~StartUpWarmUp() {
    Wait();
}

void StartUpWarmUp::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
