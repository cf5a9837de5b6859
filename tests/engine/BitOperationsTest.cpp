// The bit operations against the standard library's <bit> and against a byte swap and a
// bit reversal written here bit by bit, on a sampled million words and the edge values;
// then the same operations on the stack: the drop, the entry flags a digit finds after
// them (beside the shifts they stand next to) and the refusal of a mask too wide.
#include "BitOperations.h"
#include "CalcState.h"
#include "CaseName.h"
#include "DigitEntry.h"
#include "RecordingViewHook.h"
#include "StepRecord.h"
#include "WordParts.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace {

using Registers = std::array<Word, 4>;

// Reference reversal written independently of ReverseBits. Bit i moves to bit 31 - i one at a
// time, so 1 becomes 0x80000000 and 0 stays 0. The loop takes the word as 32 bits wide.
Word ReverseBitByBit(Word v) {
    Word out = 0;
    for (int i = 0; i < 32; ++i) {
        if ((v >> i) & 1u) {
            // Word{1} keeps the shift in Word's type instead of int, and 31 - i runs from 31 down
            // to 0, so every shift count stays below the width.
            out |= Word{1} << (31 - i);
        }
    }
    return out;
}

// Reference byte swap. The word is split into four bytes and put back in reverse order, e.g.
// 0x11223344 gives b0 = 0x44, b1 = 0x33, b2 = 0x22, b3 = 0x11 and so 0x44332211.
Word SwapByteByByte(Word v) {
    const Word b0 = v & 0xFFu;
    const Word b1 = (v >> 8) & 0xFFu;
    const Word b2 = (v >> 16) & 0xFFu;
    // Only b3 needs no mask, since a 32-bit word shifted right by 24 already holds nothing but its
    // top byte.
    const Word b3 = v >> 24;
    return (b0 << 24) | (b1 << 16) | (b2 << 8) | b3;
}

// Every word of the sample: the edge values, every single bit and its complement, and a
// million words from a fixed 64-bit linear congruential sequence (its high half).
std::vector<Word> SampledWords() {
    // Zero, one, the top bit and all ones are the ends of the word. 0x7FFFFFFF and 0x80000000 sit
    // on either side of the sign boundary, 0x80000001 has both end bits set so a rotation must
    // wrap, and 0x11223344 has four distinct bytes so a swapped order shows.
    std::vector<Word> words = {0,           1,           0x80000000u, 0xFFFFFFFFu,
                               0x7FFFFFFFu, 0x80000001u, 0x11223344u};
    // Each of the 32 positions is tried alone and as the only clear bit, which catches a mistake
    // at a single position that random words could miss.
    for (int i = 0; i < 32; ++i) {
        words.push_back(Word{1} << i);
        words.push_back(~(Word{1} << i));
    }
    // A fixed seed makes the million words the same on every run, so a failure reproduces with the
    // same word.
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    for (int i = 0; i < 1'000'000; ++i) {
        // The unsigned 64-bit arithmetic wraps modulo 2^64. Only the high half is kept, because
        // the low bits of a power-of-two-modulus generator repeat with short periods.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        words.push_back(static_cast<Word>(state >> 32));
    }
    return words;
}

// The function-local static builds the vector once, on the first call, and every test shares it.
const std::vector<Word>& Sample() {
    static const std::vector<Word> words = SampledWords();
    return words;
}

// Counts at, across and far beyond the width. Each must act as the count mod 32, e.g. 33 as 1, 64
// as 0 and 0xFFFFFFFF as 31.
constexpr std::array<Word, 10> RotationCounts = {0,  1,  5,  31,          32,
                                                 33, 63, 64, 0x80000000u, 0xFFFFFFFFu};

} // namespace

// The sample holds 7 edge values, 64 single-bit words and complements, and 1,000,000 generated
// words, so 1,000,071 in all.
TEST(BitOperationsReference, SampleHoldsAMillionWordsAndTheEdges) {
    EXPECT_GE(Sample().size(), 1'000'000u);
}

TEST(BitOperationsReference, RotationsAreTheStandardLibrarysModThirtyTwo) {
    for (const Word v : Sample()) {
        // The top five bits give a count from 0 to 31 that changes from word to word, so across
        // the sample every count is exercised without a second random source.
        const Word k = v >> 27; // a count that varies with the word, 0 to 31
        // std::rotl takes its count as int, hence the cast. ASSERT stops at the first mismatch
        // rather than reporting up to a million failures.
        ASSERT_EQ(RotateLeft(v, k), std::rotl(v, static_cast<int>(k))) << v;
        ASSERT_EQ(RotateRight(v, k), std::rotr(v, static_cast<int>(k))) << v;
        ASSERT_EQ(RotateLeft(v, 1), std::rotl(v, 1)) << v;
        ASSERT_EQ(RotateRight(v, 1), std::rotr(v, 1)) << v;
    }
    for (const Word v : {Word{0}, Word{1}, 0x80000000u, 0xFFFFFFFFu, 0x12345678u}) {
        for (const Word count : RotationCounts) {
            // The count is reduced mod 32 before the cast, so the expected value does not depend
            // on how a large unsigned count converts to int; 0x80000000 gives 0.
            const int mod = static_cast<int>(count % 32u);
            EXPECT_EQ(RotateLeft(v, count), std::rotl(v, mod)) << v << " by " << count;
            EXPECT_EQ(RotateRight(v, count), std::rotr(v, mod)) << v << " by " << count;
            // Rotating right by the same count undoes a left rotation for any count, including the
            // huge ones.
            EXPECT_EQ(RotateRight(RotateLeft(v, count), count), v);
        }
    }
}

TEST(BitOperationsReference, CountsAreTheStandardLibrarys) {
    for (const Word v : Sample()) {
        // CountBits returns every count at once, and each field is checked against its <bit>
        // counterpart.
        const BitCounts counts = CountBits(v);
        // CountOnes returns a Word, so std::popcount's int result is cast to Word for the
        // comparison.
        ASSERT_EQ(CountOnes(v), static_cast<Word>(std::popcount(v))) << v;
        ASSERT_EQ(counts.Ones, std::popcount(v)) << v;
        ASSERT_EQ(counts.LeadingZeros, std::countl_zero(v)) << v;
        ASSERT_EQ(counts.TrailingZeros, std::countr_zero(v)) << v;
        ASSERT_EQ(counts.PowerOfTwo, std::has_single_bit(v)) << v;
        // Odd parity means an odd number of ones, e.g. 0x7 with three.
        ASSERT_EQ(counts.OddParity, std::popcount(v) % 2 == 1) << v;
    }
}

TEST(BitOperationsReference, ReversalsAreTheBitByBitOnes) {
    for (const Word v : Sample()) {
        ASSERT_EQ(ReverseBits(v), ReverseBitByBit(v)) << v;
        ASSERT_EQ(SwapBytes(v), SwapByteByByte(v)) << v;
    }
}

// Zero is the case the loops cannot single out: it has 32 leading and 32 trailing zeros, is not a
// power of two and has even parity.
TEST(BitOperationsReference, EdgeValues) {
    EXPECT_EQ(CountOnes(0), 0u);
    EXPECT_EQ(CountOnes(0xFFFFFFFFu), 32u);
    const BitCounts zero = CountBits(0);
    EXPECT_EQ(zero.LeadingZeros, 32);
    EXPECT_EQ(zero.TrailingZeros, 32);
    EXPECT_FALSE(zero.PowerOfTwo);
    EXPECT_FALSE(zero.OddParity);
    EXPECT_TRUE(CountBits(0x80000000u).PowerOfTwo);
    EXPECT_TRUE(CountBits(1).PowerOfTwo);
    EXPECT_EQ(ReverseBits(1), 0x80000000u);
    EXPECT_EQ(ReverseBits(0x80000000u), 1u);
    EXPECT_EQ(SwapBytes(0x11223344u), 0x44332211u);
    // The top bit wraps round to bit 0 while bit 0 moves up to bit 1, so the result is 0b11 = 3.
    EXPECT_EQ(RotateLeft(0x80000001u, 1), 3u);
    // Bits 0 and 1 wrap round to bits 30 and 31, giving 0xC0000000.
    EXPECT_EQ(RotateRight(3u, 2), 0xC0000000u);
}

TEST(BitOperationsReference, MasksAtEveryWidth) {
    // n runs through 32 inclusive, because the whole-word mask is the width a plain 1 << 32 cannot
    // produce. n = 0 must give an empty mask.
    for (Word n = 0; n <= 32; ++n) {
        const Word right = MaskRight(n);
        const Word left = MaskLeft(n);
        EXPECT_EQ(std::popcount(right), static_cast<int>(n)) << n;
        EXPECT_EQ(std::popcount(left), static_cast<int>(n)) << n;
        // A right mask fills upward from bit 0, so it has no trailing zeros unless it is empty,
        // and then countr_zero gives 32.
        EXPECT_EQ(std::countr_zero(right), n == 0 ? 32 : 0) << n;
        EXPECT_EQ(std::countl_zero(left), n == 0 ? 32 : 0) << n;
        // A left mask is the right mask of the same width mirrored, e.g. 0x000000FF gives
        // 0xFF000000.
        EXPECT_EQ(ReverseBits(right), left) << n;
    }
    EXPECT_EQ(MaskRight(8), 0x000000FFu);
    EXPECT_EQ(MaskLeft(8), 0xFF000000u);
}

// ---------------------------------------------------------------------------------------
// On the stack.

TEST_F(EngineTest, RotationsOfYByXDropTheStackAsTheShiftsByXDo) {
    using Operation = void (*)();
    // Each pair is an operation and its result for the word 0x80000001 rotated by 33, which acts
    // as 1: left gives 3 and right gives 0xC0000000.
    for (const auto& [op, expected] : {std::pair<Operation, Word>{OpRotateLeftN, 0x00000003u},
                                       std::pair<Operation, Word>{OpRotateRightN, 0xC0000000u}}) {
        // The expectation below shows the drop: the result replaces the two words it used, 7 moves
        // down one place, and 9 ends up in both of the last two registers.
        Given(33, 0x80000001u, 7, 9); // 33 rotates by 1
        op();
        EXPECT_EQ(CalcState.Reg, (Registers{expected, 7, 9, 9}));
        // Both flags set is the state after a binary result, so the next digit lifts the stack and
        // starts a new number.
        EXPECT_TRUE(CalcState.NeedPush);
        EXPECT_TRUE(CalcState.NeedClear);
        // The view hears of the result only through the calls SetXCalls builds for it, with
        // nothing for the dropped registers.
        EXPECT_EQ(hook.calls, SetXCalls(expected));
    }
}

// name is read by CaseName to name each instance. op works on X alone, and expected is the X it
// must leave.
struct UnaryBitCase {
    const char* name;
    void (*op)();
    Word x;
    Word expected;
};

class UnaryBitOperationTest : public EngineTest,
                              public ::testing::WithParamInterface<UnaryBitCase> {};

TEST_P(UnaryBitOperationTest, ChangesXAloneThroughSetX) {
    const UnaryBitCase& c = GetParam();
    // Even with the word read as signed, results must not change, e.g. CountOnes of 0xFFFFFFFF
    // stays 32 rather than being taken as -1.
    CalcState.Signed = true; // no reading of the word changes what these do
    // The other registers 1, 2 and 3 must come out unchanged, since a unary operation neither
    // lifts nor drops the stack.
    Given(c.x, 1, 2, 3);
    c.op();
    EXPECT_EQ(CalcState.Reg, (Registers{c.expected, 1, 2, 3}));
    EXPECT_EQ(hook.calls, SetXCalls(c.expected));
}

// The masks are tried at widths 0 and 32 as well as in between. RotateRight of 3 moves bit 0 to
// the top, giving 0x80000001.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnaryBitOperationTest,
    ::testing::Values(UnaryBitCase{"RotateLeft", OpRotateLeftX, 0x80000001u, 3},
                      UnaryBitCase{"RotateRight", OpRotateRightX, 3, 0x80000001u},
                      UnaryBitCase{"CountOnes", OpCountOnes, 0xC0000000u, 2},
                      UnaryBitCase{"CountAllOnes", OpCountOnes, 0xFFFFFFFFu, 32},
                      UnaryBitCase{"ReverseBits", OpReverseBits, 0x00000001u, 0x80000000u},
                      UnaryBitCase{"SwapBytes", OpSwapBytes, 0x11223344u, 0x44332211u},
                      UnaryBitCase{"MaskRightNone", OpMaskRight, 0, 0},
                      UnaryBitCase{"MaskRight", OpMaskRight, 12, 0x00000FFFu},
                      UnaryBitCase{"MaskRightWhole", OpMaskRight, 32, 0xFFFFFFFFu},
                      UnaryBitCase{"MaskLeft", OpMaskLeft, 4, 0xF0000000u},
                      UnaryBitCase{"MaskLeftWhole", OpMaskLeft, 32, 0xFFFFFFFFu}),
    CaseName());

// The widths lie just past the limit and far past it. A refused mask must leave the registers, the
// flags and the recorded steps as they were, and show only the error box.
TEST_F(EngineTest, AMaskWiderThanTheWordIsRefusedAndChangesNothing) {
    for (const auto op : {OpMaskRight, OpMaskLeft}) {
        for (const Word width : {33u, 0x80000000u, 0xFFFFFFFFu}) {
            // The flags are given as push set and clear unset, an uncommon pair, so any write to
            // either flag shows.
            Given(width, 7, 8, 9, true, false);
            // The step count is taken before the operation, so any step the refusal might record
            // would show as a difference.
            const unsigned recorded = RecordedSteps();
            op();
            EXPECT_EQ(CalcState.Reg, (Registers{width, 7, 8, 9}));
            EXPECT_TRUE(CalcState.NeedPush);
            EXPECT_FALSE(CalcState.NeedClear);
            EXPECT_EQ(RecordedSteps(), recorded); // no step: no line on the tape
            EXPECT_EQ(hook.calls, (std::vector<ViewCall>{ViewCall::ErrorBox(
                                      "A mask is 0 to 32 bits wide!", "Tarnwick Error")}));
        }
    }
}

// What the next digit does after each operation, from each state of the entry flags: the
// design's shifts by one and by X first, and the bit operations beside them.
struct EntryRuleCase {
    // name becomes the instance name. The two Before flags are set by Given, and the two After
    // flags are what the operation must leave.
    const char* name;
    void (*op)();
    bool pushBefore;
    bool clearBefore;
    bool pushAfter;
    bool clearAfter;
};

class BitEntryRuleTest : public EngineTest, public ::testing::WithParamInterface<EntryRuleCase> {};

// X = 6 is a valid mask width and a small shift or rotation count, and Y = 3 is the word that the
// by-X operations act on, so every op in the table succeeds.
TEST_P(BitEntryRuleTest, LeavesTheFlagsOfItsKind) {
    const EntryRuleCase& c = GetParam();
    Given(6, 3, 0, 0, c.pushBefore, c.clearBefore);
    c.op();
    EXPECT_EQ(CalcState.NeedPush, c.pushAfter);
    EXPECT_EQ(CalcState.NeedClear, c.clearAfter);
}

// After a result (both flags set) a unary operation leaves the lift pending; after ENTER
// (clear only) the next digit extends the new X; while typing (neither) nothing changes.
// A binary operation sets both, whatever came before.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitEntryRuleTest,
    ::testing::Values(
        EntryRuleCase{"DesignShiftLeftAfterResult", OpShiftLeftX, true, true, true, true},
        EntryRuleCase{"DesignShiftLeftAfterEnter", OpShiftLeftX, false, true, false, false},
        EntryRuleCase{"DesignShiftLeftWhileTyping", OpShiftLeftX, false, false, false, false},
        EntryRuleCase{"DesignShiftRightAfterResult", OpShiftRightX, true, true, true, true},
        EntryRuleCase{"DesignShiftRightAfterEnter", OpShiftRightX, false, true, false, false},
        EntryRuleCase{"DesignShiftRightWhileTyping", OpShiftRightX, false, false, false, false},
        EntryRuleCase{"DesignShiftLeftByXAfterEnter", OpShiftLeftN, false, true, true, true},
        EntryRuleCase{"DesignShiftLeftByXAfterResult", OpShiftLeftN, true, true, true, true},
        EntryRuleCase{"DesignShiftRightByXAfterEnter", OpShiftRightN, false, true, true, true},
        EntryRuleCase{"DesignShiftRightByXAfterResult", OpShiftRightN, true, true, true, true},
        // The bit operations beside them.
        EntryRuleCase{"RotateLeftAfterResult", OpRotateLeftX, true, true, true, true},
        EntryRuleCase{"RotateLeftAfterEnter", OpRotateLeftX, false, true, false, false},
        EntryRuleCase{"RotateLeftWhileTyping", OpRotateLeftX, false, false, false, false},
        EntryRuleCase{"RotateRightAfterResult", OpRotateRightX, true, true, true, true},
        EntryRuleCase{"RotateRightAfterEnter", OpRotateRightX, false, true, false, false},
        EntryRuleCase{"RotateRightWhileTyping", OpRotateRightX, false, false, false, false},
        EntryRuleCase{"CountOnesAfterResult", OpCountOnes, true, true, true, true},
        EntryRuleCase{"CountOnesAfterEnter", OpCountOnes, false, true, false, false},
        EntryRuleCase{"CountOnesWhileTyping", OpCountOnes, false, false, false, false},
        EntryRuleCase{"ReverseAfterResult", OpReverseBits, true, true, true, true},
        EntryRuleCase{"ReverseAfterEnter", OpReverseBits, false, true, false, false},
        EntryRuleCase{"ReverseWhileTyping", OpReverseBits, false, false, false, false},
        EntryRuleCase{"SwapBytesAfterResult", OpSwapBytes, true, true, true, true},
        EntryRuleCase{"SwapBytesAfterEnter", OpSwapBytes, false, true, false, false},
        EntryRuleCase{"SwapBytesWhileTyping", OpSwapBytes, false, false, false, false},
        EntryRuleCase{"MaskRightAfterResult", OpMaskRight, true, true, true, true},
        EntryRuleCase{"MaskRightAfterEnter", OpMaskRight, false, true, false, false},
        EntryRuleCase{"MaskRightWhileTyping", OpMaskRight, false, false, false, false},
        EntryRuleCase{"MaskLeftAfterResult", OpMaskLeft, true, true, true, true},
        EntryRuleCase{"MaskLeftAfterEnter", OpMaskLeft, false, true, false, false},
        EntryRuleCase{"MaskLeftWhileTyping", OpMaskLeft, false, false, false, false},
        EntryRuleCase{"RotateLeftByXAfterEnter", OpRotateLeftN, false, true, true, true},
        EntryRuleCase{"RotateLeftByXAfterResult", OpRotateLeftN, true, true, true, true},
        EntryRuleCase{"RotateRightByXAfterEnter", OpRotateRightN, false, true, true, true},
        EntryRuleCase{"RotateRightByXAfterResult", OpRotateRightN, true, true, true, true}),
    CaseName());

// 0x0F | 0xF0 is 0xFF, and it has 8 ones. The count keeps both flags set, so the digit lifts 8
// into the next register and starts a fresh X of 5.
TEST_F(EngineTest, ACountAfterAResultIsLiftedByTheNextDigit) {
    Given(0x0F, 0xF0);
    OpOr();        // 0xFF
    OpCountOnes(); // 8, the lift still pending
    EnterHexDigit(5);
    EXPECT_EQ(CalcState.Reg, (Registers{5, 8, 0, 0}));
}

// Enter copies 8 upward. Rotating 0x8 left by 1 gives 0x10, and the rule table leaves both flags
// clear after Enter, so digit 1 is appended: 0x10 * 16 + 1 = 0x101.
TEST_F(EngineTest, ARotationAfterEnterIsExtendedByTheNextDigit) {
    Given(0x8, 5);
    OpEnter();
    OpRotateLeftX(); // 0x10
    EnterHexDigit(1);
    EXPECT_EQ(CalcState.Reg, (Registers{0x101, 0x8, 5, 0}));
}

// A step keeps the operands as they were before the operation. The rotation of X records
// 0x80000001, not its result 3, and the rotation by X records the word 4 in Y and the count 3 in
// X.
TEST_F(EngineTest, EachBitOperationRecordsItsStep) {
    Given(0x80000001u, 4);
    OpRotateLeftX();
    EXPECT_EQ(LastStep().Op, StepOp::RotateLeft);
    EXPECT_EQ(LastStep().X, 0x80000001u);
    OpRotateRightN();
    EXPECT_EQ(LastStep().Op, StepOp::RotateRightN);
    EXPECT_EQ(LastStep().Y, 4u);
    EXPECT_EQ(LastStep().X, 3u);
}
