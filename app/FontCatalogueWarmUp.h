// Loads the system's font catalogue on a second thread while Qt connects to the display.
#pragma once

#include <thread>

// Reading the font configuration (its XML files and the font caches) is the largest single
// piece of work before the window can show, and nothing in it needs Qt. Started before
// the application object, it runs beside the object's set-up on another core; the library
// keeps what it loaded, so Qt's own request later finds it ready. The window's font files
// are read on the same thread. Where fonts come from somewhere else (Windows), this does
// nothing.
class FontCatalogueWarmUp {
public:
    FontCatalogueWarmUp();
    ~FontCatalogueWarmUp();
    FontCatalogueWarmUp(const FontCatalogueWarmUp&) = delete;
    FontCatalogueWarmUp& operator=(const FontCatalogueWarmUp&) = delete;

    // Waits until the catalogue and the window's font files are loaded; call before Qt
    // first needs a font, so that the two threads never load the catalogue at once.
    void Wait();

private:
    std::thread thread_;
};
