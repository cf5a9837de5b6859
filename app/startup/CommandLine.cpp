#include "startup/CommandLine.h"

#include "CommandLineValue.h"
#include "window/TfrmMain.h"

#include <QCheckBox>
#include <QSignalBlocker>

void ApplyCommandLine(TfrmMain& window, std::string_view valueText, std::string_view switchText) {
    const std::optional<CommandLineValue> reading =
        ReadCommandLineValue(valueText, switchText, window.chk_signed->isChecked());
    if (!reading) {
        return;
    }

    {
        // Quietly: the handler below applies the state once.
        const QSignalBlocker quiet(window.chk_signed);
        window.chk_signed->setChecked(reading->Signed);
    }
    window.chk_signedClick();

    switch (reading->Base) {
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
    SetX(reading->Value);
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
