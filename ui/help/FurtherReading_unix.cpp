#include "help/FurtherReading.h"

#include <QCoreApplication>

// The package and an installed copy carry both manual pages.
QString FurtherReading() {
    return QCoreApplication::translate(
        "HelpWindow", "More in \"man tarnwick\" and \"man tarnwick-conv\", and in the output of "
                      "\"tarnwick-conv --help\".");
}
