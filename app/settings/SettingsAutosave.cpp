#include "settings/SettingsAutosave.h"

#include "settings/Settings.h"
#include "window/TfrmMain.h"

#include <QApplication>
#include <QEvent>

SettingsAutosave::SettingsAutosave(TfrmMain& window, const SettingsLocation& location,
                                   std::chrono::milliseconds delay)
    : window_(window), location_(location), hook_(RegisteredViewHook(), *this) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, &SettingsAutosave::SaveIfChanged);

    // Register changes reach the window through the engine's hook whatever caused them
    // (keys, clicks, paste, assistive tools); the rest of what the file holds changes on a
    // key, a click or a move, which the application-wide filter sees, or with a check box.
    RegisterViewHook(&hook_);
    qApp->installEventFilter(this);
    connect(&window_, &TfrmMain::ChoicesChanged, this, &SettingsAutosave::Schedule);
}

SettingsAutosave::~SettingsAutosave() {
    qApp->removeEventFilter(this);
    if (RegisteredViewHook() == &hook_) {
        RegisterViewHook(hook_.Inner());
    }
}

void SettingsAutosave::RememberLoadedState() {
    lastState_ = SettingsSnapshot(window_);
}

void SettingsAutosave::SaveNow() {
    timer_.stop();
    const std::string state = SettingsSnapshot(window_);
    if (SaveSettings(window_, location_)) {
        // From now on the file just written is the one whose other lines are kept.
        location_.readPath = location_.writePath;
        lastState_ = state;
    }
}

void SettingsAutosave::SaveIfChanged() {
    // A click that changed nothing, or the window manager confirming the place it was
    // given, is no reason to write; the close still writes the whole file.
    if (SettingsSnapshot(window_) != lastState_) {
        SaveNow();
    }
}

void SettingsAutosave::Schedule() {
    timer_.start();
}

bool SettingsAutosave::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        Schedule();
        break;
    case QEvent::Move:
        if (watched == &window_) {
            Schedule();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void SettingsAutosave::ChangeNoticingHook::RefreshStackView() {
    if (inner_ != nullptr) {
        inner_->RefreshStackView();
    }
    owner_.Schedule();
}

void SettingsAutosave::ChangeNoticingHook::RefreshValueViews(Word x) {
    if (inner_ != nullptr) {
        inner_->RefreshValueViews(x);
    }
    owner_.Schedule();
}

void SettingsAutosave::ChangeNoticingHook::ShowError(const std::string& text,
                                                     const std::string& caption) {
    if (inner_ != nullptr) {
        inner_->ShowError(text, caption);
    }
}
