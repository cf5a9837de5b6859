/*
 * Turns a 32-bit register value into the texts the views show: hexadecimal, decimal in the signed
 * or unsigned reading chosen by CalcState.Signed, a K/M/G size, octal, permission triads, binary,
 * IP forms, characters, and the per-cell hints and rulers of the 32-cell bit strip. The decimal
 * writers share one routine that fills a fixed buffer from its end, so they need no reversal. The
 * thousands separator is the only shared state: the setter and the getter work on one static
 * string, and FormatDecGrouped reads it on each call. A cell number is 1 to 32, and a ruler or
 * numbering scheme is 0 to 7.
 */
#include "Formatting.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <system_error>
#include <utility>

namespace {

// Indexed by a nibble 0 to 15, so only upper-case letters appear.
constexpr char HexDigits[] = "0123456789ABCDEF";

// A function-local static, set to "," on the first call; the setter and the getter both reach it
// through here.
std::string& SeparatorStorage() {
    static std::string separator = ",";
    return separator;
}

// Signed reading of the register when the calculator is in signed mode, else unsigned.
std::int64_t DecimalReading(Word v) {
    // Widening both readings to 64 bits lets one path print either sign: 0xFFFFFFFF gives -1 here
    // and 4294967295 below.
    if (CalcState.Signed) {
        return static_cast<std::int32_t>(v);
    }
    return static_cast<std::int64_t>(v);
}

// Decimal digits of a magnitude, written backwards from the end of a buffer.
char* WriteDecimalBackwards(char* end, std::uint64_t magnitude) {
    // A do-while writes one "0" for a zero magnitude. The largest input is 4294967295, which is 10
    // digits, so the 16-byte buffers of the callers also hold a sign.
    do {
        *--end = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    return end;
}

std::uint64_t Magnitude(std::int64_t n) {
    // n comes from DecimalReading and is at least -2^31, so negating it in 64 bits stays in range:
    // -2147483648 gives 2147483648.
    return n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
}

void AppendHexDigits(std::string& out, Word v, int digits) {
    // Writes the low `digits` nibbles of v, most significant first. For 0x12AB34CD,
    // FormatHexGrouped passes v >> 16 for "12AB" and then v for "34CD".
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out.push_back(HexDigits[(v >> shift) & 0xFu]);
    }
}

void AppendDecimal(std::string& out, unsigned n) {
    std::array<char, 16> buffer{};
    char* end = buffer.data() + buffer.size();
    char* begin = WriteDecimalBackwards(end, n);
    out.append(begin, end);
}

// Always three digits with leading zeros, so byte 7 gives "007". Bytes come from ByteOf and are at
// most 255.
void AppendThreeDigits(std::string& out, unsigned byte) {
    out.push_back(static_cast<char>('0' + byte / 100));
    out.push_back(static_cast<char>('0' + byte / 10 % 10));
    out.push_back(static_cast<char>('0' + byte % 10));
}

// Index 0 is the least significant byte, and index 3 is bits 31 to 24.
unsigned ByteOf(Word v, int index) {
    return (v >> (8 * index)) & 0xFFu;
}

bool IsValidCell(int cell) {
    return cell >= 1 && cell <= 32;
}

// Any scheme outside 0 to 7 is read as 0, so RulerTexts and BitNumber never index past their eight
// cases.
int ValidScheme(int scheme) {
    return scheme >= 0 && scheme <= 7 ? scheme : 0;
}

// clang-format off
constexpr std::array<const char*, 8> RulerTexts = {
    " 31           28  27           24  23            20 19            16  15           12  11             8    7             4    3             0",
    "  0             3    4             7    8            11  12           15   16           19  20           23   24           27  28           31",
    "15            12  11             8   7             4    3              0   15           12  11             8    7             4    3             0",
    "  0             3    4             7    8            11  12           15    0             3    4             7     8            11  12           15",
    "  7             4    3             0    7             4    3              0    7             4    3             0     7             4    3             0",
    "  0             3    4             7     0             3    4             7    0             3    4             7     0             3    4             7",
    " 63           60  59           56  55            52 51            48  47           44  43           40  39            36  35           32",
    " 32           35  36           39  40            43 44            47  48           51  52           55  56            59  60           63",
};
// clang-format on

constexpr std::array<const char*, 8> Triads = {"---", "--x", "-w-", "-wx",
                                               "r--", "r-x", "rw-", "rwx"};

} // namespace

void SetThousandsSeparator(std::string separator) {
    SeparatorStorage() = std::move(separator);
}

const std::string& ThousandsSeparator() {
    return SeparatorStorage();
}

std::string FormatHexGrouped(Word v) {
    std::string out;
    out.reserve(9);
    AppendHexDigits(out, v >> 16, 4);
    out.push_back(' ');
    AppendHexDigits(out, v, 4);
    return out;
}

std::string FormatHex8(Word v) {
    std::string out;
    out.reserve(8);
    AppendHexDigits(out, v, 8);
    return out;
}

// A separator goes before each digit after the first whose position counted from the right is a
// multiple of three. For the 10 digits "4294967295", i = 1, 4 and 7 qualify, which gives
// "4,294,967,295". The reserve covers the digits, a sign, and count/3 separators.
std::string FormatDecGrouped(Word v) {
    const std::int64_t n = DecimalReading(v);
    std::array<char, 16> digits{};
    char* end = digits.data() + digits.size();
    const char* begin = WriteDecimalBackwards(end, Magnitude(n));
    const auto count = static_cast<std::size_t>(end - begin);
    const std::string& separator = ThousandsSeparator();

    std::string out;
    out.reserve(count + 1 + (count / 3) * separator.size());
    if (n < 0) {
        out.push_back('-');
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0 && (count - i) % 3 == 0) {
            out += separator;
        }
        out.push_back(begin[i]);
    }
    return out;
}

std::string FormatDecPlain(Word v) {
    const std::int64_t n = DecimalReading(v);
    std::array<char, 16> buffer{};
    char* end = buffer.data() + buffer.size();
    char* begin = WriteDecimalBackwards(end, Magnitude(n));
    // The sign goes into the free bytes before the digits; 10 digits and '-' fit in 16 bytes.
    if (n < 0) {
        *--begin = '-';
    }
    return std::string(begin, end);
}

std::string FormatGMK(Word v) {
    // The magnitude is taken from the value rounded to single precision (ties to even),
    // so values just below a unit boundary may already show the next unit.
    const double f = CalcState.Signed
                         ? static_cast<double>(static_cast<float>(static_cast<std::int32_t>(v)))
                         : static_cast<double>(static_cast<float>(v));
    // A value of at least 2^30 is shown in G and one of at least 2^20 in M; anything smaller is
    // shown in K, so 512 gives "0.500K" and 1536 gives "1.500K". Unsigned 4294967295 becomes 2^32
    // as a float and shows "4.000G".
    constexpr double Giga = 1073741824.0;
    constexpr double Mega = 1048576.0;
    constexpr double Kilo = 1024.0;
    double quotient = f / Kilo;
    char unit = 'K';
    if (f >= Giga) {
        quotient = f / Giga;
        unit = 'G';
    } else if (f >= Mega) {
        quotient = f / Mega;
        unit = 'M';
    }
    // to_chars rounds the exact binary value, half to even, and never reads the C locale.
    std::array<char, 32> buffer{};
    // The end passed is one byte short of the buffer, which leaves room for the unit letter right
    // after the three fixed decimals.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, quotient,
                                      std::chars_format::fixed, 3);
    *result.ptr = unit;
    return std::string(buffer.data(), result.ptr + 1);
}

std::string FormatOctal(Word v) {
    std::array<char, 12> buffer{};
    char* end = buffer.data() + buffer.size();
    char* begin = end;
    // Three bits per digit: 32 bits need at most 11 octal digits, which fit the 12-byte buffer.
    do {
        *--begin = static_cast<char>('0' + (v & 7u));
        v >>= 3;
    } while (v != 0);
    return std::string(begin, end);
}

std::string FormatOctalGrouped(Word v) {
    // Built from the least significant digit up: a blank goes before every third digit,
    // the leftmost one included.
    std::array<char, 16> buffer{};
    char* end = buffer.data() + buffer.size();
    char* begin = end;
    Word w = v;
    // 0xFFFFFFFF gives "37 777 777 777", because i = 11 adds no blank. 511 gives " 777", because
    // the blank after i = 3 is written before the loop stops on w == 0.
    for (int i = 1; i <= 11; ++i) {
        *--begin = static_cast<char>('0' + (w & 7u));
        if (i % 3 == 0) {
            *--begin = ' ';
        }
        w >>= 3;
        if (w == 0) {
            break;
        }
    }
    return std::string(begin, end);
}

std::string FormatPermission(Word v) {
    std::string out;
    out.reserve(9);
    // Only the low nine bits are read, with the owner triad taken from bits 8 to 6: octal 755
    // gives "rwxr-xr-x".
    out += Triads[(v >> 6) & 7u];
    out += Triads[(v >> 3) & 7u];
    out += Triads[v & 7u];
    return out;
}

std::string FormatBinary(Word v, std::string_view separator) {
    std::string out;
    out.reserve(32 + 7 * separator.size());
    for (int bit = 31; bit >= 0; --bit) {
        out.push_back(((v >> bit) & 1u) != 0 ? '1' : '0');
        // The separator goes after every fourth bit except the last, so eight groups have seven
        // separators, as the reserve assumes.
        if (bit != 0 && bit % 4 == 0) {
            out += separator;
        }
    }
    return out;
}

std::string FormatIpDotted(Word v) {
    std::string out;
    out.reserve(15);
    for (int index = 3; index >= 0; --index) {
        AppendDecimal(out, ByteOf(v, index));
        if (index != 0) {
            out.push_back('.');
        }
    }
    return out;
}

std::string FormatIpLine(Word v) {
    // A fixed width of 37: the 14-character prefix, four three-digit bytes, three " . " and a
    // closing " >", as in "IP Address: < 192 . 168 . 000 . 001 >".
    std::string out = "IP Address: < ";
    out.reserve(37);
    for (int index = 3; index >= 0; --index) {
        AppendThreeDigits(out, ByteOf(v, index));
        out += index != 0 ? " . " : " >";
    }
    return out;
}

std::string CharOfByte(unsigned byte) {
    // Printable ASCII shows as itself, and any other byte shows as ".".
    if (byte >= 0x20 && byte <= 0x7E) {
        return std::string(1, static_cast<char>(byte));
    }
    return ".";
}

std::string FormatBitWeight(int cell) {
    if (!IsValidCell(cell)) {
        return {};
    }
    // The weight is always that of bit 32 − cell, whatever the scheme. It is 2^(bit % 10) with a
    // unit for each ten bits: cell 1 is bit 31, 2 [G]; cell 22 is bit 10, 1 [K]. The unit index is
    // bit / 10, which is at most 3.
    const int bit = 32 - cell;
    const unsigned weight = 1u << (bit % 10);
    static constexpr std::array<const char*, 4> Units = {"", "K", "M", "G"};
    std::string out = " [";
    AppendDecimal(out, weight);
    out += Units[static_cast<std::size_t>(bit / 10)];
    out.push_back(']');
    return out;
}

int BitNumber(int scheme, int cell) {
    if (!IsValidCell(cell)) {
        return -1;
    }
    // Scheme 0 numbers cell 1 as bit 31, and scheme 1 as bit 0. Schemes 2 and 3 number each
    // 16-cell half again, and schemes 4 and 5 each byte. Schemes 6 and 7 give bits 63 to 32:
    // scheme 6, cell 1 is 63; scheme 7, cell 1 is 32. For example, scheme 2, cell 17 is 15 % 16 =
    // 15.
    switch (ValidScheme(scheme)) {
    case 1:
        return cell - 1;
    case 2:
        return (32 - cell) % 16;
    case 3:
        return (cell - 1) % 16;
    case 4:
        return (32 - cell) % 8;
    case 5:
        return (cell - 1) % 8;
    case 6:
        return 64 - cell;
    case 7:
        return cell + 31;
    default:
        return 32 - cell;
    }
}

std::string BitCellHint(int scheme, int cell) {
    if (!IsValidCell(cell)) {
        return {};
    }
    std::string out;
    // For a valid cell BitNumber is never negative, so the cast keeps its value. The number
    // follows the scheme, while the bracket comes from FormatBitWeight: scheme 1, cell 1 gives "0
    // [2G]".
    AppendDecimal(out, static_cast<unsigned>(BitNumber(scheme, cell)));
    out += FormatBitWeight(cell);
    return out;
}

std::string RulerText(int scheme) {
    return RulerTexts[static_cast<std::size_t>(ValidScheme(scheme))];
}

std::string FormatDigits(Word v, unsigned base) {
    constexpr const char* Symbols = "0123456789ABCDEF";
    std::string out;
    // Each digit goes in at the front, so the most significant one ends up leftmost; 31 in base 16
    // gives "1F" and 0 gives "0". The header gives the base range as 2 to 16.
    do {
        out.insert(out.begin(), Symbols[v % base]);
        v /= base;
    } while (v != 0);
    return out;
}
