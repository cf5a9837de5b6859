// The main window as each window test starts it: the engine reset, a new window, shown
// and waited for where the test asks, closed after the test function.
#pragma once

#include "ControlLookup.h"
#include "window/TfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

class WindowUnderTest {
public:
    enum class Shown { No, Exposed, Active };

    // A fresh window on a fresh engine; false when it did not show as asked.
    bool Open(Shown shown = Shown::Exposed) {
        Close();
        ResetCalcState();
        window_ = std::make_unique<TfrmMain>();
        if (shown == Shown::No) {
            return true;
        }
        window_->show();
        return shown == Shown::Active ? QTest::qWaitForWindowActive(window_.get())
                                      : QTest::qWaitForWindowExposed(window_.get());
    }
    void Close() { window_.reset(); }

    TfrmMain* get() const { return window_.get(); }
    TfrmMain* operator->() const { return window_.get(); }
    TfrmMain& operator*() const { return *window_; }

    template <typename T = QWidget> T* Control(const QString& name) const {
        return ::Control<T>(*window_, name);
    }

private:
    std::unique_ptr<TfrmMain> window_;
};
