// Work done on a second thread while Qt connects to the display: the system's font
// catalogue is loaded.
#pragma once

#include <thread>

// Reading the font configuration (its XML files and the font caches) is the largest single
// piece of work before the window can show, and nothing in it needs Qt. Started before
// the application object, it runs beside the object's set-up on another core; the library
// keeps what it loaded, so Qt's own request later finds it ready. Where fonts come from
// somewhere else (Windows), no thread is started.
class StartUpWarmUp {
public:
    StartUpWarmUp();
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // Waits until the catalogue is loaded; call before Qt first needs a font, so that the
    // two threads never load the catalogue at once.
    void Wait();

private:
    std::thread thread_;
};
