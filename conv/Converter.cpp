/*
 * Runs the converter. It parses the options, answers --help or --version, and otherwise hands each
 * value to ValuePrinter, taking values from the arguments or, when there are none, line by line
 * from the input. ValuePrinter picks one reading per run (C expression, lenient or strict),
 * appends the report for each value to a buffer, and sends refusals and notes to the error stream.
 * Before each message on the error stream it flushes the buffer, so the two streams keep their
 * order on a shared terminal. The exit status is 2 for a bad command line or a refused expression,
 * and 1 for a refused value or output that could not be written.
 */
#include "Converter.h"

#include "AsciiText.h"
#include "CExpression.h"
#include "CommandLineValue.h"
#include "ConvOptions.h"
#include "Formatting.h"
#include "InputTerminal.h"
#include "Parsing.h"
#include "StrictReading.h"
#include "TextReading.h"
#include "ValueReport.h"

#include <istream>
#include <ostream>

namespace {

// This name prefixes every message on the error stream and appears in the hint and the version
// text.
const char* const ProgramName = "tarnwick-conv";

// Output is gathered and written in blocks: a pipe of a million values must not cost a
// write for each line.
constexpr std::size_t OutputBlockSize = 64 * 1024;

// A line of nothing but spaces and control characters is skipped, and so is an empty one.
bool IsBlankLine(std::string_view line) {
    return TrimStart(line, IsControlOrSpace).empty();
}

// The first character after leading blanks and control characters is "-".
bool BeginsWithMinus(std::string_view text) {
    // For example, "  -5" counts as beginning with a minus.
    return TrimStart(text, IsControlOrSpace).starts_with('-');
}

// The printer holds the options and streams by reference, so both must outlive it, as they do in
// RunConverter.
class ValuePrinter {
public:
    ValuePrinter(const ConvOptions& options, const ConverterStreams& streams)
        : options_(options), choice_(ReportChoiceOf(options)), streams_(streams) {
        rules_.SwitchText = options.SwitchText;
        rules_.Signed = options.Signed;
        rules_.GroupSeparator = ThousandsSeparator();
        // The room beyond OutputBlockSize is there for the report that crosses the threshold.
        out_.reserve(OutputBlockSize + 4096);
    }

    void Print(std::string_view input) {
        // The parser refuses --expr together with --lenient, so exactly one reading applies to
        // each run.
        if (options_.Expression) {
            PrintExpression(input);
        } else if (options_.Lenient) {
            PrintLenient(input);
        } else {
            PrintStrict(input);
        }
        // With interactive input, each answer is written and flushed as soon as it is made.
        if (out_.size() >= OutputBlockSize || streams_.InputIsTerminal) {
            Write();
        }
        if (streams_.InputIsTerminal) {
            streams_.Out.flush();
        }
    }

    // True when everything printed reached the output.
    bool Finish() {
        // Stream error flags are sticky, so the returned state also reports a failure from any
        // earlier Write.
        Write();
        streams_.Out.flush();
        return static_cast<bool>(streams_.Out);
    }

    bool AnyRefused() const { return anyRefused_; }
    bool AnyExpressionRefused() const { return anyExpressionRefused_; }

private:
    void PrintStrict(std::string_view input) {
        const StrictReading reading = ReadStrictValue(input, rules_);
        if (reading.Accepted()) {
            Append(input, reading.Value, ValueKindName(reading.Kind));
            return;
        }
        // A refused value is skipped, but reading goes on with the next one. In the JSON form the
        // refusal also becomes part of the output.
        anyRefused_ = true;
        if (choice_.Form == ReportForm::Json) {
            AppendJsonRefusal(out_, input, reading.Refusal);
        }
        // What went before reaches the output first, so a terminal shows both in order.
        Write();
        streams_.Out.flush();
        streams_.Err << ProgramName << ": " << QuotedForMessage(input) << ": " << reading.Refusal
                     << '\n';
    }

    void PrintExpression(std::string_view input) {
        const ExpressionReading reading = ReadCExpression(input);
        if (!reading.Accepted()) {
            // This flag is kept apart from anyRefused_ because it leads to exit status 2 rather
            // than 1.
            anyExpressionRefused_ = true;
            if (choice_.Form == ReportForm::Json) {
                AppendJsonRefusal(out_, input, reading.Refusal);
            }
            Write();
            streams_.Out.flush();
            streams_.Err << ProgramName << ": " << QuotedForMessage(input) << ": "
                         << reading.Refusal << '\n';
            return;
        }
        // The value was cut to 32 bits. The note goes to the error stream, but the cut value is
        // still printed.
        if (reading.BitsLost) {
            Write();
            streams_.Out.flush();
            streams_.Err << ProgramName << ": " << QuotedForMessage(input) << " = "
                         << ExpressionValueNote(reading) << '\n';
        }
        Append(input, reading.Value, "C expression");
    }

    void PrintLenient(std::string_view input) {
        // Without --signed or --unsigned nothing stands for the window's Signed box; a
        // leading "-" then asks for the signed reading, which a plain number does not need.
        const bool currentSigned = options_.Signed ? *options_.Signed : BeginsWithMinus(input);
        const std::optional<CommandLineValue> reading =
            ReadCommandLineValue(input, options_.SwitchText, currentSigned);
        if (!reading) {
            return; // the switch was checked with the options
        }
        // Lenient reading never refuses. Instead, a value with no digit of its base gets a note
        // that it reads as 0, and a reading that skipped characters gets a note of what it
        // skipped. The value is appended in every case.
        if (!HasDigitOfBase(reading->Base, input)) {
            streams_.Err << ProgramName << ": \"" << input << "\" has no digit to read as "
                         << ReadingName(*reading) << "; it reads as 0\n";
        } else if (const TextReading how = ReadTextInBase(reading->Base, input, reading->Signed);
                   !how.IsClean()) {
            // What the paste's reading skipped is said, as the window's tape says it.
            Write();
            streams_.Out.flush();
            streams_.Err << ProgramName << ": \"" << QuotedForMessage(input) << "\" "
                         << ReadingNote(how) << '\n';
        }
        Append(input, reading->Value, ReadingName(*reading));
    }

    void Append(std::string_view input, Word value, std::string_view readAs) {
        // In the listing form a newline comes before every report but the first. printedListing_
        // is set for every form but only read for this one.
        if (choice_.Form == ReportForm::Listing && printedListing_) {
            out_ += '\n';
        }
        AppendValueReport(out_, input, value, readAs, choice_);
        printedListing_ = true;
    }

    void Write() {
        // The buffer is cleared even if the write fails; Finish reports the failure through the
        // stream's state.
        streams_.Out.write(out_.data(), static_cast<std::streamsize>(out_.size()));
        out_.clear();
    }

    const ConvOptions& options_;
    ReportChoice choice_;
    StrictRules rules_;
    const ConverterStreams& streams_;
    std::string out_;
    bool printedListing_ = false;
    bool anyRefused_ = false;
    bool anyExpressionRefused_ = false;
};

} // namespace

int RunConverter(const std::vector<std::string>& arguments, const ConverterStreams& streams) {
    const ParsedOptions parsed = ParseConvOptions(arguments);
    if (!parsed.Error.empty()) {
        streams.Err << ProgramName << ": " << parsed.Error << '\n'
                    << UsageText() << "Try '" << ProgramName << " --help' for more.\n";
        return 2;
    }
    const ConvOptions& options = parsed.Options;
    // Help wins when both --help and --version are given.
    if (options.Help || options.Version) {
        streams.Out << (options.Help ? HelpText() : VersionText() + '\n') << std::flush;
        // Status 1 means the text could not be written.
        return streams.Out ? 0 : 1;
    }

    ValuePrinter printer(options, streams);
    if (!options.Values.empty()) {
        // Arguments are printed as given, even blank ones; only input lines are filtered.
        for (const std::string& value : options.Values) {
            printer.Print(value);
        }
    } else {
        if (streams.InputIsTerminal) {
            // The hint goes to the error stream, so the output stream carries only results.
            streams.Err << TerminalHint() << std::flush;
        }
        std::string line;
        while (std::getline(streams.In, line)) {
            // Dropping a trailing carriage return lets lines ending in CR LF read the same as
            // lines ending in LF.
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            if (!IsBlankLine(line)) {
                printer.Print(line);
            }
        }
    }
    if (!printer.Finish()) {
        streams.Err << ProgramName << ": the output could not be written\n";
        return 1;
    }
    // An expression that cannot be read is a mistake in what was asked, as an option is.
    return printer.AnyExpressionRefused() ? 2 : printer.AnyRefused() ? 1 : 0;
}

std::string TerminalHint() {
    return std::string(ProgramName) + ": type one value a line, " + EndOfInputKeys() + " to end; " +
           ProgramName + " --help for more\n";
}

std::string ThousandsSeparatorOf(const char* localeSeparator) {
    // A null or empty locale separator falls back to ","; any other text, such as ".", is kept as
    // it is.
    return localeSeparator == nullptr || *localeSeparator == '\0' ? std::string(",")
                                                                  : std::string(localeSeparator);
}

std::string VersionText() {
    // TARNWICK_VERSION must be defined when this file is compiled.
    return std::string(ProgramName) + " " + TARNWICK_VERSION;
}
