#include "look/FirstPaintFaces.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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
        if (!control->isVisibleTo(&window)) {
            continue;
        }
        QString& shown = characters[control->font()];
        for (const QChar character : TextShownBy(*control)) {
            if (!shown.contains(character)) {
                shown.append(character);
            }
        }
    }
    // Drawing loads the face, the advances of the characters and their glyphs, which the
    // face keeps for any later painting; what lands in the one-pixel image is of no use.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (auto face = characters.cbegin(); face != characters.cend(); ++face) {
        painter.setFont(face.key());
        painter.drawText(0, 0, face.value());
    }
}
