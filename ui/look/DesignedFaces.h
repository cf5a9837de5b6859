// Where the faces the window was drawn in come from on this platform.
#pragma once

#include <QString>

// Family names as registered with the application; empty when the face is not available.
struct DesignedFamilies {
    QString tahoma;
    QString fixedsys;
    QString marlett; // the arrow buttons' symbol face; empty: Unicode arrows instead
    // Scalable faces for bold captions and for the edits away from a ratio of 1, and for
    // a system without the designed faces.
    QString sans = QStringLiteral("DejaVu Sans");
    QString mono = QStringLiteral("DejaVu Sans Mono");
};

// Finds (and where needed registers) the faces. Called once per process.
DesignedFamilies FindDesignedFamilies();
