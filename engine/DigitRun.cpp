/*
 * Reads a whole-number text strictly into a number, one character at a time. DigitValue gives a
 * character's value in base 16, IsDigitOf limits it to the base in use, and ReadDigitRun walks the
 * text once. Each non-digit may stand only as a joiner between two digits or as a group separator
 * in its place, and the first fault ends the scan.
 */
#include "DigitRun.h"

int DigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

namespace {

bool IsDigitOf(int base, char c) {
    const int value = DigitValue(c);
    return value >= 0 && value < base;
}

bool IsJoiner(char c) {
    return c == '_' || c == '\'';
}

} // namespace

DigitRun ReadDigitRun(std::string_view text, int base, std::string_view groupSeparator) {
    DigitRun run;
    if (text.empty()) {
        run.Fault = DigitRunFault::NoDigits;
        return run;
    }
    bool grouped = false;
    std::size_t digitsInGroup = 0; // digits since the last group separator
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigitOf(base, c)) {
            // Below Saturated (2^40) the value times 16 plus 15 stays under 2^45, so the multiply
            // cannot wrap; once saturated it is left alone, and the clamp below pulls back any
            // step that crossed it.
            if (run.Value < DigitRun::Saturated) {
                run.Value =
                    run.Value * static_cast<unsigned>(base) + static_cast<unsigned>(DigitValue(c));
            }
            if (run.Value > DigitRun::Saturated) {
                run.Value = DigitRun::Saturated;
            }
            ++digitsInGroup;
            ++i;
            continue;
        }
        // Only the character before is checked here; after a group separator that is the
        // separator's last character, so two separators in a row, or a joiner just after one,
        // fail.
        const bool betweenDigits = i > 0 && IsDigitOf(base, text[i - 1]);
        if (IsJoiner(c)) {
            if (!betweenDigits || i + 1 == text.size() || !IsDigitOf(base, text[i + 1])) {
                run.Fault = DigitRunFault::MisplacedGrouping;
                return run;
            }
            ++i;
            continue;
        }
        if (!groupSeparator.empty() && text.substr(i).starts_with(groupSeparator)) {
            // Groups as FormatDecGrouped makes them: one to three digits, then threes.
            const bool firstGroupFits = grouped || (digitsInGroup >= 1 && digitsInGroup <= 3);
            const bool laterGroupFits = !grouped || digitsInGroup == 3;
            // With ",": "12,345,678" passes (2, then 3 and 3); "1234,567" fails on a first group
            // of four, and "12,34,567" on a later group of two.
            if (!betweenDigits || !firstGroupFits || !laterGroupFits) {
                run.Fault = DigitRunFault::MisplacedGrouping;
                return run;
            }
            grouped = true;
            digitsInGroup = 0;
            i += groupSeparator.size();
            continue;
        }
        run.Fault = DigitRunFault::NotADigit;
        run.Offender = i;
        return run;
    }
    if (grouped && digitsInGroup != 3) {
        run.Fault = DigitRunFault::MisplacedGrouping;
    }
    return run;
}
