// C libraries without glibc's heap controls (and Windows): nothing is reserved.
#include "StartUpHeap.h"

StartUpHeap StartUpHeap::Reserve() {
    return {};
}

void StartUpHeap::FaultIn() const {}

void StartUpHeap::Release() {}
