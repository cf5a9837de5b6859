/*
 * Makes the help window on the first toggle and keeps its digit keys in step with
 * CalcState.KeyboardBase through StateChanged.
 */
#include "help/HelpRoom.h"

#include "CalcState.h"
#include "help/HelpWindow.h"

#include <utility>

HelpRoom::HelpRoom(QWidget* window, std::function<void()> focusX)
    : QObject(window), window_(window), focusX_(std::move(focusX)) {}

bool HelpRoom::RunCommand(KeyCommand command) {
    if (command != KeyCommand::ToggleHelp) {
        return false;
    }
    Toggle();
    return true;
}

void HelpRoom::Toggle() {
    if (help_ != nullptr && help_->isVisible()) {
        help_->close();
        return;
    }
    if (help_ == nullptr) {
        // The settings path is read only here, so a later SetSettingsPath does not reach an
        // existing window.
        help_ = new HelpWindow(window_, settingsPath_);
        connect(help_, &HelpWindow::Closed, this, [this] {
            window_->activateWindow();
            focusX_();
        });
    }
    // The base is pushed before showing, so an opening window lists the current base's digits.
    StateChanged();
    help_->ShowBesideMainWindow();
}

void HelpRoom::StateChanged() {
    if (help_ != nullptr) {
        help_->SetKeyboardBase(CalcState.KeyboardBase);
    }
}
