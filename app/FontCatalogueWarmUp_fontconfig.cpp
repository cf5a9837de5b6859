// Linux and other fontconfig systems: FcInit loads the default configuration, the one Qt's
// font database asks for. The library is thread-safe, and should Qt still ask while this
// thread runs, it would merely load a second copy and keep one. The window's own font
// files are read next, for the window to register.
#include "FontCatalogueWarmUp.h"

#include "WindowFonts.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

FontCatalogueWarmUp::FontCatalogueWarmUp() {
    try {
        thread_ = std::thread([] {
            FcInit();
            ReadWindowFontsAhead();
        });
    } catch (const std::system_error&) {
        // No thread to spare: Qt loads the catalogue itself when it first needs it.
    }
}

FontCatalogueWarmUp::~FontCatalogueWarmUp() {
    Wait();
}

void FontCatalogueWarmUp::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}
