// The texts of the window's reading strip for one word: the word as a float, its bytes,
// a field of its bits and what the last operation did beyond the word. What the strip
// shows and says is made here, so that it is the same on every screen and testable alone.
#pragma once

#include "BitField.h"
#include "OperationFlags.h"
#include "Word.h"

#include <string>

struct WordReadings {
    std::string FloatValue;   // "1.5", "-inf", "nan(0x1)": what reads back as the same bits
    std::string FloatDetails; // "normal; sign 0, exponent 127 (2^0), fraction 0x400000"
    std::string Swapped;      // "0x2D01A8C0": the bytes in the opposite order
    std::string Parts;        // "halves 49320 301, bytes 192 168 1 45"
    std::string Field;        // "[15:8]", in the bit numbering
    std::string FieldValue;   // "0x1": the field shifted down
    std::string FieldDetails; // "8 bits, 1, mask 0x0000FF00"
    std::string Flags;        // "carry", "overflow", "carry, overflow" or "none"
    std::string FlagsExact;   // "exact 2147483648" when the word does not hold the result
    std::string Ones;         // "2 ones"
    std::string BitsDetails;  // "zeros: 0 leading, 0 trailing; parity even; no power of two"
};

// isSigned: the halves, bytes, the field's decimal and the exact result in the signed
// reading; scheme: the bit numbering the field is labelled in.
WordReadings ReadingsOf(Word value, bool isSigned, int scheme, BitField field,
                        const OperationFlags& flags);

// What a screen reader hears when a field is chosen: "Field 11 to 8, 4 bits, hex A".
std::string SpokenFieldChoice(Word value, int scheme, BitField field);

// What an operation did beyond its word, said after the result: "carry", "overflow",
// "carry, overflow"; empty when it did neither.
std::string SpokenFlags(const OperationFlags& flags);
