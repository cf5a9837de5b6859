/*
 * Turns the first one or two command-line arguments into a starting value. The notation is
 * detected from the value and an optional switch. The signed check box and the views are then
 * brought in line with it, and the parsed value is entered as X.
 */
#include "CommandLine.h"

#include "Parsing.h"
#include "TfrmMain.h"

#include <QCheckBox>
#include <QSignalBlocker>

void ApplyCommandLine(TfrmMain& window, std::string_view valueText, std::string_view switchText) {
    const bool currentSigned = window.chk_signed->isChecked();
    // The current signed state goes into the detection; when no notation is detected, the function
    // returns with the window unchanged.
    const std::optional<Notation> notation = DetectNotation(valueText, switchText, currentSigned);
    if (!notation) {
        return;
    }

    if (notation->Sign != Signedness::Unchanged) {
        // Quietly: the handler below applies the state once.
        const QSignalBlocker quiet(window.chk_signed);
        window.chk_signed->setChecked(notation->Sign == Signedness::Signed);
    }
    // Called whether or not the check box was changed, so the window's state follows the check box
    // in either case.
    window.chk_signedClick();

    // The parsers trim and lower-case the text themselves; a decimal value is read in the
    // signedness just applied.
    const Word value = ParseInBase(notation->Base, valueText);
    // Each view button is pressed only where the current view differs from the one the base needs,
    // because the same button serves both directions.
    switch (notation->Base) {
    case BaseBin:
        if (!window.IsBinaryView()) {
            window.btn_to_ipClick();
        }
        break;
    case BaseOct:
        if (window.IsHexPanel()) {
            window.btn_to_octClick();
        }
        break;
    case BaseHex:
        if (!window.IsHexPanel()) {
            window.btn_to_octClick();
        }
        break;
    case BaseIp:
        if (window.IsBinaryView()) {
            window.btn_to_ipClick();
        }
        break;
    default:
        break;
    }

    BeginEntry();
    SetX(value);
}

std::vector<std::string> CommandLineParameters(const QStringList& arguments) {
    std::vector<std::string> parameters;
    // Starts at 1 to skip the program name; empty arguments are dropped, so the next one moves up
    // into their place.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!arguments[i].isEmpty()) {
            parameters.push_back(arguments[i].toStdString());
        }
    }
    return parameters;
}

void ApplyCommandLineParameters(TfrmMain& window, const std::vector<std::string>& parameters) {
    if (parameters.empty()) {
        return;
    }
    // Parameters beyond the second are ignored; a lone value gets an empty switch.
    ApplyCommandLine(window, parameters[0], parameters.size() >= 2 ? parameters[1] : "");
}
