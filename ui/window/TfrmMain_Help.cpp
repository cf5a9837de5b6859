// The help window: made on the first F1, beside the window; closing it gives the keys
// back to X.
#include "window/TfrmMain.h"

#include "help/HelpWindow.h"

#include <QLineEdit>

void TfrmMain::ToggleHelp() {
    if (help_ != nullptr && help_->isVisible()) {
        help_->close();
        return;
    }
    if (help_ == nullptr) {
        help_ = new HelpWindow(this, settingsPath_);
        connect(help_, &HelpWindow::Closed, this, [this] {
            activateWindow();
            edt_null->setFocus(Qt::OtherFocusReason);
        });
    }
    RefreshHelp();
    help_->ShowBesideMainWindow();
}

void TfrmMain::RefreshHelp() {
    if (help_ != nullptr) {
        help_->SetKeyboardBase(CalcState.KeyboardBase);
    }
}
