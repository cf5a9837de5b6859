// Windows: a GUI program may borrow the console of the command prompt that started it.
#include "ParentConsole.h"

#include <cstdio>

#include <windows.h>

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
