// Random words against a reference computed in 64-bit integers: every operation in both
// signedness modes, and every append operation against exact arithmetic.
#include "CalcState.h"
#include "DigitEntry.h"
#include "RecordingViewHook.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace {

// Compares the engine with arithmetic done in 64-bit integers and reduced modulo 2^32 by Wrap.
// Each binary, unary and register operation runs on random register contents in both Signed modes.
// Each Append function is checked to accept a digit exactly when the exact result fits. WordSource
// draws the words from a fixed-seed generator, biased toward small values and the base limits, so
// a failure repeats from run to run. Every iteration writes CalcState directly, calls the
// operation and asserts on the registers, and for binary operations also on the entry flags and
// the view calls.
constexpr int Iterations = 100'000;
// 2^32 is the count of distinct Words; signed readings span -WordCount/2 to WordCount/2 - 1.
constexpr std::int64_t WordCount = std::int64_t{1} << 32;

using Registers = std::array<Word, 4>;

// Reduces an exact result modulo 2^32, the way the registers wrap.
Word Wrap(std::int64_t exact) {
    // C++ % keeps the dividend's sign, so the added WordCount and second % move negatives into
    // range: -1 becomes 4294967295.
    return static_cast<Word>(((exact % WordCount) + WordCount) % WordCount);
}

std::int64_t SignedValue(Word w) {
    // Two's-complement reading: 0xFFFFFFFF gives -1 and 0x80000000 gives -2147483648.
    return w >= 0x80000000u ? std::int64_t{w} - WordCount : std::int64_t{w};
}

std::int64_t Reading(Word w, bool isSigned) {
    return isSigned ? SignedValue(w) : std::int64_t{w};
}

// Uniform words rarely meet the limits, so a share of them is drawn near the edges.
class WordSource {
public:
    Word Next() {
        // Five equally likely shapes: small values, values within four of a limit, uniform words
        // shifted right, the negatives of those, and fully uniform words.
        switch (Pick(5)) {
        case 0:
            return static_cast<Word>(Pick(300));
        case 1: {
            constexpr std::array<std::int64_t, 8> edges = {0,          0x7FFFFFFF, 0x80000000,
                                                           0xFFFFFFFF, 429496729,  214748364,
                                                           0x20000000, 0x10000000};
            const std::int64_t edge = edges[static_cast<std::size_t>(Pick(edges.size()))];
            // Pick(9) - 4 spans -4 to +4 around the edge, and Wrap turns 0 - 4 into 0xFFFFFFFC
            // rather than a negative.
            return Wrap(edge + static_cast<std::int64_t>(Pick(9)) - 4);
        }
        case 2:
            // A random shift of 0 to 31 spreads magnitudes over every bit length instead of
            // clustering near 2^32.
            return uniform(engine) >> Pick(32);
        case 3:
            return Wrap(-static_cast<std::int64_t>(uniform(engine) >> Pick(32)));
        default:
            return uniform(engine);
        }
    }

    // Returns a digit in 0 to base-1, the range every append function accepts.
    int Digit(int base) { return static_cast<int>(Pick(static_cast<std::uint64_t>(base))); }

    bool Coin() { return Pick(2) == 1; }

private:
    std::uint64_t Pick(std::uint64_t count) {
        // The distribution is rebuilt on each call over the shared engine; count must be at least
        // 1, because the upper bound is count - 1.
        return std::uniform_int_distribution<std::uint64_t>(0, count - 1)(engine);
    }

    // A fixed seed makes every run draw the same sequence, so a failing iteration can be
    // reproduced.
    std::mt19937_64 engine{20240611};
    std::uniform_int_distribution<Word> uniform;
};

class EnginePropertyTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCalcState(); }
    // A failed assertion leaves a test early; no hook of a finished test may stay registered.
    void TearDown() override {
        RegisterViewHook(nullptr);
        ResetCalcState();
    }

    WordSource words;
};

// ---------------------------------------------------------------------------------------
// Binary operations.

struct BinaryReference {
    const char* name;
    void (*op)();
    // The exact result of Y op X, or nothing when the operation refuses the operands.
    std::optional<std::int64_t> (*exact)(Word y, Word x, bool isSigned);
};

// Only the low five bits of x count, so 33 shifts by 1. Worked case: value -5 with count 1
// truncates to -2; -4 is above -5, so the floor -3 is returned, as an arithmetic shift gives.
// Unsigned readings are never negative, so the shift is logical there.
std::optional<std::int64_t> ExactShiftRight(Word y, Word x, bool isSigned) {
    const std::int64_t value = Reading(y, isSigned);
    const std::int64_t count = x & 0x1F;
    // Floor division by a power of two is the arithmetic shift, without relying on >>.
    const std::int64_t divisor = std::int64_t{1} << count;
    const std::int64_t quotient = value / divisor;
    return quotient * divisor > value ? quotient - 1 : quotient;
}

const std::array<BinaryReference, 10> BinaryReferences = {{
    {"Add", OpAdd,
     [](Word y, Word x, bool s) -> std::optional<std::int64_t> {
         return Reading(y, s) + Reading(x, s);
     }},
    {"Subtract", OpSubtract,
     [](Word y, Word x, bool s) -> std::optional<std::int64_t> {
         return Reading(y, s) - Reading(x, s);
     }},
    {"Multiply", OpMultiply,
     [](Word y, Word x, bool) -> std::optional<std::int64_t> {
         // Both readings of a word agree modulo 2^32, and the product of two signed
         // readings always fits in 64 bits.
         return SignedValue(y) * SignedValue(x);
     }},
    {"Divide", OpDivide,
     [](Word y, Word x, bool s) -> std::optional<std::int64_t> {
         if (x == 0) {
             return std::nullopt;
         }
         // C++ division truncates toward zero. In 64 bits, -2147483648 / -1 gives 2147483648
         // without overflow, and Wrap maps it to 0x80000000.
         return Reading(y, s) / Reading(x, s);
     }},
    {"Modulo", OpModulo,
     [](Word y, Word x, bool s) -> std::optional<std::int64_t> {
         if (x == 0) {
             return std::nullopt;
         }
         // The remainder takes the sign of Y, as C++ % does on the 64-bit readings.
         return Reading(y, s) % Reading(x, s);
     }},
    {"And", OpAnd, [](Word y, Word x, bool) -> std::optional<std::int64_t> { return y & x; }},
    {"Or", OpOr, [](Word y, Word x, bool) -> std::optional<std::int64_t> { return y | x; }},
    {"Xor", OpXor, [](Word y, Word x, bool) -> std::optional<std::int64_t> { return y ^ x; }},
    {"ShiftLeftN", OpShiftLeftN,
     [](Word y, Word x, bool)
         -> std::optional<
             std::int64_t> { return std::int64_t{y} * (std::int64_t{1} << (x & 0x1F)); }},
    {"ShiftRightN", OpShiftRightN, ExactShiftRight},
}};

TEST_F(EnginePropertyTest, BinaryOperationsMatchTheReference) {
    RecordingViewHook hook;
    RegisterViewHook(&hook);
    for (const BinaryReference& reference : BinaryReferences) {
        for (const bool isSigned : {false, true}) {
            CalcState.Signed = isSigned;
            for (int i = 0; i < Iterations; ++i) {
                // Every 50th iteration forces X to 0, so Divide and Modulo regularly take the
                // refusal path.
                const Registers before{i % 50 == 0 ? 0 : words.Next(), words.Next(), words.Next(),
                                       words.Next()};
                CalcState.Reg = before;
                // Flags start clear, so a successful operation is seen to set both and a refusal
                // to leave them clear.
                CalcState.NeedPush = false;
                CalcState.NeedClear = false;
                hook.calls.clear();

                reference.op();

                const Word x = before[RegX];
                const Word y = before[RegY];
                const std::optional<std::int64_t> exact = reference.exact(y, x, isSigned);
                // Success drops the stack: the result goes to X, Z moves into Y, T into Z, and T
                // keeps its value. A refusal must leave every register as it was.
                const Registers expected =
                    exact ? Registers{Wrap(*exact), before[RegZ], before[RegT], before[RegT]}
                          : before;
                ASSERT_EQ(CalcState.Reg, expected)
                    << reference.name << (isSigned ? " signed" : " unsigned") << " y=0x" << std::hex
                    << y << " x=0x" << x;
                ASSERT_EQ(CalcState.NeedPush, exact.has_value());
                ASSERT_EQ(CalcState.NeedClear, exact.has_value());
                // Success repaints through two view calls and a refusal through one.
                ASSERT_EQ(hook.calls.size(), exact ? 2u : 1u);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Unary operations on X and the register operations on Y, Z, T.

struct UnaryReference {
    const char* name;
    void (*op)();
    std::int64_t (*exact)(Word x, bool isSigned);
};

const std::array<UnaryReference, 4> UnaryReferences = {{
    {"NotX", OpNotX, [](Word x, bool s) { return -1 - Reading(x, s); }},
    {"ShiftLeftX", OpShiftLeftX, [](Word x, bool s) { return Reading(x, s) * 2; }},
    {"ShiftRightX", OpShiftRightX, [](Word x, bool s) { return *ExactShiftRight(x, 1, s); }},
    {"ChangeSign", OpChangeSign, [](Word x, bool s) { return -Reading(x, s); }},
}};

TEST_F(EnginePropertyTest, UnaryOperationsMatchTheReference) {
    for (const UnaryReference& reference : UnaryReferences) {
        for (const bool isSigned : {false, true}) {
            CalcState.Signed = isSigned;
            for (int i = 0; i < Iterations; ++i) {
                const Registers before{words.Next(), words.Next(), words.Next(), words.Next()};
                // Only X may change; Y, Z and T are expected back exactly as drawn.
                CalcState.Reg = before;

                reference.op();

                const Registers expected{Wrap(reference.exact(before[RegX], isSigned)),
                                         before[RegY], before[RegZ], before[RegT]};
                ASSERT_EQ(CalcState.Reg, expected)
                    << reference.name << (isSigned ? " signed" : " unsigned") << " x=0x" << std::hex
                    << before[RegX];
            }
        }
    }
}

struct RegisterReference {
    const char* name;
    void (*op)(int);
    std::int64_t (*exact)(Word r, bool isSigned);
};

const std::array<RegisterReference, 3> RegisterReferences = {{
    {"NotRegister", OpNotRegister, [](Word r, bool s) { return -1 - Reading(r, s); }},
    {"ShiftLeftRegister", OpShiftLeftRegister, [](Word r, bool s) { return Reading(r, s) * 2; }},
    {"ShiftRightRegister", OpShiftRightRegister,
     [](Word r, bool s) { return *ExactShiftRight(r, 1, s); }},
}};

TEST_F(EnginePropertyTest, RegisterOperationsMatchTheReference) {
    for (const RegisterReference& reference : RegisterReferences) {
        for (const bool isSigned : {false, true}) {
            CalcState.Signed = isSigned;
            for (int i = 0; i < Iterations; ++i) {
                const Registers before{words.Next(), words.Next(), words.Next(), words.Next()};
                // Takes indices 1, 2 and 3 in turn, so each operation is tried on each register
                // after X while the rest must stay unchanged.
                const int index = 1 + i % 3;
                CalcState.Reg = before;

                reference.op(index);

                Registers expected = before;
                expected[static_cast<std::size_t>(index)] =
                    Wrap(reference.exact(before[static_cast<std::size_t>(index)], isSigned));
                ASSERT_EQ(CalcState.Reg, expected) << reference.name << "(" << index << ")"
                                                   << (isSigned ? " signed" : " unsigned");
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Append operations: accepted exactly when the exact result fits, and then equal to it.

struct AppendReference {
    const char* name;
    bool (*append)(Word&, int);
    int base;
    std::int64_t (*exact)(Word v, int d);
    // Judges the exact 64-bit result rather than the wrapped one, so an overflow cannot pass as a
    // small value.
    bool (*fits)(std::int64_t exact);
};

bool FitsUnsigned(std::int64_t exact) {
    return exact >= 0 && exact < WordCount;
}

bool FitsSigned(std::int64_t exact) {
    // The signed range is -2147483648 to 2147483647.
    return exact >= -(WordCount / 2) && exact < WordCount / 2;
}

const std::array<AppendReference, 5> AppendReferences = {{
    {"Bin", AppendBinDigit, 2, [](Word v, int d) { return std::int64_t{v} * 2 + d; }, FitsUnsigned},
    {"Oct", AppendOctDigit, 8, [](Word v, int d) { return std::int64_t{v} * 8 + d; }, FitsUnsigned},
    {"DecUnsigned", AppendDecDigitUnsigned, 10,
     [](Word v, int d) { return std::int64_t{v} * 10 + d; }, FitsUnsigned},
    {"DecSigned", AppendDecDigitSigned, 10,
     [](Word v, int d) {
         const std::int64_t value = SignedValue(v);
         // A negative prefix grows downward: -12 with 3 gives -123, not -117.
         return value < 0 ? value * 10 - d : value * 10 + d;
     },
     FitsSigned},
    {"Hex", AppendHexDigit, 16, [](Word v, int d) { return std::int64_t{v} * 16 + d; },
     FitsUnsigned},
}};

TEST_F(EnginePropertyTest, AppendOperationsMatchExactArithmetic) {
    for (const AppendReference& reference : AppendReferences) {
        for (int i = 0; i < Iterations; ++i) {
            const Word before = words.Next();
            const int digit = words.Digit(reference.base);
            const std::int64_t exact = reference.exact(before, digit);
            const bool fits = reference.fits(exact);

            Word v = before;
            ASSERT_EQ(reference.append(v, digit), fits)
                << reference.name << " v=0x" << std::hex << before << " d=" << std::dec << digit;
            // On acceptance, Wrap turns a negative signed result into its Word encoding.
            ASSERT_EQ(v, fits ? Wrap(exact) : before);
        }
    }
}

TEST_F(EnginePropertyTest, IpAppendMatchesExactArithmetic) {
    for (int i = 0; i < Iterations; ++i) {
        const Word before = words.Next();
        const int digit = words.Coin() ? IpDot : words.Digit(10);
        // The low byte is the octet being typed. A digit replaces it with octet*10+digit, which
        // must stay within 255, while IpDot multiplies the whole word by 256, which must stay
        // below 2^32. For example, 0x0A000019 with 6 would make the octet 256 and is refused.
        const std::int64_t octet = before & 0xFF;
        const std::int64_t upper = before - octet;

        const std::int64_t exact =
            digit == IpDot ? std::int64_t{before} * 256 : upper + octet * 10 + digit;
        const bool fits = digit == IpDot ? exact < WordCount : octet * 10 + digit <= 255;

        Word v = before;
        ASSERT_EQ(AppendIpDigit(v, digit), fits)
            << "v=0x" << std::hex << before << " d=" << std::dec << digit;
        ASSERT_EQ(v, fits ? static_cast<Word>(exact) : before);
    }
}

// Typing digits one at a time ends at the same value as the exact number, or refuses
// exactly the digit that would make it too large.
TEST_F(EnginePropertyTest, TypedDigitsBuildTheExactNumber) {
    for (int i = 0; i < Iterations / 10; ++i) {
        // Picks one of the four bases for the whole run of 40 digits.
        const int base = std::array{2, 8, 10, 16}[static_cast<std::size_t>(words.Digit(4))];
        // Each run types from a fresh state, so the first digit starts a new number in X.
        ResetCalcState();
        std::int64_t exact = 0;
        for (int digitCount = 0; digitCount < 40; ++digitCount) {
            const int digit = words.Digit(base);
            // next is the value the digit would produce; the limit checked is 2^32 in every base,
            // decimal included.
            const std::int64_t next = exact * base + digit;
            switch (base) {
            case 2:
                EnterBinDigit(digit);
                break;
            case 8:
                EnterOctDigit(digit);
                break;
            case 10:
                EnterDecDigit(digit);
                break;
            default:
                EnterHexDigit(digit);
                break;
            }
            // A refused digit leaves exact as it was, and the run goes on. Leading zeros keep
            // exact at 0 and never count toward the limit.
            if (next < WordCount) {
                exact = next;
            }
            ASSERT_EQ(CalcState.X(), static_cast<Word>(exact)) << "base " << base;
        }
    }
}

} // namespace
