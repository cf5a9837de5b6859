#include "input/ControlEvents.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

ControlEvents::Handlers& ControlEvents::Watch(QWidget* widget) {
    if (!handlers_.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this,
                [this](QObject* gone) { handlers_.remove(gone); });
    }
    return handlers_[widget];
}

void ControlEvents::OnDoubleClick(QWidget* widget, Handler handler) {
    Watch(widget).doubleClick = std::move(handler);
}

void ControlEvents::OnFocusIn(QWidget* widget, Handler handler) {
    Watch(widget).focusIn = std::move(handler);
}

void ControlEvents::OnMouseUp(QWidget* widget, Handler handler) {
    Watch(widget).mouseUp = std::move(handler);
}

void ControlEvents::IgnoreSelection(QWidget* widget) {
    Watch(widget).ignoreSelection = true;
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event) {
    const auto found = handlers_.constFind(watched);
    if (found == handlers_.constEnd()) {
        return false;
    }
    // Copy: a handler may change the table (a window closing, say).
    const Handlers handlers = found.value();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // Qt reports a second quick press of any button as a double click; only the left
        // button's is one here. The others stay the single clicks they are made of.
        if (handlers.doubleClick &&
            static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton) {
            handlers.doubleClick();
        }
        return handlers.ignoreSelection;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        return handlers.ignoreSelection;
    case QEvent::MouseButtonRelease:
        if (handlers.mouseUp) {
            handlers.mouseUp();
        }
        return handlers.ignoreSelection;
    case QEvent::FocusIn:
        if (handlers.focusIn) {
            handlers.focusIn();
        }
        return false;
    default:
        return false;
    }
}
