#include "Converter.h"

#include "CommandLineValue.h"
#include "ConvOptions.h"
#include "Parsing.h"
#include "ValueReport.h"

#include <istream>
#include <ostream>

namespace {

const char* const ProgramName = "tarnwick-conv";

// Output is gathered and written in blocks: a pipe of a million values must not cost a
// write for each line.
constexpr std::size_t OutputBlockSize = 64 * 1024;

bool IsBlankLine(std::string_view line) {
    for (const char c : line) {
        if (static_cast<unsigned char>(c) > 0x20) {
            return false;
        }
    }
    return true;
}

// The first character after leading blanks and control characters is "-".
bool BeginsWithMinus(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > 0x20) {
            return c == '-';
        }
    }
    return false;
}

class ValuePrinter {
public:
    ValuePrinter(const ConvOptions& options, const ConverterStreams& streams)
        : options_(options), choice_(ReportChoiceOf(options)), streams_(streams) {
        out_.reserve(OutputBlockSize + 4096);
    }

    void Print(std::string_view input) {
        // Without --signed or --unsigned nothing stands for the window's Signed box; a
        // leading "-" then asks for the signed reading, which a plain number does not need.
        const bool currentSigned = options_.Signed ? *options_.Signed : BeginsWithMinus(input);
        const std::optional<CommandLineValue> reading =
            ReadCommandLineValue(input, options_.SwitchText, currentSigned);
        if (!reading) {
            return; // the switch was checked with the options
        }
        if (!HasDigitOfBase(reading->Base, input)) {
            streams_.Err << ProgramName << ": \"" << input << "\" has no digit to read as "
                         << ReadingName(*reading) << "; it reads as 0\n";
        }
        if (choice_.Form == ReportForm::Listing && printed_) {
            out_ += '\n';
        }
        AppendValueReport(out_, input, *reading, choice_);
        printed_ = true;
        if (out_.size() >= OutputBlockSize || streams_.FlushEachValue) {
            Write();
        }
        if (streams_.FlushEachValue) {
            streams_.Out.flush();
        }
    }

    // True when everything printed reached the output.
    bool Finish() {
        Write();
        streams_.Out.flush();
        return static_cast<bool>(streams_.Out);
    }

private:
    void Write() {
        streams_.Out.write(out_.data(), static_cast<std::streamsize>(out_.size()));
        out_.clear();
    }

    const ConvOptions& options_;
    ReportChoice choice_;
    const ConverterStreams& streams_;
    std::string out_;
    bool printed_ = false;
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
    if (options.Help || options.Version) {
        streams.Out << (options.Help ? HelpText() : VersionText() + '\n') << std::flush;
        return streams.Out ? 0 : 1;
    }

    ValuePrinter printer(options, streams);
    if (!options.Values.empty()) {
        for (const std::string& value : options.Values) {
            printer.Print(value);
        }
    } else {
        std::string line;
        while (std::getline(streams.In, line)) {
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
    return 0;
}

std::string ThousandsSeparatorOf(const char* localeSeparator) {
    return localeSeparator == nullptr || *localeSeparator == '\0' ? std::string(",")
                                                                  : std::string(localeSeparator);
}

std::string VersionText() {
    return std::string(ProgramName) + " " + TARNWICK_VERSION;
}
