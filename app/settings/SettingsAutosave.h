// Keeps the settings file in step with the window while it runs, so a session that ends
// without a close (the display gone, a crash, a kill) loses at most the last second.
#pragma once

#include "CalcState.h"
#include "settings/SettingsPath.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <string>

class TfrmMain;

class SettingsAutosave : public QObject {
    Q_OBJECT

public:
    // Watches the window from now on: every change of the registers and every key, click or
    // move schedules a save `delay` later, and each new one pushes it back, so a burst of
    // keys writes once. That save writes only when the state differs from the one last
    // loaded or saved, and nothing when the file already holds the same text.
    SettingsAutosave(TfrmMain& window, const SettingsLocation& location,
                     std::chrono::milliseconds delay = std::chrono::milliseconds(1000));
    ~SettingsAutosave() override;

    SettingsAutosave(const SettingsAutosave&) = delete;
    SettingsAutosave& operator=(const SettingsAutosave&) = delete;

    // Notes the state just loaded from the file as the one it holds, so that a start that
    // changes nothing writes nothing until the close, even where the file lacks keys.
    void RememberLoadedState();
    // Saves at once (close, the session manager's request) and drops a pending save.
    void SaveNow();
    // Saves `delay` from now unless another change pushes it back.
    void Schedule();

    // Where the state is read from; after the first save, the file it wrote.
    const SettingsLocation& Location() const { return location_; }

    bool IsPending() const { return timer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SaveIfChanged();

    // Passes every notification on to the window and notes that the registers changed.
    class ChangeNoticingHook : public ViewHook {
    public:
        ChangeNoticingHook(ViewHook* inner, SettingsAutosave& owner)
            : inner_(inner), owner_(owner) {}
        void RefreshStackView() override;
        void RefreshValueViews(Word x) override;
        void ShowError(const std::string& text, const std::string& caption) override;
        ViewHook* Inner() const { return inner_; }

    private:
        ViewHook* inner_;
        SettingsAutosave& owner_;
    };

    TfrmMain& window_;
    SettingsLocation location_;
    QTimer timer_;
    ChangeNoticingHook hook_;
    std::string lastState_; // as SettingsSnapshot gives it; empty before the first
};
