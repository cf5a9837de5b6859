#include "DigitEntry.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

constexpr std::int64_t Int32Max = 2147483647;
constexpr std::int64_t Int32Min = -2147483648LL;
constexpr std::uint64_t Word32Max = 0xFFFFFFFFu;

std::int32_t AsSigned(Word v) {
    return static_cast<std::int32_t>(v);
}

// Two's-complement bits of a value already known to lie in the signed 32-bit range.
Word WordOfSigned(std::int64_t value) {
    return static_cast<Word>(value);
}

bool IsDigitOfBase(int d, int base) {
    return d >= 0 && d < base;
}

// The value of a digit character of the keyboard base, -1 when it is none.
int KeyboardDigitValue(int base, unsigned char c) {
    if (c >= '0' && c <= '9') {
        const int d = c - '0';
        return d < base ? d : -1;
    }
    if (base == BaseHex && c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (base == BaseHex && c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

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

namespace {

// Entry into X: prepare the stack, then publish the digit only when it fits.
void EnterWith(bool (*append)(Word&, int), int d) {
    BeginEntry();
    Word work = CalcState.X();
    if (append(work, d)) {
        SetX(work);
    }
}

// A finished result is not edited; otherwise X is shortened and later digits extend it.
void BackspaceWith(Word shortened) {
    if (CalcState.NeedPush) {
        return;
    }
    SetX(shortened);
    CalcState.NeedClear = false;
}

} // namespace

void EnterBinDigit(int d) {
    EnterWith(AppendBinDigit, d);
}

void EnterOctDigit(int d) {
    EnterWith(AppendOctDigit, d);
}

void EnterDecDigit(int d) {
    EnterWith(CalcState.Signed ? AppendDecDigitSigned : AppendDecDigitUnsigned, d);
}

void EnterHexDigit(int d) {
    EnterWith(AppendHexDigit, d);
}

void EnterIpDigit(int d) {
    EnterWith(AppendIpDigit, d);
}

void EnterChar(int c) {
    BeginEntry();
    // X keeps the last four characters typed; the oldest leaves through the top byte.
    SetX((CalcState.X() << 8) | (static_cast<Word>(c) & 0xFFu));
}

void BackspaceBin() {
    BackspaceWith(CalcState.X() >> 1);
}

void BackspaceOct() {
    BackspaceWith(CalcState.X() >> 3);
}

void BackspaceDec() {
    const Word x = CalcState.X();
    if (CalcState.Signed) {
        // Division by 10 cannot overflow, and C++ truncates toward zero as wanted.
        BackspaceWith(static_cast<Word>(AsSigned(x) / 10));
    } else {
        BackspaceWith(x / 10u);
    }
}

void BackspaceHex() {
    BackspaceWith(CalcState.X() >> 4);
}

void BackspaceChar() {
    BackspaceWith(CalcState.X() >> 8);
}

void BackspaceIp() {
    const Word x = CalcState.X();
    const Word octet = x & 0xFFu;
    // An empty octet goes together with the dot that started it.
    BackspaceWith(octet != 0 ? (x & 0xFFFFFF00u) + octet / 10u : x >> 8);
}

void ToggleBit(int b) {
    // A cell name without a valid number must not shift by 32 or more.
    if (b < 0 || b > 31) {
        return;
    }
    BeginEntry();
    SetX(CalcState.X() ^ (Word{1} << static_cast<unsigned>(b)));
}

int ControlNumber(std::string_view controlName) {
    // Longer prefixes first, so "shp_oct8" is not read as "shp" followed by "_oct8".
    static constexpr std::array<std::string_view, 5> Prefixes = {"btn_hex", "btn_dec", "btn_oct",
                                                                 "shp_oct", "shp"};
    for (const std::string_view prefix : Prefixes) {
        if (!controlName.starts_with(prefix)) {
            continue;
        }
        const std::string_view tail = controlName.substr(prefix.size());
        int number = 0;
        const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), number);
        if (tail.empty() || error != std::errc{} || end != tail.data() + tail.size() ||
            number < 0) {
            return -1;
        }
        return number;
    }
    return -1;
}

bool IsKeyboardDigit(int base, unsigned char c) {
    switch (base) {
    case BaseChar:
        return c >= 32 && c <= 126;
    case BaseIp:
        return c == '.' || (c >= '0' && c <= '9');
    default:
        return KeyboardDigitValue(base, c) >= 0;
    }
}

// Enters c as a digit of the keyboard base; false when c is no digit of it.
bool EnterKeyboardDigit(int base, unsigned char c) {
    switch (base) {
    case BaseBin:
    case BaseOct:
    case BaseDec:
    case BaseHex: {
        const int d = KeyboardDigitValue(base, c);
        if (d < 0) {
            return false;
        }
        if (base == BaseBin) {
            EnterBinDigit(d);
        } else if (base == BaseOct) {
            EnterOctDigit(d);
        } else if (base == BaseDec) {
            EnterDecDigit(d);
        } else {
            EnterHexDigit(d);
        }
        return true;
    }
    case BaseChar:
        if (c < 32 || c > 126) {
            return false;
        }
        EnterChar(c);
        return true;
    case BaseIp:
        if (c == '.') {
            EnterIpDigit(IpDot);
            return true;
        }
        if (c >= '0' && c <= '9') {
            EnterIpDigit(c - '0');
            return true;
        }
        return false;
    default:
        return false;
    }
}
