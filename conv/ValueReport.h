// What the converter prints for one value: a listing, bare texts or a JSON object.
#pragma once

#include "CommandLineValue.h"
#include "ConvOptions.h"
#include "NotationNames.h"

#include <string>
#include <string_view>
#include <vector>

enum class ReportForm { Listing, Bare, Json };

struct ReportChoice {
    ReportForm Form = ReportForm::Listing;
    std::vector<const NamedNotation*> Notations; // in the order they are printed
    bool ShowUnsigned = true;                    // readings of the decimal notations
    bool ShowSigned = true;
};

ReportChoice ReportChoiceOf(const ConvOptions& options);

// "hexadecimal", "binary", "octal", "IP address", "signed decimal", "unsigned decimal".
std::string ReadingName(const CommandLineValue& reading);

// Appends the report of one value, each line ended by "\n". The texts are the window's
// copy notations; the decimal ones are made in each reading chosen.
void AppendValueReport(std::string& out, std::string_view input, const CommandLineValue& reading,
                       const ReportChoice& choice);
