// The running window keeps its settings file current without a close.
#include "ControlLookup.h"
#include "WindowFixture.h"
#include "settings/SettingsAutosave.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QtTest>

#include <chrono>
#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

class AutosaveWindowTest : public WindowFixture {
protected:
    // Shown, settled and saved once, so later writes come from what the test does.
    SettingsAutosave& StartWatched() {
        WriteIni("; mine\n[RPN Calc]\nRegisterX=0x00000001\n");
        TfrmMain& window = Start();
        autosave_ = std::make_unique<SettingsAutosave>(window, location_, 100ms);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        autosave_->SaveNow();
        return *autosave_;
    }

    void Type(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key) {
            QTest::keyClick(Window().windowHandle(), *key);
        }
    }

    void TearDown() override {
        autosave_.reset();
        WindowFixture::TearDown();
    }

    std::unique_ptr<SettingsAutosave> autosave_;
};

TEST_F(AutosaveWindowTest, TypedValueReachesTheFileOnceAfterTheBurst) {
    SettingsAutosave& autosave = StartWatched();
    const ino_t settled = Inode(location_.writePath);
    ASSERT_NE(settled, 0u);

    Type("4242");
    EXPECT_TRUE(autosave.IsPending());
    EXPECT_EQ(Inode(location_.writePath), settled) << "nothing is written during the burst";
    QTRY_VERIFY_WITH_TIMEOUT(!autosave.IsPending(), 5000);

    const QByteArray text = ReadBytes(location_.writePath);
    EXPECT_TRUE(text.startsWith("; mine\n")) << text.constData();
    // Digits append to the restored 1.
    EXPECT_TRUE(text.contains("RegisterX=0x000037A2\n")) << text.constData();
    const ino_t saved = Inode(location_.writePath);
    EXPECT_NE(saved, settled);

    // A click that changes nothing the file holds, then idle time: no further write.
    QTest::mouseClick(Control<QCheckBox>(Window(), QStringLiteral("chk_top")), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>(Window(), QStringLiteral("chk_top")), Qt::LeftButton);
    QTest::qWait(400);
    EXPECT_FALSE(autosave.IsPending());
    EXPECT_EQ(Inode(location_.writePath), saved);
}

TEST_F(AutosaveWindowTest, ViewChoicesAreSavedToo) {
    SettingsAutosave& autosave = StartWatched();
    QTest::mouseClick(Control<QCheckBox>(Window(), QStringLiteral("chk_hex")), Qt::LeftButton);
    Control<QCheckBox>(Window(), QStringLiteral("chk_signed"))
        ->toggle(); // as an assistive tool or a key does, without a click
    QTRY_VERIFY_WITH_TIMEOUT(!autosave.IsPending(), 5000);
    const QByteArray text = ReadBytes(location_.writePath);
    EXPECT_TRUE(text.contains("HexView=1\n")) << text.constData();
    EXPECT_EQ(text.contains("Signed=0\n"),
              !Control<QCheckBox>(Window(), QStringLiteral("chk_signed"))->isChecked())
        << text.constData();
}

// What an undo restores is saved like any change; what the settings file held at start-up
// is where the history begins, so no undo goes back behind it.
TEST_F(AutosaveWindowTest, UndoneValueIsSavedAndTheLoadedStackIsNotUndone) {
    SettingsAutosave& autosave = StartWatched();
    Type("5");
    QTRY_VERIFY_WITH_TIMEOUT(!autosave.IsPending(), 5000);
    ASSERT_TRUE(ReadBytes(location_.writePath).contains("RegisterX=0x0000000F\n"));

    QWindow* native = Window().windowHandle();
    QTest::keyClick(native, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(native, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CalcState.X(), 1u);
    EXPECT_TRUE(autosave.IsPending());
    QTRY_VERIFY_WITH_TIMEOUT(!autosave.IsPending(), 5000);
    const QByteArray text = ReadBytes(location_.writePath);
    EXPECT_TRUE(text.contains("RegisterX=0x00000001\n")) << text.constData();
}

// A first start, or a file that lacks keys: a save that comes due while nothing has changed
// (a stray click, the window manager confirming the place) leaves the file as it is.
TEST_F(AutosaveWindowTest, NothingIsWrittenUntilTheStateChanges) {
    const QByteArray partial = "; mine\n[RPN Calc]\nRegisterX=0x00000001\n";
    WriteIni(partial);
    TfrmMain& window = Start();
    autosave_ = std::make_unique<SettingsAutosave>(window, location_, 100ms);
    autosave_->RememberLoadedState();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Control<QCheckBox>(Window(), QStringLiteral("chk_hex")), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>(Window(), QStringLiteral("chk_hex")), Qt::LeftButton);
    autosave_->Schedule();
    QTRY_VERIFY_WITH_TIMEOUT(!autosave_->IsPending(), 5000);
    EXPECT_EQ(ReadBytes(location_.writePath), partial);

    Type("5");
    QTRY_VERIFY_WITH_TIMEOUT(!autosave_->IsPending(), 5000);
    const QByteArray text = ReadBytes(location_.writePath);
    EXPECT_TRUE(text.contains("RegisterX=0x0000000F\n")) << text.constData(); // 15
    EXPECT_TRUE(text.contains("KeyboardBase=10\n")) << "the whole state, once it is written";

    // Changed and changed back after that save: the file must follow again.
    QTest::keyClick(Window().windowHandle(), Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(!autosave_->IsPending(), 5000);
    EXPECT_TRUE(ReadBytes(location_.writePath).contains("RegisterX=0x00000001\n"));
}

} // namespace
