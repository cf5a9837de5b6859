// Keyboard commands of the main window.
#include "TfrmMain.h"
