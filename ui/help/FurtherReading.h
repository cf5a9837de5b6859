// Where the Notations page sends a reader for more: what this platform's copy carries.
#pragma once

#include <QString>

// The last sentence of the Notations page's note, in the user's language.
QString FurtherReading();
