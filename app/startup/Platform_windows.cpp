// Windows: windows go through the system itself, which is always there.
#include "startup/Platform.h"

#include <QtGlobal>

#include <cstdio>

#include <windows.h>

DisplayFacts CurrentDisplayFacts(bool platformChosen) {
    DisplayFacts facts;
    facts.displayServer = false;
    facts.platformChosen = platformChosen;
    return facts;
}

void ApplyPlatformChoice(int, char**) {}

// A GUI program may borrow the console of the command prompt that started it.
void AttachParentConsole() {
    // Redirected output (a file or a pipe) already has a handle and stays as it is.
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE) {
        return;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        [[maybe_unused]] FILE* console = std::freopen("CONOUT$", "w", stdout);
    }
}
