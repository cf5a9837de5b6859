/*
 * Keeps the tape between runs. TapeFilePath picks where the file lives, and Load reads the earlier
 * lines. Each LinesChanged or KeepChanged restarts one single-shot timer whose timeout calls
 * SaveNow, so a burst of changes gives a single save after the delay. SaveNow removes the file
 * when keeping is off, and otherwise replaces it atomically with the kept lines.
 */
#include "tape/TapeFile.h"

#include "settings/AtomicSave.h"
#include "settings/SettingsFolders.h"
#include "settings/ini/SettingsKeys.h"
#include "tape/TapeRoom.h"
#include "tape/model/TapeText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string_view>
#include <utility>

namespace {

// Far more than a full tape: a larger file is no tape of ours, and only its start is read.
constexpr qint64 LargestRead = 8 * 1024 * 1024;

// The ended text carries the local time of the save, to the minute.
QString EndedText() {
    return QCoreApplication::translate("TapeFile", "ended %1")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

} // namespace

QString TapeFilePath(const QString& settingsWritePath, const QString& executableDir,
                     const QString& stateFolder) {
    const QString settingsFolder = QFileInfo(settingsWritePath).absolutePath();
    const QString name = QString::fromLatin1(SettingsKeys::TapeFileName);
    // Both sides go through cleanPath so that spellings of one folder compare equal. For example,
    // settings at /opt/app/x.ini with the executable in /opt/app put the tape in /opt/app.
    if (QDir::cleanPath(settingsFolder) == QDir::cleanPath(QDir(executableDir).absolutePath())) {
        return settingsFolder + QLatin1Char('/') + name;
    }
    return stateFolder + QLatin1Char('/') + name;
}

QString DefaultTapeFilePath(const QString& settingsWritePath) {
    return TapeFilePath(settingsWritePath, QCoreApplication::applicationDirPath(),
                        UserStateFolder());
}

TapeFile::TapeFile(TapeRoom& tape, QString path, std::chrono::milliseconds delay)
    : tape_(tape), path_(std::move(path)) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, &TapeFile::SaveNow);
    // start restarts a running timer, so each change pushes the save back by the whole delay.
    const auto schedule = [this] { timer_.start(); };
    connect(&tape_, &TapeRoom::LinesChanged, this, schedule);
    connect(&tape_, &TapeRoom::KeepChanged, this, schedule);
}

void TapeFile::Load() {
    if (!tape_.KeepsBetweenRuns()) {
        return;
    }
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    // read stops at LargestRead, so a huge foreign file costs at most 8 MiB.
    const QByteArray bytes = file.read(LargestRead);
    tape_.Model().SetEarlier(ReadTapeFileText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
        TapeModel::KeptLines));
    tape_.ModelChanged();
}

void TapeFile::SaveNow() {
    // The timer is stopped first, so an immediate save leaves no pending save to run again.
    timer_.stop();
    if (!tape_.KeepsBetweenRuns()) {
        QFile::remove(path_);
        return;
    }
    const std::vector<TapeLine> lines = tape_.Model().LinesToKeep(EndedText().toStdString());
    // No empty file is created, but an existing file is still overwritten with an empty tape.
    if (lines.empty() && !QFileInfo::exists(path_)) {
        return; // nothing to keep, nothing to replace
    }
    SaveTextAtomically(path_, TapeFileText(lines));
}
