// The tape kept between runs: read at start-up into the tape's earlier lines, saved as
// the tape changes with the settings file's debounce and atomic replace, removed when the
// tape's "Keep Between Runs" is turned off.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class TapeRoom;

// Beside the settings file where a portable copy writes it beside itself; otherwise
// (an installed copy) in the user's state folder.
QString TapeFilePath(const QString& settingsWritePath, const QString& executableDir,
                     const QString& stateFolder);
// For the running program and the settings file it writes.
QString DefaultTapeFilePath(const QString& settingsWritePath);

class TapeFile : public QObject {
public:
    TapeFile(TapeRoom& tape, QString path,
             std::chrono::milliseconds delay = std::chrono::milliseconds(1000));

    // The lines of earlier runs, when they are kept; a missing, damaged or foreign file
    // gives what can be read of it, and stays until the next save replaces it.
    void Load();
    // Saves at once (close, the session manager's request) and drops a pending save.
    void SaveNow();

    const QString& Path() const { return path_; }
    bool IsPending() const { return timer_.isActive(); }

private:
    TapeRoom& tape_;
    QString path_;
    QTimer timer_;
};
