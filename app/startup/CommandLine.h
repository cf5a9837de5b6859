// The optional value and notation switch given on the command line.
#pragma once

#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class TfrmMain;

// Enters the value into X in the notation its prefix, suffix or the switch tells, and
// shows the panels of that notation. An unknown switch changes nothing at all.
void ApplyCommandLine(TfrmMain& window, std::string_view valueText, std::string_view switchText);

// The program's parameters without the program itself and without empty ones; Qt's own
// options are already gone from QCoreApplication::arguments().
std::vector<std::string> CommandLineParameters(const QStringList& arguments);

// No parameter: nothing. One: the value alone. More: the value and the switch; the rest
// is ignored.
void ApplyCommandLineParameters(TfrmMain& window, const std::vector<std::string>& parameters);
