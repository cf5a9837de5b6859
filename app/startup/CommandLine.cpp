/*
 * Applies the start-up value from the program's parameters. CommandLineParameters drops the
 * program path and empty arguments, and ApplyCommandLineParameters passes on the first two.
 * ApplyCommandLine reads the value, adjusts the window's view choices, enters the value into X and
 * records it on the tape.
 */
#include "startup/CommandLine.h"

#include "CommandLineValue.h"
#include "StrictReading.h"
#include "TextReading.h"
#include "tape/TapeRoom.h"
#include "window/TfrmMain.h"

#include <QCoreApplication>

void ApplyCommandLine(TfrmMain& window, std::string_view valueText, std::string_view switchText) {
    ViewChoices choices = window.Choices();
    const std::optional<CommandLineValue> reading =
        ReadCommandLineValue(valueText, switchText, choices.isSigned);
    if (!reading) {
        return;
    }
    // The panels of the value's notation; the others stay as they were.
    choices.isSigned = reading->Signed;
    switch (reading->Base) {
    case BaseBin:
        choices.ipAddress = false;
        break;
    case BaseOct:
        choices.octalPanel = true;
        break;
    case BaseHex:
        choices.octalPanel = false;
        break;
    case BaseIp:
        choices.ipAddress = true;
        break;
    default:
        break;
    }
    window.ApplyChoices(choices);

    BeginEntry();
    SetX(reading->Value);
    // The tape's first line of the run says how the value was read.
    const TextReading how = ReadTextInBase(reading->Base, valueText, reading->Signed);
    const QString quoted = QString::fromStdString("\"" + QuotedForMessage(valueText) + "\"");
    window.Tape().AddStartLine(QCoreApplication::translate("CommandLine", "start value %1 %2")
                                   .arg(quoted, QString::fromStdString(ReadingNote(how)))
                                   .toStdString(),
                               reading->Value);
}

std::vector<std::string> CommandLineParameters(const QStringList& arguments) {
    std::vector<std::string> parameters;
    // Index 0 is the program itself.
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
