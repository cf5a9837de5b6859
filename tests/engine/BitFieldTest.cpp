// Bit fields: extract and deposit at every width and place, and their labels and typed
// bounds in each of the eight bit numberings.
#include "BitField.h"
#include "FieldNumbering.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

namespace {

// Every valid field: all 528 of widths 1 to 32 at every place.
std::vector<BitField> AllFields() {
    std::vector<BitField> fields;
    // low runs only up to high, so every field has a width of 1 or more and no bit above 31.
    for (int high = 0; high < 32; ++high) {
        for (int low = 0; low <= high; ++low) {
            fields.push_back({high, low});
        }
    }
    return fields;
}

const Word Samples[] = {0x00000000u, 0xFFFFFFFFu, 0xC0A8012Du, 0x80000001u, 0x5A5A5A5Au};

// The field bit by bit, for comparison.
Word SlowExtract(Word value, BitField field) {
    // Builds the field from its top bit down: each step shifts the result left and appends the
    // next bit, so 0xC0A8012D with bits 15 to 8 gives 0x01.
    Word out = 0;
    for (int bit = field.High; bit >= field.Low; --bit) {
        out = (out << 1) | ((value >> bit) & 1u);
    }
    return out;
}

TEST(BitFieldTest, EveryFieldExtractsAndDepositsItsOwnBitsOnly) {
    for (const BitField field : AllFields()) {
        SCOPED_TRACE(std::to_string(field.High) + ".." + std::to_string(field.Low));
        ASSERT_TRUE(IsValidField(field));
        const int width = FieldWidth(field);
        const Word mask = FieldMask(field);
        // The mask has exactly width set bits, and all-ones extracted and shifted back by Low
        // equals the mask, so the mask lies at the field's place.
        EXPECT_EQ(std::popcount(mask), width);
        EXPECT_EQ(SlowExtract(0xFFFFFFFFu, field) << field.Low, mask);
        for (const Word value : Samples) {
            const Word extracted = ExtractField(value, field);
            EXPECT_EQ(extracted, SlowExtract(value, field));
            // Read signed, the top bit of the field is its sign.
            const auto signedValue = static_cast<std::int64_t>(ExtractFieldSigned(value, field));
            const std::int64_t top = std::int64_t{1} << (width - 1);
            EXPECT_EQ(signedValue, (extracted & top) != 0 ? std::int64_t{extracted} - 2 * top
                                                          : std::int64_t{extracted});
            for (const Word bits : Samples) {
                const Word deposited = DepositField(value, field, bits);
                // Depositing leaves every bit outside the mask as it was and stores only the low
                // width bits of bits: 0x5A5A5A5A put into a 4-bit field stores 0xA.
                EXPECT_EQ(deposited & ~mask, value & ~mask);
                EXPECT_EQ(ExtractField(deposited, field), bits & (mask >> field.Low));
            }
        }
    }
}

TEST(BitFieldTest, FieldsOutsideTheWordAreNotValid) {
    // Bit 32 lies outside the word, a negative low bit is refused, and so is a low bit above the
    // high one.
    EXPECT_FALSE(IsValidField({32, 0}));
    EXPECT_FALSE(IsValidField({3, -1}));
    EXPECT_FALSE(IsValidField({7, 8}));
    EXPECT_TRUE(IsValidField({31, 0}));
    EXPECT_EQ(FieldMask({31, 0}), 0xFFFFFFFFu);
    EXPECT_EQ(FieldMask({11, 8}), 0x00000F00u);
    EXPECT_EQ(BitField{}, (BitField{7, 0})); // the field until one is chosen
}

TEST(BitFieldTest, TypedValuesMustFitTheField) {
    for (int width = 1; width <= 32; ++width) {
        SCOPED_TRACE(width);
        const BitField field{31, 32 - width}; // at the top, where a shift would lose bits
        // Width 32 is set apart so that no shift by the full width is done.
        const Word largest = width == 32 ? 0xFFFFFFFFu : (Word{1} << width) - 1;
        // The most negative value of the width, as a Word: for width 4, largest is 15 and ~(15 >>
        // 1) is ~7, which is -8.
        const Word mostNegative = ~(largest >> 1);
        EXPECT_TRUE(DepositFieldValue(0, field, largest, false).Accepted);
        EXPECT_EQ(DepositFieldValue(0, field, largest, false).Result, FieldMask(field));
        // Signed, a field takes values from mostNegative up to largest, so a 4-bit field takes -8
        // to 15. Unsigned, it takes 0 to largest, and mostNegative, read unsigned as a very large
        // number, is refused.
        EXPECT_TRUE(DepositFieldValue(0, field, mostNegative, true).Accepted);
        if (width < 32) {
            EXPECT_FALSE(DepositFieldValue(0, field, largest + 1, false).Accepted);
            EXPECT_FALSE(DepositFieldValue(0, field, largest + 1, true).Accepted);
            EXPECT_FALSE(DepositFieldValue(0, field, mostNegative, false).Accepted);
            EXPECT_FALSE(DepositFieldValue(0, field, mostNegative - 1, true).Accepted);
        }
    }
    const FieldDeposit deposit = DepositFieldValue(0xC0A8012Du, {15, 8}, 0x7Fu, false);
    EXPECT_TRUE(deposit.Accepted);
    // The 8 bits 15 to 8 of 0xC0A8012D are replaced by 0x7F, and the other bits are kept.
    EXPECT_EQ(deposit.Result, 0xC0A87F2Du);
    // -8 in four bits is 1000, placed at bits 11 to 8 of an all-ones word.
    EXPECT_EQ(DepositFieldValue(0xFFFFFFFFu, {11, 8}, static_cast<Word>(-8), true).Result,
              0xFFFFF8FFu);
    // The refusal names the width and the range the call would accept; a one-bit field says "bit"
    // rather than "bits".
    EXPECT_EQ(DepositFieldValue(0, {11, 8}, 16, false).Refusal, "Too wide for 4 bits: 0 to 15");
    EXPECT_EQ(DepositFieldValue(0, {11, 8}, static_cast<Word>(-9), true).Refusal,
              "Too wide for 4 bits: -8 to 15");
    EXPECT_EQ(DepositFieldValue(0, {5, 5}, 2, false).Refusal, "Too wide for 1 bit: 0 to 1");
}

// A numbering index, a field in the 31-to-0 bit order, and the label and spoken label it gets in
// that numbering.
struct LabelCase {
    int scheme;
    BitField field;
    const char* label;
    const char* spoken;
};

TEST(BitFieldTest, LabelsFollowTheBitCellsOfEachNumbering) {
    // In numbering 1, bit b is labelled 31 - b, so 11 to 8 is 20:23; numbering 3 splits that 20
    // into half 1 bit 4, and numberings 6 and 7 add 32, giving 43:40 and 52:55. A field inside one
    // group names the group once, a field across groups names it at each end, and a one-bit field
    // has a single number.
    const LabelCase cases[] = {
        {0, {11, 8}, "[11:8]", "11 to 8"},
        {1, {11, 8}, "[20:23]", "20 to 23"},
        {2, {11, 8}, "[0.11:0.8]", "half 0 bits 11 to 8"},
        {3, {11, 8}, "[1.4:1.7]", "half 1 bits 4 to 7"},
        {4, {11, 8}, "[1.3:1.0]", "byte 1 bits 3 to 0"},
        {5, {11, 8}, "[2.4:2.7]", "byte 2 bits 4 to 7"},
        {6, {11, 8}, "[43:40]", "43 to 40"},
        {7, {11, 8}, "[52:55]", "52 to 55"},
        {0, {31, 0}, "[31:0]", "31 to 0"},
        {1, {31, 0}, "[0:31]", "0 to 31"},
        {6, {31, 0}, "[63:32]", "63 to 32"},
        {7, {31, 0}, "[32:63]", "32 to 63"},
        {2, {31, 0}, "[1.15:0.0]", "half 1 bit 15 to half 0 bit 0"},
        {3, {31, 0}, "[0.0:1.15]", "half 0 bit 0 to half 1 bit 15"},
        {4, {11, 3}, "[1.3:0.3]", "byte 1 bit 3 to byte 0 bit 3"},
        {5, {31, 24}, "[0.0:0.7]", "byte 0 bits 0 to 7"},
        {0, {5, 5}, "[5]", "bit 5"},
        {1, {5, 5}, "[26]", "bit 26"},
        {4, {31, 31}, "[3.7]", "byte 3 bit 7"},
        {9, {11, 8}, "[11:8]", "11 to 8"}, // an unknown numbering reads as "31 - 0"
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FieldLabel(c.scheme, c.field), c.label);
        EXPECT_EQ(FieldSpokenLabel(c.scheme, c.field), c.spoken);
    }
}

TEST(BitFieldTest, EveryLabelReadsBackInItsNumbering) {
    // All 528 fields in all eight numberings: each label FieldLabel writes must read back through
    // ReadFieldText to the same field.
    for (int scheme = 0; scheme < 8; ++scheme) {
        for (const BitField field : AllFields()) {
            const std::string label = FieldLabel(scheme, field);
            const FieldReading reading = ReadFieldText(scheme, label);
            ASSERT_TRUE(reading.Accepted) << scheme << " " << label << ": " << reading.Refusal;
            ASSERT_EQ(reading.Field, field) << scheme << " " << label;
        }
    }
}

// field is checked only when refusal is empty.
struct TypedCase {
    int scheme;
    const char* text;
    BitField field; // when accepted
    const char* refusal;
};

TEST(BitFieldTest, TypedBoundsAreReadInTheCurrentNumbering) {
    // Bounds may be joined by ":", ".." or "-", with spaces or brackets, in either order, and a
    // single number is a one-bit field. In the grouped numberings a bound without a group takes
    // the other bound's group, or group 0 when neither has one, so in numbering 4 "1.3:0" is byte
    // 1 bits 3 to 0, that is 11 to 8. A bit outside the numbering is refused with the numbering's
    // range, echoed as typed even when too large for any bit.
    const TypedCase cases[] = {
        {0, "11:8", {11, 8}, ""},
        {0, "8..11", {11, 8}, ""},
        {0, " 11 - 8 ", {11, 8}, ""},
        {0, "[ 11 : 8 ]", {11, 8}, ""},
        {0, "5", {5, 5}, ""},
        {0, "31:0", {31, 0}, ""},
        {1, "20:23", {11, 8}, ""},
        {1, "23..20", {11, 8}, ""},
        {6, "43:40", {11, 8}, ""},
        {7, "63", {0, 0}, ""},
        {4, "3:0", {3, 0}, ""},       // no group: group 0
        {4, "1.3:0", {11, 8}, ""},    // one group for both
        {4, "1.3..0.4", {11, 4}, ""}, // ".." after a group
        {5, "3:0", {31, 28}, ""},     // group 0 is the leftmost byte here
        {3, "1.4:7", {11, 8}, ""},
        {2, "1.15:0.0", {31, 0}, ""},
        {0, "", {}, "No field: type its bits as 11:8"},
        {1, " ", {}, "No field: type its bits as 20:23"},
        {0, "11:", {}, "Not a field: type its bits as 11:8"},
        {0, "11:8:4", {}, "Not a field: type its bits as 11:8"},
        {0, "[11:8", {}, "Not a field: type its bits as 11:8"},
        {0, "11;8", {}, "Not a field: type its bits as 11:8"},
        {0, "-1:8", {}, "Not a field: type its bits as 11:8"},
        {0, "x", {}, "Not a field: type its bits as 11:8"},
        {4, "1.", {}, "Not a field: type its bits as 1.3:1.0"},
        {0, "1.3:0", {}, "Not a field: the numbering 31 - 0 has no groups; type its bits as 11:8"},
        {0, "32:0", {}, "No bit 32 in the numbering 31 - 0"},
        {0, "99999999999:0", {}, "No bit 99999999999 in the numbering 31 - 0"},
        {6, "11:8", {}, "No bit 11 in the numbering 63 - 32"},
        {7, "31", {}, "No bit 31 in the numbering 32 - 63"},
        {2, "16:0", {}, "No bit 16 in the numbering 15 - 0"},
        {4, "4.0", {}, "No bit 4.0 in the numbering 7 - 0"},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.scheme) + " \"" + c.text + "\"");
        const FieldReading reading = ReadFieldText(c.scheme, c.text);
        // A case is expected to be accepted exactly when its expected refusal is empty.
        EXPECT_EQ(reading.Accepted, c.refusal[0] == '\0');
        EXPECT_EQ(reading.Refusal, c.refusal);
        if (reading.Accepted) {
            EXPECT_EQ(reading.Field, c.field);
        }
    }
}

} // namespace
