// Windows flags a repeated key press itself (bit 30 of the key message), and Qt passes the
// flag on as QKeyEvent::isAutoRepeat(): a held key already gives one release.
#include "DetectableAutoRepeat.h"

void EnableDetectableAutoRepeat() {}
