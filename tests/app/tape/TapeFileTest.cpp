// The tape file with a real window: where it lives, saving, reading it back as an earlier
// run, a damaged file, and turning "Keep Between Runs" off.
#include "WindowFixture.h"

#include "tape/TapeFile.h"
#include "tape/TapeRoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(TapeFilePathTest, BesideAPortableCopysSettingsElseInTheStateFolder) {
    EXPECT_EQ(TapeFilePath("/opt/calc/Tarnwick.ini", "/opt/calc", "/home/u/.local/state/Tarnwick"),
              "/opt/calc/Tarnwick.tape");
    EXPECT_EQ(TapeFilePath("/home/u/.config/Tarnwick/Tarnwick.ini", "/usr/bin",
                           "/home/u/.local/state/Tarnwick"),
              "/home/u/.local/state/Tarnwick/Tarnwick.tape");
}

class TapeFileTest : public WindowFixture {
protected:
    QString Path() const { return dir_.filePath(QStringLiteral("Tarnwick.tape")); }

    // One step through the window's own path: the registers change, the step closes.
    void Step(void (*operation)()) {
        operation();
        QCoreApplication::processEvents();
    }

    QByteArray FileText() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(TapeFileTest, ARunsLinesComeBackAboveTheLineOfItsEnd) {
    TfrmMain& w = Start();
    w.show();
    QCoreApplication::processEvents();
    TapeFile file(w.Tape(), Path());
    SetX(6);
    Step(OpEnter);
    SetX(7);
    Step(OpMultiply);
    file.SaveNow();
    const QByteArray saved = FileText();
    EXPECT_TRUE(saved.startsWith("Tarnwick tape 1\n00000006 ENTER 6\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("0000002A 6 \xC3\x97 7 = 42\n- ended ")) << saved.constData();

    TfrmMain& again = Start();
    TapeFile reread(again.Tape(), Path());
    reread.Load();
    const auto& lines = again.Tape().Model().Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].Earlier);
    EXPECT_EQ(lines[1].Result, 42u);
    EXPECT_TRUE(lines[2].Marker);
    // Nothing new: the next save leaves the file as it was.
    reread.SaveNow();
    EXPECT_EQ(FileText(), saved);
}

TEST_F(TapeFileTest, ADamagedFileGivesWhatCanBeReadAndNeverStopsTheStart) {
    QFile damaged(Path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("Tarnwick tape 1\n0000ZZZZ broken\n00000005 five\n\xFF\xFE\x00garbage");
    damaged.close();
    TfrmMain& w = Start();
    TapeFile file(w.Tape(), Path());
    file.Load();
    ASSERT_EQ(w.Tape().Model().Lines().size(), 1u);
    EXPECT_EQ(w.Tape().Model().Lines()[0].Text, "five");
}

TEST_F(TapeFileTest, KeepingTurnedOffRemovesTheFileAndWritesNone) {
    TfrmMain& w = Start();
    w.show();
    QCoreApplication::processEvents();
    TapeFile file(w.Tape(), Path());
    SetX(1);
    Step(OpEnter);
    file.SaveNow();
    ASSERT_TRUE(QFile::exists(Path()));
    w.Tape().SetKeepBetweenRuns(false);
    EXPECT_TRUE(file.IsPending()); // the same debounce as the settings
    file.SaveNow();
    EXPECT_FALSE(QFile::exists(Path()));
    Step(OpEnter);
    file.SaveNow();
    EXPECT_FALSE(QFile::exists(Path()));
    EXPECT_FALSE(w.Choices().keepTape);
}

} // namespace
