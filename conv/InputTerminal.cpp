/*
 * Tells whether standard input is a terminal and names the end-of-input keys, using Windows or
 * POSIX calls.
 */
#include "InputTerminal.h"

#ifdef _WIN32
#include <cstdio>
#include <io.h>

bool StandardInputIsTerminal() {
    return _isatty(_fileno(stdin)) != 0;
}

const char* EndOfInputKeys() {
    return "Ctrl+Z and Enter";
}
#else
#include <unistd.h>

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

const char* EndOfInputKeys() {
    return "Ctrl+D";
}
#endif
