// Work done on a second thread while Qt connects to the display: the heap the window's
// thread will fill is faulted in, and the system's font catalogue is loaded.
#pragma once

#include "StartUpHeap.h"

#include <thread>

// Reading the font configuration (its XML files and the font caches) is the largest single
// piece of work before the window can show, and nothing in it needs Qt. Started before
// the application object, it runs beside the object's set-up on another core; the library
// keeps what it loaded, so Qt's own request later finds it ready. The window's font files
// are read on the same thread. Before that, the thread faults in the heap reserved for the
// start-up, which the window's thread is already filling. Where fonts come from somewhere
// else (Windows), no thread is started.
class StartUpWarmUp {
public:
    explicit StartUpWarmUp(const StartUpHeap& heap);
    ~StartUpWarmUp();
    StartUpWarmUp(const StartUpWarmUp&) = delete;
    StartUpWarmUp& operator=(const StartUpWarmUp&) = delete;

    // Waits until the catalogue and the window's font files are loaded; call before Qt
    // first needs a font, so that the two threads never load the catalogue at once.
    void Wait();

private:
    std::thread thread_;
};
