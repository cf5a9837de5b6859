/*
 * Runs one handler per watched widget for a middle click. On installs the event filter the first
 * time a widget is named and forgets the widget when it is destroyed. eventFilter calls the
 * handler when the middle button is released inside the widget.
 */
#include "input/MiddleClicks.h"

#include <QMouseEvent>
#include <QWidget>

void MiddleClicks::On(QWidget* widget, std::function<void()> handler) {
    if (!handlers_.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this,
                [this](QObject* gone) { handlers_.remove(gone); });
    }
    handlers_.insert(widget, std::move(handler));
}

bool MiddleClicks::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto found = handlers_.constFind(watched);
    if (mouse->button() != Qt::MiddleButton || found == handlers_.constEnd()) {
        return false;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    if (type == QEvent::MouseButtonRelease &&
        widget->rect().contains(mouse->position().toPoint())) {
        const std::function<void()> handler = found.value(); // it may change the table
        handler();
    }
    // Middle presses and double clicks are consumed as well, and a release outside the widget
    // calls nothing.
    return true;
}
