// Unix: a program started from a terminal writes to it directly.
#include "ParentConsole.h"

void AttachParentConsole() {}
