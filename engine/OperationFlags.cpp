/*
 * Works out the carry, overflow and exact result of each arithmetic operation by redoing it in 64
 * bits and checking the result against the 32-bit unsigned and signed ranges. An exact result is
 * stored only for a reading whose range was left, or when a right shift dropped set bits. The
 * flags of the last operation and a count of records are module state: recording replaces the
 * flags and increments the count, while clearing resets the flags and keeps the count.
 */
#include "OperationFlags.h"

namespace {

// The last recorded flags and the number of records, shared by the record, read and clear
// functions below.
OperationFlags lastFlags;
unsigned recordedOperations = 0;

constexpr std::int64_t SignedMin = -0x80000000LL;
constexpr std::int64_t SignedMax = 0x7FFFFFFFLL;
constexpr std::uint64_t UnsignedMax = 0xFFFFFFFFull;

std::int64_t AsSigned(Word v) {
    return static_cast<std::int32_t>(v);
}

// Used for the signed reading and for a borrow, where the exact result may be negative.
ExactResult ExactOf(std::int64_t value) {
    ExactResult exact;
    exact.Negative = value < 0;
    // The magnitude of any value here is at most 2^62: negating is safe.
    exact.Magnitude = static_cast<std::uint64_t>(value < 0 ? -value : value);
    return exact;
}

ExactResult ExactOf(std::uint64_t value) {
    ExactResult exact;
    exact.Magnitude = value;
    return exact;
}

// Sets flags only when the result leaves the signed range: 0x7FFFFFFF + 1 is 2147483648, which is
// above SignedMax, so Overflow is set with SignedExact 2147483648.
void SetSigned(OperationFlags& flags, std::int64_t exact) {
    if (exact < SignedMin || exact > SignedMax) {
        flags.Overflow = true;
        flags.SignedExact = ExactOf(exact);
    }
}

// 0xFFFFFFFF + 1 is 4294967296, which is above UnsignedMax, so Carry is set with that exact
// result.
void SetUnsigned(OperationFlags& flags, std::uint64_t exact) {
    if (exact > UnsignedMax) {
        flags.Carry = true;
        flags.UnsignedExact = ExactOf(exact);
    }
}

} // namespace

std::string FormatExactResult(const ExactResult& exact) {
    const int bits = exact.FractionBits;
    // Magnitude 5 with FractionBits 1 gives whole 2, one 2, and rest 1; then rest * 10 = 10 writes
    // '5' and leaves 0, for "2.5". A negative zero prints as "0".
    const std::uint64_t whole = bits == 0 ? exact.Magnitude : exact.Magnitude >> bits;
    std::string out = exact.Negative && exact.Magnitude != 0 ? "-" : "";
    out += std::to_string(whole);
    if (bits == 0) {
        return out;
    }
    // Halves, quarters...: every binary fraction ends after at most FractionBits digits.
    const std::uint64_t one = std::uint64_t{1} << bits;
    std::uint64_t rest = exact.Magnitude & (one - 1);
    if (rest != 0) {
        out += '.';
    }
    // Each step multiplies by 10 and so removes one factor of 2 from the denominator; the loop
    // ends after at most FractionBits digits.
    while (rest != 0) {
        rest *= 10;
        out += static_cast<char>('0' + rest / one);
        rest %= one;
    }
    return out;
}

const std::optional<ExactResult>& ExactIn(const OperationFlags& flags, bool isSigned) {
    return isSigned ? flags.SignedExact : flags.UnsignedExact;
}

OperationFlags AddFlags(Word y, Word x) {
    OperationFlags flags;
    SetUnsigned(flags, std::uint64_t{y} + x);
    SetSigned(flags, AsSigned(y) + AsSigned(x));
    return flags;
}

OperationFlags SubtractFlags(Word y, Word x) {
    OperationFlags flags;
    // A borrow happens exactly when y < x: 0 − 1 sets Carry with the exact result -1.
    if (y < x) {
        flags.Carry = true;
        flags.UnsignedExact = ExactOf(std::int64_t{y} - std::int64_t{x});
    }
    SetSigned(flags, AsSigned(y) - AsSigned(x));
    return flags;
}

OperationFlags MultiplyFlags(Word y, Word x) {
    OperationFlags flags;
    SetUnsigned(flags, std::uint64_t{y} * x);
    // The largest signed product, (-2^31)², is 2^62 and still fits in int64.
    SetSigned(flags, AsSigned(y) * AsSigned(x));
    return flags;
}

OperationFlags DivideFlags(Word y, Word x, bool isSigned) {
    OperationFlags flags;
    // Every unsigned quotient fits, and a signed one leaves range only for -2^31 ÷ -1 = 2^31. A
    // zero divisor gives empty flags.
    if (isSigned && x != 0) {
        SetSigned(flags, AsSigned(y) / AsSigned(x));
    }
    return flags;
}

OperationFlags ShiftLeftFlags(Word y, unsigned count) {
    OperationFlags flags;
    // Since count is at most 31, 0xFFFFFFFF << 31 stays below 2^63. The signed side multiplies by
    // 2^count so that a negative y is never shifted.
    SetUnsigned(flags, std::uint64_t{y} << count);
    SetSigned(flags, AsSigned(y) * (std::int64_t{1} << count));
    return flags;
}

OperationFlags ShiftRightFlags(Word y, unsigned count, bool isSigned) {
    OperationFlags flags;
    // The low `count` bits are the ones shifted out; count 0 makes the mask 0, which gives empty
    // flags. For y = 5 and count = 1, bit 0 is dropped, so Carry is set with exact 5 / 2^1 = 2.5.
    const Word dropped = y & ((Word{1} << count) - 1);
    if (dropped == 0) {
        return flags;
    }
    flags.Carry = true;
    ExactResult exact = isSigned ? ExactOf(AsSigned(y)) : ExactOf(std::uint64_t{y});
    exact.FractionBits = static_cast<int>(count);
    (isSigned ? flags.SignedExact : flags.UnsignedExact) = exact;
    return flags;
}

OperationFlags NegateFlags(Word x) {
    OperationFlags flags;
    // Only -2^31 leaves the range, since its negation 2^31 is above SignedMax.
    SetSigned(flags, -AsSigned(x));
    return flags;
}

const OperationFlags& LastOperationFlags() {
    return lastFlags;
}

void RecordOperationFlags(const OperationFlags& flags) {
    lastFlags = flags;
    // The count grows even when the flags equal the last ones, so a view can tell a repeat
    // operation from a refresh.
    ++recordedOperations;
}

unsigned RecordedOperations() {
    return recordedOperations;
}

void ClearOperationFlags() {
    // The count is left as it is, so a clear does not look like a new operation.
    lastFlags = OperationFlags{};
}
