// Calls a function when a watched widget is double-clicked with the left button, receives
// the focus or has a mouse button released on it. Key events are left alone.
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

class ControlEvents : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    explicit ControlEvents(QObject* parent) : QObject(parent) {}

    void OnDoubleClick(QWidget* widget, Handler handler);
    void OnFocusIn(QWidget* widget, Handler handler);
    void OnMouseUp(QWidget* widget, Handler handler);
    // The widget only shows text: presses, drags and double clicks never select in it.
    void IgnoreSelection(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        Handler doubleClick;
        Handler focusIn;
        Handler mouseUp;
        bool ignoreSelection = false;
    };
    Handlers& Watch(QWidget* widget);

    QHash<QObject*, Handlers> handlers_;
};
