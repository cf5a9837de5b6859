/*
 * Builds the printed report for one converted value in one of three forms chosen by
 * ReportChoiceOf: a labelled listing, bare notation texts one per line, or one JSON object per
 * line. AppendValueReport dispatches on the form. Every form applies the chosen bit field first,
 * so the notations show the field's value shifted down. The decimal notations are repeated for
 * each chosen reading. AppendJsonRefusal writes the matching line for a value that could not be
 * read.
 */
#include "ValueReport.h"

#include "AsciiText.h"
#include "FieldNumbering.h"
#include "Formatting.h"
#include "JsonText.h"
#include "NotationReport.h"

namespace {

// Calls print(readingName, isSigned) for each reading the notation is printed in; the
// name is empty for a notation that does not depend on signedness.
template <typename Print>
void ForEachReading(const NamedNotation& named, const ReportChoice& choice, Print print) {
    if (!DependsOnSignedness(named)) {
        print("", false);
        return;
    }
    // With both readings on, unsigned comes before signed.
    if (choice.ShowUnsigned) {
        print("unsigned", false);
    }
    if (choice.ShowSigned) {
        print("signed", true);
    }
}

// "[15:8], 8 bits, mask 0x0000FF00": positions from the least significant bit.
std::string FieldSummary(BitField field) {
    const int width = FieldWidth(field);
    return FieldLabel(0, field) + ", " + std::to_string(width) + (width == 1 ? " bit" : " bits") +
           ", mask 0x" + FormatHex8(FieldMask(field));
}

// The value the notations print: the field's when one is chosen.
Word PrintedValue(Word value, const ReportChoice& choice) {
    return choice.Field ? ExtractField(value, *choice.Field) : value;
}

void AppendListing(std::string& out, std::string_view input, Word value, std::string_view readAs,
                   const ReportChoice& choice) {
    // The input is shown without control characters and spaces at either end, followed by the
    // reading name, e.g. "0x1F: read as hexadecimal".
    out.append(Trim(input, IsControlOrSpace)).append(": read as ").append(readAs) += '\n';
    if (choice.Field) {
        AppendListingName(out, "field");
        out.append(FieldSummary(*choice.Field)) += '\n';
        // From here on the notations see only the field's bits shifted down.
        value = ExtractField(value, *choice.Field);
    }
    AppendNotationLines(out, choice.Notations, value, choice.ShowUnsigned, choice.ShowSigned);
}

void AppendBare(std::string& out, Word value, const ReportChoice& choice) {
    value = PrintedValue(value, choice);
    for (const NamedNotation* named : choice.Notations) {
        // Bare lines carry no labels, so a decimal notation with both readings gives two lines,
        // unsigned then signed.
        ForEachReading(*named, choice, [&](std::string_view, bool isSigned) {
            out.append(NotationText(*named, value, isSigned)) += '\n';
        });
    }
}

void AppendJson(std::string& out, std::string_view input, Word value, std::string_view readAs,
                const ReportChoice& choice) {
    out += "{\"input\":";
    AppendJsonString(out, Trim(input, IsControlOrSpace));
    out += ",\"read_as\":";
    AppendJsonString(out, readAs);
    // This "value" is the whole word in decimal even when a field is chosen; the field's own value
    // is inside "field".
    out.append(",\"value\":").append(std::to_string(value));
    if (choice.Field) {
        const BitField field = *choice.Field;
        out.append(",\"field\":{\"high\":").append(std::to_string(field.High));
        out.append(",\"low\":").append(std::to_string(field.Low));
        out.append(",\"width\":").append(std::to_string(FieldWidth(field)));
        out.append(",\"mask\":").append(std::to_string(FieldMask(field)));
        out.append(",\"value\":").append(std::to_string(ExtractField(value, field))) += '}';
        // The notation entries that follow are of the field's value.
        value = ExtractField(value, field);
    }
    for (const NamedNotation* named : choice.Notations) {
        out += ',';
        AppendJsonString(out, named->Name);
        out += ':';
        // A non-decimal notation maps to a string, and a decimal one to an object keyed by
        // reading, e.g. "dec":{"unsigned":…,"signed":…}.
        if (!DependsOnSignedness(*named)) {
            AppendJsonString(out, NotationText(*named, value, false));
            continue;
        }
        // Always an object, so a reader finds a decimal text the same way with any options.
        char separator = '{';
        ForEachReading(*named, choice, [&](std::string_view readingName, bool isSigned) {
            out += separator;
            separator = ',';
            AppendJsonString(out, readingName);
            out += ':';
            AppendJsonString(out, NotationText(*named, value, isSigned));
        });
        out += '}';
    }
    out += "}\n";
}

} // namespace

ReportChoice ReportChoiceOf(const ConvOptions& options) {
    ReportChoice choice;
    // JSON takes priority over a selection. Without a selection every notation is listed in menu
    // order; with one, the selected notations print bare in the given order.
    choice.Form = options.Json               ? ReportForm::Json
                  : options.Selected.empty() ? ReportForm::Listing
                                             : ReportForm::Bare;
    if (options.Selected.empty()) {
        for (const NamedNotation& named : AllNamedNotations()) {
            choice.Notations.push_back(&named);
        }
    } else {
        choice.Notations = options.Selected;
    }
    choice.Field = options.Field;
    // With no signedness option both readings stay on; a given one keeps only that reading.
    if (options.Signed) {
        choice.ShowUnsigned = !*options.Signed;
        choice.ShowSigned = *options.Signed;
    }
    return choice;
}

// Every base other than binary, octal, hexadecimal and IP address is named as decimal, by the
// reading's sign.
std::string ReadingName(const CommandLineValue& reading) {
    switch (reading.Base) {
    case BaseBin:
        return "binary";
    case BaseOct:
        return "octal";
    case BaseHex:
        return "hexadecimal";
    case BaseIp:
        return "IP address";
    default:
        return reading.Signed ? "signed decimal" : "unsigned decimal";
    }
}

void AppendValueReport(std::string& out, std::string_view input, Word value,
                       std::string_view readAs, const ReportChoice& choice) {
    switch (choice.Form) {
    case ReportForm::Listing:
        AppendListing(out, input, value, readAs, choice);
        break;
    case ReportForm::Bare:
        AppendBare(out, value, choice);
        break;
    case ReportForm::Json:
        AppendJson(out, input, value, readAs, choice);
        break;
    }
}

// The same trimmed "input" key as a report, with "error" in place of the notations.
void AppendJsonRefusal(std::string& out, std::string_view input, std::string_view reason) {
    out += "{\"input\":";
    AppendJsonString(out, Trim(input, IsControlOrSpace));
    out += ",\"error\":";
    AppendJsonString(out, reason);
    out += "}\n";
}
