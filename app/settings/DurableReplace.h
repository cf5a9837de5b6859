// After a file was renamed over another, makes that replacement survive a power cut: the
// rename itself sits in the folder, which the file's own sync does not write.
#pragma once

#include <QString>

// Best effort: the file is already in place, so a failure here changes nothing the user
// sees and is not reported.
void MakeReplacementDurable(const QString& path);
