// The help window's glue: F1 makes it on first use and toggles it; its digit keys follow
// the keyboard base; closing it gives the keys back to X.
#pragma once

#include "window/WindowAddition.h"

#include <QObject>
#include <QString>

#include <functional>

class HelpWindow;

class HelpRoom : public QObject, public WindowAddition {
public:
    // focusX gives typing back to X.
    HelpRoom(QWidget* window, std::function<void()> focusX);

    // The settings file the program writes, named in the About part.
    void SetSettingsPath(const QString& path) { settingsPath_ = path; }

    bool RunCommand(KeyCommand command) override;
    void StateChanged() override;

private:
    void Toggle();

    QWidget* window_;
    std::function<void()> focusX_;
    HelpWindow* help_ = nullptr;
    QString settingsPath_;
};
