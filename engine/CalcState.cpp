#include "CalcState.h"
