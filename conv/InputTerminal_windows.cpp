/*
 * Terminal test and end-of-input keys through the Windows _isatty call.
 */
#include "InputTerminal.h"

#include <cstdio>
#include <io.h>

bool StandardInputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

const char* EndOfInputKeys() {
    return "Ctrl+Z and Enter";
}
