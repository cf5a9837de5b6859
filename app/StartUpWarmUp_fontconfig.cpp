// Linux and other fontconfig systems: FcInit loads the default configuration, the one Qt's
// font database asks for. The library is thread-safe, and should Qt still ask while this
// thread runs, it would merely load a second copy and keep one. The window's own font
// files are read next, for the window to register.
#include "StartUpWarmUp.h"

#include "WindowFonts.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

StartUpWarmUp::StartUpWarmUp(const StartUpHeap& heap) {
    try {
        thread_ = std::thread([heap] {
            heap.FaultIn(); // first: the window's thread is filling it already
            FcInit();
            ReadWindowFontsAhead();
        });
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
