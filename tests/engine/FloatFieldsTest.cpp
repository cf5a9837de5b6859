// A word read as a single: class and fields; and a typed float turned into the word.
#include "FloatFields.h"

#include <gtest/gtest.h>

namespace {

// Tests both directions between a Word and an IEEE single. FloatFieldsOf splits a word into its
// text, class, sign, raw and unbiased exponent, fraction and NaN payload. FloatClassNote and
// FloatFieldsText describe those fields, and ReadFloatEntry parses typed text into bits or a
// refusal message. ClassCases serves both directions, because the last test feeds each case's
// shown text back through ReadFloatEntry and expects the same word.
struct ClassCase {
    Word bits;
    const char* text;
    FloatClass floatClass;
    bool negative;
    Word rawExponent;
    // Unbiased exponent: raw - 127 for normals, -126 for zeros and subnormals, and 128 for
    // infinities and NaNs, as the cases give.
    int exponent;
    Word fraction;
    // The fraction without the quiet bit 0x400000, so 0x40002A carries payload 0x2A; 0 outside
    // NaNs.
    Word payload;
    const char* note;
};

// Covers every class, with the smallest and largest normal and subnormal magnitudes and both signs
// of zero and infinity.
const ClassCase ClassCases[] = {
    {0x3FC00000u, "1.5", FloatClass::Normal, false, 127, 0, 0x400000u, 0, ""},
    {0xC0A8012Du, "-5.2501435", FloatClass::Normal, true, 129, 2, 0x28012Du, 0, ""},
    {0x00800000u, "1.1754944e-38", FloatClass::Normal, false, 1, -126, 0, 0, ""},
    {0x7F7FFFFFu, "3.4028235e+38", FloatClass::Normal, false, 254, 127, 0x7FFFFFu, 0, ""},
    {0x00000000u, "0", FloatClass::Zero, false, 0, -126, 0, 0, ""},
    {0x80000000u, "-0", FloatClass::Zero, true, 0, -126, 0, 0, ""},
    {0x00000001u, "1e-45", FloatClass::Subnormal, false, 0, -126, 1, 0, "subnormal"},
    {0x807FFFFFu, "-1.1754942e-38", FloatClass::Subnormal, true, 0, -126, 0x7FFFFFu, 0,
     "subnormal"},
    {0x7F800000u, "inf", FloatClass::Infinity, false, 255, 128, 0, 0, "infinity"},
    {0xFF800000u, "-inf", FloatClass::Infinity, true, 255, 128, 0, 0, "infinity"},
    {0x7FC00000u, "nan", FloatClass::QuietNan, false, 255, 128, 0x400000u, 0, "quiet NaN"},
    {0xFFC0002Au, "-nan(0x40002A)", FloatClass::QuietNan, true, 255, 128, 0x40002Au, 0x2Au,
     "quiet NaN, payload 0x2A"},
    // The quiet bit clear: signalling, and then the payload cannot be 0.
    {0x7F800001u, "nan(0x1)", FloatClass::SignallingNan, false, 255, 128, 1, 1,
     "signalling NaN, payload 0x1"},
    {0x7FBFFFFFu, "nan(0x3FFFFF)", FloatClass::SignallingNan, false, 255, 128, 0x3FFFFFu, 0x3FFFFFu,
     "signalling NaN, payload 0x3FFFFF"},
};

TEST(FloatFieldsTest, EachClassWithItsFields) {
    for (const ClassCase& c : ClassCases) {
        SCOPED_TRACE(c.text);
        // Besides each field, the assertions check that sign, raw exponent and fraction rebuild
        // the original word.
        const FloatFields fields = FloatFieldsOf(c.bits);
        EXPECT_EQ(fields.Text, c.text);
        EXPECT_EQ(fields.Class, c.floatClass);
        EXPECT_EQ(fields.Negative, c.negative);
        EXPECT_EQ(fields.RawExponent, c.rawExponent);
        EXPECT_EQ(fields.Exponent, c.exponent);
        EXPECT_EQ(fields.Fraction, c.fraction);
        EXPECT_EQ(fields.Payload, c.payload);
        EXPECT_EQ(FloatClassNote(fields), c.note);
        // The fields put back together are the word.
        EXPECT_EQ((Word{fields.Negative} << 31) | (fields.RawExponent << 23) | fields.Fraction,
                  c.bits);
    }
}

// The power of two is printed for normal, zero and subnormal exponents but not for raw 255. The
// fraction always prints as six hex digits.
TEST(FloatFieldsTest, FieldsTextGivesThePowerOnlyWhereThereIsOne) {
    EXPECT_EQ(FloatFieldsText(FloatFieldsOf(0x3FC00000u)),
              "sign 0, exponent 127 (2^0), fraction 0x400000");
    EXPECT_EQ(FloatFieldsText(FloatFieldsOf(0x80000001u)),
              "sign 1, exponent 0 (2^-126), fraction 0x000001");
    EXPECT_EQ(FloatFieldsText(FloatFieldsOf(0x7F800001u)),
              "sign 0, exponent 255, fraction 0x000001");
}

struct EntryCase {
    const char* text;
    bool accepted;
    Word bits;       // when accepted
    const char* why; // when refused
};

TEST(FloatFieldsTest, TypedFloatsSetTheBitsOrAreRefusedWithANote) {
    // Values below about half the smallest subnormal round to 0 and are refused, so the boundary
    // lies between 7e-46 and 7.1e-46, yet text that is exactly zero is accepted. One trailing f or
    // F and surrounding spaces are allowed; a second suffix letter, a hex word or a comma are not.
    // Blank text gets the "No float" note, and other unreadable text gets "Not a float".
    const EntryCase cases[] = {
        {"1.5", true, 0x3FC00000u, ""},
        {"-0", true, 0x80000000u, ""},
        {"inf", true, 0x7F800000u, ""},
        {"-Infinity", true, 0xFF800000u, ""},
        {"nan", true, 0x7FC00000u, ""},
        {"nan(0x1)", true, 0x7F800001u, ""},
        {"1e-45", true, 0x00000001u, ""},
        {"3.4e38", true, 0x7F7FC99Eu, ""},
        {"  +1.5f ", true, 0x3FC00000u, ""}, // as typed, and as C writes it
        {"-.5F", true, 0xBF000000u, ""},
        {"42", true, 0x42280000u, ""},
        {"0.1", true, 0x3DCCCCCDu, ""},     // rounded to the nearest single
        {"7.1e-46", true, 0x00000001u, ""}, // rounds up to the smallest subnormal
        {"0e-99", true, 0x00000000u, ""},   // zero written small is still zero
        {"3.4028235e38", true, 0x7F7FFFFFu, ""},
        {"3.5e38", false, 0, "Too large for a float"},
        {"-1e39", false, 0, "Too large for a float"},
        {"1e-46", false, 0, "Too small for a float: it would read as 0"},
        {"7e-46", false, 0, "Too small for a float: it would read as 0"},
        {"", false, 0, "No float: type a number such as 1.5, inf or nan"},
        {"   ", false, 0, "No float: type a number such as 1.5, inf or nan"},
        {"abc", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
        {"0x3FC00000", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
        {"1,5", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
        {"1.5ff", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
        {"inff", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
        {"+-1", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
        {"f", false, 0, "Not a float: type a number such as 1.5, inf or nan"},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.text);
        const FloatEntry entry = ReadFloatEntry(c.text);
        EXPECT_EQ(entry.Accepted, c.accepted);
        // Bits are compared only for accepted entries, and Refusal must then be empty.
        if (c.accepted) {
            EXPECT_EQ(entry.Bits, c.bits);
            EXPECT_EQ(entry.Refusal, "");
        } else {
            EXPECT_EQ(entry.Refusal, c.why);
        }
    }
}

TEST(FloatFieldsTest, EveryShownTextEntersAsItsWord) {
    for (const ClassCase& c : ClassCases) {
        // Round trip: every text FloatFieldsOf produces, including -0, NaN payloads and signalling
        // NaNs, must parse back to the same bits, so the display and entry formats have to stay in
        // step.
        const FloatEntry entry = ReadFloatEntry(FloatFieldsOf(c.bits).Text);
        EXPECT_TRUE(entry.Accepted) << c.text;
        EXPECT_EQ(entry.Bits, c.bits) << c.text;
    }
}

} // namespace
