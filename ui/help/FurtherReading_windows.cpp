#include "help/FurtherReading.h"

#include <QCoreApplication>

// The ZIP carries no manual pages; the converter beside the program explains itself.
QString FurtherReading() {
    return QCoreApplication::translate(
        "HelpWindow", "More in the output of \"tarnwick-conv --help\", run in a command prompt "
                      "in the folder of tarnwick.exe.");
}
