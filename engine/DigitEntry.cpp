#include "DigitEntry.h"
