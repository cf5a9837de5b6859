/*
 * Terminal test and end-of-input keys through the POSIX isatty call.
 */
#include "InputTerminal.h"

#include <unistd.h>

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

const char* EndOfInputKeys() {
    return "Ctrl+D";
}
