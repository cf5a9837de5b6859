/*
 * Gathers, for each font used by a control that would be shown with the window, the distinct
 * characters those controls show, then measures each font's string once so that its face and the
 * characters' advances are loaded. TextShownBy picks the text by kind of control.
 */
#include "FirstPaintFaces.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

QString TextShownBy(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
        return edit->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->title();
    }
    return {};
}

} // namespace

void LoadFacesOfFirstPaint(const QWidget& window) {
    // Each face once, with every character shown in it once.
    QHash<QFont, QString> characters;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Visibility relative to the window, so this works before the window itself is shown.
        if (!control->isVisibleTo(&window)) {
            continue;
        }
        // Indexing adds an empty entry for a new font, so a font used only by controls without
        // text is still measured.
        QString& shown = characters[control->font()];
        for (const QChar character : TextShownBy(*control)) {
            // Labels "10" and "100" in one font give just "10".
            if (!shown.contains(character)) {
                shown.append(character);
            }
        }
    }
    for (auto face = characters.cbegin(); face != characters.cend(); ++face) {
        // Measuring loads the face and the advances of the characters.
        QFontMetrics(face.key(), &window).horizontalAdvance(face.value());
    }
}
