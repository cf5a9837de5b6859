// What the converter prints for one value: a listing, bare texts or a JSON object.
#pragma once

#include "BitField.h"
#include "CommandLineValue.h"
#include "ConvOptions.h"
#include "NotationNames.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ReportForm { Listing, Bare, Json };

struct ReportChoice {
    ReportForm Form = ReportForm::Listing;
    std::vector<const NamedNotation*> Notations; // in the order they are printed
    bool ShowUnsigned = true;                    // readings of the decimal notations
    bool ShowSigned = true;
    std::optional<BitField> Field; // the notations are then of this field's value
};

ReportChoice ReportChoiceOf(const ConvOptions& options);

// "hexadecimal", "binary", "octal", "IP address", "signed decimal", "unsigned decimal".
std::string ReadingName(const CommandLineValue& reading);

// Appends the report of one value, each line ended by "\n"; readAs names how the input
// was read. The decimal notations are made in each reading chosen. With a field chosen,
// the notations are of the field's value, shifted down; a listing names the field first,
// and a JSON object gives it as an object.
void AppendValueReport(std::string& out, std::string_view input, Word value,
                       std::string_view readAs, const ReportChoice& choice);

// The JSON line of a refused value: its input and the reason, so that the output lines
// stay paired with the input lines.
void AppendJsonRefusal(std::string& out, std::string_view input, std::string_view reason);
