#include "VirtualKeys.h"
