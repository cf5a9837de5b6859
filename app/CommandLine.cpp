#include "CommandLine.h"

#include "Parsing.h"
#include "TfrmMain.h"

#include <QCheckBox>

void ApplyCommandLine(TfrmMain& window, std::string_view valueText, std::string_view switchText) {
    const bool currentSigned = window.chk_signed->isChecked();
    const std::string text = PrepareText(valueText);
    const std::optional<Notation> notation = DetectNotation(valueText, switchText, currentSigned);
    if (!notation) {
        return;
    }

    if (notation->Sign != Signedness::Unchanged) {
        window.chk_signed->setChecked(notation->Sign == Signedness::Signed);
    }
    window.chk_signedClick();

    Word value = 0;
    switch (notation->Base) {
    case BaseBin:
        value = ParseBinary(text);
        if (!window.IsBinaryView()) {
            window.btn_to_ipClick();
        }
        break;
    case BaseOct:
        if (window.IsHexPanel()) {
            window.btn_to_octClick();
        }
        value = ParseOctal(text);
        break;
    case BaseHex:
        if (!window.IsHexPanel()) {
            window.btn_to_octClick();
        }
        value = ParseHex(text);
        break;
    case BaseIp:
        value = ParseIp(text);
        if (window.IsBinaryView()) {
            window.btn_to_ipClick();
        }
        break;
    default:
        value = ParseDecimal(text); // reads Signed as just applied
        break;
    }

    BeginEntry();
    SetX(value);
}

std::vector<std::string> CommandLineParameters(const QStringList& arguments) {
    std::vector<std::string> parameters;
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
    ApplyCommandLine(window, parameters[0], parameters.size() >= 2 ? parameters[1] : "");
}
