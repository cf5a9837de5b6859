#include "DigitEntry.h"

#include <charconv>
#include <cstdint>

namespace {

constexpr std::int64_t Int32Max = 2147483647;
constexpr std::int64_t Int32Min = -2147483648LL;
constexpr std::uint64_t Word32Max = 0xFFFFFFFFu;

std::int32_t AsSigned(Word v) { return static_cast<std::int32_t>(v); }

// Two's-complement bits of a value already known to lie in the signed 32-bit range.
Word WordOfSigned(std::int64_t value) { return static_cast<Word>(value); }

bool IsDigitOfBase(int d, int base) { return d >= 0 && d < base; }

} // namespace

// A digit outside its base is refused like an overflowing one: OR-ing it in would
// spill into the neighbouring digits.

bool AppendBinDigit(Word& v, int d) {
    if (!IsDigitOfBase(d, 2) || (v & 0x80000000u) != 0) {
        return false;
    }
    v = (v << 1) | static_cast<Word>(d);
    return true;
}

bool AppendOctDigit(Word& v, int d) {
    if (!IsDigitOfBase(d, 8) || (v & 0xE0000000u) != 0) {
        return false;
    }
    v = (v << 3) | static_cast<Word>(d);
    return true;
}

bool AppendDecDigitUnsigned(Word& v, int d) {
    if (!IsDigitOfBase(d, 10)) {
        return false;
    }
    const std::uint64_t next = std::uint64_t{v} * 10u + static_cast<std::uint64_t>(d);
    if (next > Word32Max) {
        return false;
    }
    v = static_cast<Word>(next);
    return true;
}

bool AppendDecDigitSigned(Word& v, int d) {
    if (!IsDigitOfBase(d, 10)) {
        return false;
    }
    // The digit follows the sign of the value: a negative number grows downward.
    const std::int64_t current = AsSigned(v);
    const std::int64_t next = current >= 0 ? current * 10 + d : current * 10 - d;
    if (next > Int32Max || next < Int32Min) {
        return false;
    }
    v = WordOfSigned(next);
    return true;
}

bool AppendHexDigit(Word& v, int d) {
    if (!IsDigitOfBase(d, 16) || (v & 0xF0000000u) != 0) {
        return false;
    }
    v = (v << 4) + static_cast<Word>(d);
    return true;
}

bool AppendIpDigit(Word& v, int d) {
    if (d == IpDot) {
        if ((v & 0xFF000000u) != 0) {
            return false;
        }
        v <<= 8;
        return true;
    }
    if (!IsDigitOfBase(d, 10)) {
        return false;
    }
    const Word octet = (v & 0xFFu) * 10u + static_cast<Word>(d);
    if (octet > 255u) {
        return false;
    }
    v = (v & 0xFFFFFF00u) + octet;
    return true;
}
