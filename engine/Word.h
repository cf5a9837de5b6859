// The calculator's one data type: a 32-bit word, read signed or unsigned as the view says.
#pragma once

#include <cstdint>

using Word = std::uint32_t;
