// Windows: Qt asks the system for its fonts, which keeps them loaded already, and the
// start-up heap is not reserved here: no second thread is worth starting.
#include "StartUpWarmUp.h"

StartUpWarmUp::StartUpWarmUp(const StartUpHeap&) {}

StartUpWarmUp::~StartUpWarmUp() = default;

void StartUpWarmUp::Wait() {}
