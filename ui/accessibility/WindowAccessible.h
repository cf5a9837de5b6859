// What assistive tools see of the main window: a frame whose children are the window's
// controls, less those that are only an inner channel of the program and never shown.
#pragma once

#include <QAccessibleWidget>
#include <QStringList>

class WindowAccessible : public QAccessibleWidget {
public:
    // `unlisted` names the child controls left out.
    WindowAccessible(QWidget* window, QStringList unlisted);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> ListedChildren() const;

    QStringList unlisted_;
};
