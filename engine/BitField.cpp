#include "BitField.h"

#include "AsciiText.h"
#include "Formatting.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::array<const char*, 8> NumberingNames{"31 - 0", "0 - 31", "15 - 0",  "0 - 15",
                                                    "7 - 0",  "0 - 7",  "63 - 32", "32 - 63"};

int ValidNumbering(int scheme) {
    return scheme >= 0 && scheme <= 7 ? scheme : 0;
}

// Schemes 3 and 5 count from the left, 2 and 4 from the right.
bool CountsFromTheLeft(int scheme) {
    return scheme == 3 || scheme == 5;
}

std::string BoundText(BitLabel label) {
    std::string out;
    if (label.Group >= 0) {
        out = std::to_string(label.Group) + ".";
    }
    return out + std::to_string(label.Number);
}

std::string BareLabel(int scheme, BitField field) {
    const std::string left = BoundText(LabelOfBit(scheme, field.High));
    if (field.High == field.Low) {
        return left;
    }
    return left + ":" + BoundText(LabelOfBit(scheme, field.Low));
}

// The position the numbering labels so, if any.
std::optional<int> PositionOf(int scheme, BitLabel label) {
    for (int position = 0; position < 32; ++position) {
        const BitLabel candidate = LabelOfBit(scheme, position);
        if (candidate.Group == label.Group && candidate.Number == label.Number) {
            return position;
        }
    }
    return std::nullopt;
}

// A bound as typed: its number, its group when one was given, and its text.
struct TypedBound {
    int Number = 0;
    std::optional<int> Group;
    std::string_view Text;
};

class FieldTextReader {
public:
    explicit FieldTextReader(std::string_view text) : text_(text) {}

    void SkipBlanks() { text_ = TrimStart(text_, IsControlOrSpace); }

    bool Take(std::string_view token) {
        if (!text_.starts_with(token)) {
            return false;
        }
        text_.remove_prefix(token.size());
        return true;
    }

    bool AtEnd() const { return text_.empty(); }

    // Digits, and ".digits" after them for a group; a number too long to be any bit
    // stays above every label.
    std::optional<TypedBound> Bound() {
        const std::string_view start = text_;
        const std::optional<int> first = Number();
        if (!first) {
            return std::nullopt;
        }
        TypedBound bound;
        bound.Number = *first;
        if (text_.size() >= 2 && text_[0] == '.' && IsDigit(text_[1])) {
            text_.remove_prefix(1);
            bound.Group = bound.Number;
            bound.Number = *Number();
        }
        bound.Text = start.substr(0, start.size() - text_.size());
        return bound;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::optional<int> Number() {
        if (text_.empty() || !IsDigit(text_.front())) {
            return std::nullopt;
        }
        int value = 0;
        while (!text_.empty() && IsDigit(text_.front())) {
            value = std::min(value * 10 + (text_.front() - '0'), 1000);
            text_.remove_prefix(1);
        }
        return value;
    }

    std::string_view text_;
};

FieldReading Refused(std::string note) {
    FieldReading reading;
    reading.Refusal = std::move(note);
    return reading;
}

} // namespace

bool IsValidField(BitField field) {
    return field.Low >= 0 && field.Low <= field.High && field.High <= 31;
}

int FieldWidth(BitField field) {
    return field.High - field.Low + 1;
}

Word FieldMask(BitField field) {
    const Word lowBits = 0xFFFFFFFFu >> (32 - FieldWidth(field));
    return lowBits << field.Low;
}

Word ExtractField(Word value, BitField field) {
    return (value & FieldMask(field)) >> field.Low;
}

std::int32_t ExtractFieldSigned(Word value, BitField field) {
    // Up to the top, then back down with the sign copied.
    const auto up = static_cast<unsigned>(31 - field.High);
    const auto topAligned = static_cast<std::int32_t>(value << up);
    return topAligned >> (up + static_cast<unsigned>(field.Low));
}

Word DepositField(Word target, BitField field, Word bits) {
    const Word mask = FieldMask(field);
    return (target & ~mask) | ((bits << field.Low) & mask);
}

FieldDeposit DepositFieldValue(Word target, BitField field, Word value, bool isSigned) {
    FieldDeposit deposit;
    const int width = FieldWidth(field);
    const Word largest = FieldMask(field) >> field.Low;
    // The most negative number of the width, as a word: 0xFFFFFFF8 for 4 bits.
    const Word mostNegative = ~(largest >> 1);
    const bool fits = value <= largest || (isSigned && value >= mostNegative);
    if (!fits) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about a literal
        // joined to a temporary string in an optimised build.
        std::string refusal = "Too wide for ";
        refusal += std::to_string(width);
        refusal += width == 1 ? " bit: " : " bits: ";
        if (isSigned && width < 32) {
            refusal += '-';
            refusal += std::to_string(Word{0} - mostNegative);
            refusal += " to ";
        } else {
            refusal += "0 to ";
        }
        refusal += std::to_string(largest);
        deposit.Refusal = std::move(refusal);
        return deposit;
    }
    deposit.Accepted = true;
    deposit.Result = DepositField(target, field, value);
    return deposit;
}

int NumberingGroupBits(int scheme) {
    switch (ValidNumbering(scheme)) {
    case 2:
    case 3:
        return 16;
    case 4:
    case 5:
        return 8;
    default:
        return 0;
    }
}

BitLabel LabelOfBit(int scheme, int position) {
    scheme = ValidNumbering(scheme);
    BitLabel label;
    label.Number = BitNumber(scheme, 32 - position); // the cells run from bit 31 to bit 0
    const int groupBits = NumberingGroupBits(scheme);
    if (groupBits != 0) {
        label.Group = (CountsFromTheLeft(scheme) ? 31 - position : position) / groupBits;
    }
    return label;
}

std::string FieldLabel(int scheme, BitField field) {
    std::string label = "[";
    label += BareLabel(scheme, field);
    label += ']';
    return label;
}

std::string FieldSpokenLabel(int scheme, BitField field) {
    const BitLabel high = LabelOfBit(scheme, field.High);
    const BitLabel low = LabelOfBit(scheme, field.Low);
    const std::string group = NumberingGroupBits(scheme) == 16 ? "half " : "byte ";
    if (high.Group < 0) {
        if (field.High == field.Low) {
            return "bit " + std::to_string(high.Number);
        }
        return std::to_string(high.Number) + " to " + std::to_string(low.Number);
    }
    const std::string highGroup = group + std::to_string(high.Group);
    if (field.High == field.Low) {
        return highGroup + " bit " + std::to_string(high.Number);
    }
    if (high.Group == low.Group) {
        return highGroup + " bits " + std::to_string(high.Number) + " to " +
               std::to_string(low.Number);
    }
    return highGroup + " bit " + std::to_string(high.Number) + " to " + group +
           std::to_string(low.Group) + " bit " + std::to_string(low.Number);
}

FieldReading ReadFieldText(int scheme, std::string_view text) {
    scheme = ValidNumbering(scheme);
    const std::string example = BareLabel(scheme, BitField{11, 8});
    FieldTextReader reader(text);
    reader.SkipBlanks();
    if (reader.AtEnd()) {
        return Refused("No field: type its bits as " + example);
    }
    const bool bracketed = reader.Take("[");
    reader.SkipBlanks();
    std::optional<TypedBound> first = reader.Bound();
    std::optional<TypedBound> second;
    reader.SkipBlanks();
    if (first && (reader.Take(":") || reader.Take("..") || reader.Take("-"))) {
        reader.SkipBlanks();
        second = reader.Bound();
        if (!second) {
            first.reset();
        }
        reader.SkipBlanks();
    }
    if (bracketed && !reader.Take("]")) {
        first.reset();
    }
    reader.SkipBlanks();
    if (!first || !reader.AtEnd()) {
        return Refused("Not a field: type its bits as " + example);
    }
    if (!second) {
        second = first;
    }

    const bool grouped = NumberingGroupBits(scheme) != 0;
    if (!grouped && (first->Group || second->Group)) {
        return Refused("Not a field: the numbering " +
                       std::string(NumberingNames[static_cast<std::size_t>(scheme)]) +
                       " has no groups; type its bits as " + example);
    }
    if (grouped) {
        const int shared = first->Group.value_or(second->Group.value_or(0));
        first->Group = first->Group.value_or(shared);
        second->Group = second->Group.value_or(shared);
    }
    int positions[2] = {0, 0};
    const TypedBound* bounds[2] = {&*first, &*second};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::optional<int> position =
            PositionOf(scheme, {bounds[i]->Group.value_or(-1), bounds[i]->Number});
        if (!position) {
            return Refused("No bit " + std::string(bounds[i]->Text) + " in the numbering " +
                           NumberingNames[static_cast<std::size_t>(scheme)]);
        }
        positions[i] = *position;
    }
    FieldReading reading;
    reading.Accepted = true;
    reading.Field = {std::max(positions[0], positions[1]), std::min(positions[0], positions[1])};
    return reading;
}
