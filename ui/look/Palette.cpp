#include "look/Palette.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

void SetEditBackground(QWidget* edit, unsigned rgb) {
    const QColor colour = QColor::fromRgb(rgb);
    QPalette palette = edit->palette();
    // A new palette makes the edit resolve and repaint it: every change of the keyboard
    // base sets all views' backgrounds, of which one or two change.
    const auto isSet = [&palette, &colour](QPalette::ColorGroup group) {
        return palette.isBrushSet(group, QPalette::Base) &&
               palette.color(group, QPalette::Base) == colour;
    };
    if (isSet(QPalette::Active) && isSet(QPalette::Inactive) && isSet(QPalette::Disabled)) {
        return;
    }
    palette.setColor(QPalette::Base, colour);
    edit->setPalette(palette);
}
