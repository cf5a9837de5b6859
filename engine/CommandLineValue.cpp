/*
 * Reads a command-line value in two steps: DetectNotation finds the base and signedness from the
 * value or the switch, and gives no reading when it finds none. Decimal text then goes to
 * ParseDecimal in the signedness in force, and other bases go to ParseInBase.
 */
#include "CommandLineValue.h"

#include "Parsing.h"

std::optional<CommandLineValue>
ReadCommandLineValue(std::string_view valueText, std::string_view switchText, bool currentSigned) {
    const std::optional<Notation> notation = DetectNotation(valueText, switchText, currentSigned);
    if (!notation) {
        return std::nullopt;
    }
    CommandLineValue reading;
    reading.Base = notation->Base;
    reading.Signed = notation->Sign == Signedness::Unchanged ? currentSigned
                                                             : notation->Sign == Signedness::Signed;
    reading.Value = notation->Base == BaseDec ? ParseDecimal(valueText, reading.Signed)
                                              : ParseInBase(notation->Base, valueText);
    return reading;
}
