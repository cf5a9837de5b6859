#include "CopyNotations.h"
