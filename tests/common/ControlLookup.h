// The window's controls as the tests reach them: by the design's object names, as an
// assistive tool or a test of a real desktop would, not through the window's members.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The child of `window` called `name`; a missing one ends the test program at once, since
// every later step would only fail for it.
template <typename T = QObject> T* Control(const QObject& window, const QString& name) {
    T* control = window.findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return control;
}
