#include "Formatting.h"
