// The field bounds typed into the inspector on any text, in every bit numbering: bounds it
// takes lie within 31..0 and print back (as the bit cells label the field) to the same
// field; a text it refuses says why.
// Input layout: byte 0 = the numbering (0 to 7 as the window's, 8 and above an unknown
// code, which reads as the first); the rest is the text.
#include "BitField.h"
#include "FieldNumbering.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int scheme = data[0] % 10;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const FieldReading reading = ReadFieldText(scheme, text);
    if (!reading.Accepted) {
        Require(!reading.Refusal.empty());
        return 0;
    }
    const BitField field = reading.Field;
    Require(IsValidField(field) && field.Low >= 0 && field.High <= 31);
    Require(FieldWidth(field) == field.High - field.Low + 1);
    const FieldReading back = ReadFieldText(scheme, FieldLabel(scheme, field));
    Require(back.Accepted && back.Field == field);
    Require(!FieldSpokenLabel(scheme, field).empty());
    return 0;
}
