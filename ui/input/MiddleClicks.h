// Calls a function when the middle mouse button is clicked on a watched widget (pressed
// and released over it). The clicks never reach the widget itself.
#pragma once

#include <QHash>
#include <QObject>

#include <functional>

class QWidget;

class MiddleClicks : public QObject {
public:
    explicit MiddleClicks(QObject* parent) : QObject(parent) {}

    void On(QWidget* widget, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QObject*, std::function<void()>> handlers_;
};
