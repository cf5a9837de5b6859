// Whether a person types the values: standard input is a terminal.
#pragma once

bool StandardInputIsTerminal();

// The keys that end typed input: "Ctrl+D", or on Windows "Ctrl+Z and Enter".
const char* EndOfInputKeys();
