// Clipboard copy and paste of the main window.
#include "TfrmMain.h"
