// Where --help and --version print to.
#pragma once

// Makes standard output reach the terminal the program was started from. A Windows GUI
// program gets no console of its own, so without this its replies would be lost unless
// redirected to a file or pipe. Elsewhere standard output already is the terminal.
void AttachParentConsole();
