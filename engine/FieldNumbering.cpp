/*
 * Maps the 32 bit positions to the labels of eight numbering schemes and back, writes a field as a
 * bracketed or spoken label, and reads a typed field. LabelOfBit is the one mapping, and
 * PositionOf inverts it by scanning every position. ReadFieldText tokenizes with FieldTextReader,
 * fills in missing groups, maps each bound back through PositionOf and returns the field high end
 * first. Every refusal carries an example written in the same scheme.
 */
#include "FieldNumbering.h"

#include "AsciiText.h"
#include "Formatting.h"
#include "Phrases.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Indexed by scheme only after ValidNumbering, so the index is 0 to 7; the names appear in refusal
// notes.
constexpr std::array<const char*, 8> NumberingNames{"31 - 0", "0 - 31", "15 - 0",  "0 - 15",
                                                    "7 - 0",  "0 - 7",  "63 - 32", "32 - 63"};

// An unknown scheme reads as 0, "31 - 0".
int ValidNumbering(int scheme) {
    return scheme >= 0 && scheme <= 7 ? scheme : 0;
}

// Schemes 3 and 5 count from the left, 2 and 4 from the right.
bool CountsFromTheLeft(int scheme) {
    return scheme == 3 || scheme == 5;
}

// A bound's text: "1.3" for group 1, number 3, or just the number when the numbering has no
// groups.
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
    // Scans all 32 positions through LabelOfBit and returns the first whose label matches; a group
    // of -1 matches only in a numbering without groups.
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
        // Keeping the view from before reading lets Text span exactly what this bound consumed,
        // its group included.
        const std::string_view start = text_;
        const std::optional<int> first = Number();
        if (!first) {
            return std::nullopt;
        }
        TypedBound bound;
        bound.Number = *first;
        // The dot counts as a group mark only when a digit follows, so the ".." separator in
        // "8..11" is left for ReadFieldText; the same check ensures the second Number() finds a
        // digit.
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
            // The cap keeps int from overflowing on a long run of digits; 1000 matches no label,
            // so such a bound is refused with its typed text.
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
        // Right-counting schemes group by position, left-counting ones by 31 - position: position
        // 11 is in byte 1 in "7 - 0" (11 / 8) and in byte 2 in "0 - 7" (20 / 8).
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
    const std::string highNumber = std::to_string(high.Number);
    const std::string lowNumber = std::to_string(low.Number);
    if (high.Group < 0) {
        if (field.High == field.Low) {
            return Filled(Phrase("FieldNumbering", "bit %1"), {highNumber});
        }
        return Filled(Phrase("FieldNumbering", "%1 to %2"), {highNumber, lowNumber});
    }
    // Groups are not 0 here, so they are halves (16 bits) or bytes (8).
    const bool halves = NumberingGroupBits(scheme) == 16;
    const std::string highGroup = std::to_string(high.Group);
    const std::string lowGroup = std::to_string(low.Group);
    if (field.High == field.Low) {
        return Filled(halves ? Phrase("FieldNumbering", "half %1 bit %2")
                             : Phrase("FieldNumbering", "byte %1 bit %2"),
                      {highGroup, highNumber});
    }
    if (high.Group == low.Group) {
        return Filled(halves ? Phrase("FieldNumbering", "half %1 bits %2 to %3")
                             : Phrase("FieldNumbering", "byte %1 bits %2 to %3"),
                      {highGroup, highNumber, lowNumber});
    }
    return Filled(halves ? Phrase("FieldNumbering", "half %1 bit %2 to half %3 bit %4")
                         : Phrase("FieldNumbering", "byte %1 bit %2 to byte %3 bit %4"),
                  {highGroup, highNumber, lowGroup, lowNumber});
}

FieldReading ReadFieldText(int scheme, std::string_view text) {
    scheme = ValidNumbering(scheme);
    // Refusals show bits 11..8 in the current scheme's own notation, such as "11:8" or "1.3:1.0".
    const std::string example = BareLabel(scheme, BitField{11, 8});
    FieldTextReader reader(text);
    reader.SkipBlanks();
    if (reader.AtEnd()) {
        return Refused(
            Filled(Phrase("FieldNumbering", "No field: type its bits as %1"), {example}));
    }
    const bool bracketed = reader.Take("[");
    reader.SkipBlanks();
    std::optional<TypedBound> first = reader.Bound();
    std::optional<TypedBound> second;
    reader.SkipBlanks();
    // A separator is looked for only after a first bound; a separator with no second bound, or an
    // open bracket with no closing one, clears first so the whole text is refused below.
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
    // Anything left after the field, such as "11:8x", also refuses.
    if (!first || !reader.AtEnd()) {
        return Refused(
            Filled(Phrase("FieldNumbering", "Not a field: type its bits as %1"), {example}));
    }
    // One bound names a single bit as both ends.
    if (!second) {
        second = first;
    }

    const bool grouped = NumberingGroupBits(scheme) != 0;
    if (!grouped && (first->Group || second->Group)) {
        return Refused(
            Filled(Phrase("FieldNumbering",
                          "Not a field: the numbering %1 has no groups; type its bits as %2"),
                   {NumberingNames[static_cast<std::size_t>(scheme)], example}));
    }
    if (grouped) {
        // A missing group comes from the other bound, else 0: "3:1.0" in "7 - 0" puts 3 in group
        // 1, and "3:0" puts both bounds in group 0.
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
            return Refused(
                Filled(Phrase("FieldNumbering", "No bit %1 in the numbering %2"),
                       {bounds[i]->Text, NumberingNames[static_cast<std::size_t>(scheme)]}));
        }
        positions[i] = *position;
    }
    FieldReading reading;
    reading.Accepted = true;
    // Bounds may come in either order; the higher position becomes High.
    reading.Field = {std::max(positions[0], positions[1]), std::min(positions[0], positions[1])};
    return reading;
}
