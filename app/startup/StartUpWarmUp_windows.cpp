// Windows: Qt asks the system for its fonts, which keeps them loaded already: no second
// thread is worth starting.
#include "startup/StartUpWarmUp.h"

StartUpWarmUp::StartUpWarmUp() = default;

StartUpWarmUp::~StartUpWarmUp() = default;

void StartUpWarmUp::Wait() {}
