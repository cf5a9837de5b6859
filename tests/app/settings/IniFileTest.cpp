/*
 * Tests IniFile, which reads a settings file when it is constructed, keeps writes in memory, and
 * puts them on disk only when Commit is called. Each test gets a fresh temporary directory from
 * the fixture, along with helpers that write and read raw bytes, so the expectations compare exact
 * file contents, line endings included. The cases cover creation on commit, keeping untouched
 * lines and comments, and skipping the write when nothing changed, which the inode reveals. They
 * also cover clearing stale temporary files of the settings file's own name, and refusing to
 * commit over a directory, into an unwritable place, or over an unreadable or oversized file. The
 * permission cases run only where PermissionsBind reports that Unix modes constrain the test
 * process.
 */
#include "settings/IniFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Unix modes bind everyone but root. On Windows, Qt sets only the read-only attribute,
// which binds no folder, so these cases belong to Unix.
bool PermissionsBind() {
#if defined(_WIN32)
    // Returning false makes the permission tests skip themselves, since a read-only attribute on a
    // folder would not block writing into it.
    return false;
#else
    // An effective user id of 0 is root, whose access ignores mode bits, so the refusals these
    // tests expect could not happen.
    return geteuid() != 0;
#endif
}

class IniFileTest : public ::testing::Test {
protected:
    // Stops each test before it builds paths into a directory that was never created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Most commits target the default name; other names place leftovers, blockers or a second
    // target beside it in the same directory.
    QString Path(const char* name = "Tarnwick.ini") const { return dir_.filePath(name); }

    // A gtest ASSERT inside a helper returns only from the helper, so a failed write records a
    // fatal failure but the calling test keeps running.
    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A file that cannot be opened reads as an empty array, so a missing or unreadable file simply
    // compares unequal to any expected text.
    static QByteArray ReadBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removed with its contents when the fixture is destroyed, which is why the permission tests
    // give write access back before they end.
    QTemporaryDir dir_;
};

// Reads of keys that are absent return the defaults passed in. The expected bytes show that, with
// no file to start from, sections and keys follow the order of the writes, lines end in "\n", and
// true is written as 1.
TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsCreatedOnCommit) {
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Tarnwick", "KeyboardBase", 10), 10);
    EXPECT_TRUE(ini.ReadBool("Tarnwick", "Signed", true));
    ini.WriteInteger("Tarnwick", "KeyboardBase", 16);
    ini.WriteBool("RPN Calc", "NeedPush", true);
    EXPECT_FALSE(QFile::exists(Path())) << "nothing reaches the disk before the commit";
    ASSERT_TRUE(ini.Commit(Path()));
    EXPECT_EQ(ReadBytes(Path()), "[Tarnwick]\nKeyboardBase=16\n[RPN Calc]\nNeedPush=1\n");
    EXPECT_EQ(QFile::permissions(Path()) & QFile::ReadOther, QFile::ReadOther)
        << "a new settings file gets ordinary permissions, not a temporary file's";
}

// The file starts with a comment line and CRLF endings. Only the value of Monitor may change, and
// the comment, the "\r\n" endings and the unrelated key Other must come back byte for byte.
TEST_F(IniFileTest, CommitKeepsEverythingElseInTheFileAndLeavesNoTemporaryFile) {
    WriteBytes(Path(), "; mine\r\n[Tarnwick]\r\nMonitor=1\r\nOther=x\r\n");
    IniFile ini(Path());
    // Asking in lower case finds "[Tarnwick]" and "Monitor", so section and key lookups ignore
    // case.
    EXPECT_EQ(ini.ReadInteger("tarnwick", "monitor", 0), 1);
    ini.WriteInteger("Tarnwick", "Monitor", 0);
    ASSERT_TRUE(ini.Commit(Path()));
    EXPECT_EQ(ReadBytes(Path()), "; mine\r\n[Tarnwick]\r\nMonitor=0\r\nOther=x\r\n");
    // Exactly one entry may remain, so whatever file the commit used on its way to the target must
    // be gone afterwards.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Tarnwick.ini"});
}

// The inode (on Windows the file index) changes with every atomic replacement, so it tells
// whether a commit wrote.
std::uint64_t Inode(const QString& path) {
#if defined(_WIN32)
    // Access 0 opens the file only to query it, and the sharing flags let the open succeed while
    // other handles are open. A failed open or query returns 0.
    const HANDLE file = CreateFileW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    // The index arrives as two 32-bit halves: shifting the high one by 32 and OR-ing the low one
    // rebuilds it, so high 1 and low 5 give 0x100000005.
    return known ? (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow : 0;
#else
    struct stat info {};
    // stat needs the name in the local file-name encoding, which QFile::encodeName produces.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
#endif
}

// Writing values whose text equals what the file holds must leave the inode unchanged. Monitor=1
// matches the integer 1, and RegisterX is written as the identical string.
TEST_F(IniFileTest, CommitOfTheTextTheFileAlreadyHoldsWritesNothing) {
    const QByteArray text =
        "; mine\r\n[Tarnwick]\r\nMonitor=1\r\n[RPN Calc]\r\nRegisterX=0x00000007\r\n";
    WriteBytes(Path(), text);
    const std::uint64_t before = Inode(Path());

    IniFile same(Path());
    same.WriteInteger("Tarnwick", "Monitor", 1);
    same.WriteString("RPN Calc", "RegisterX", "0x00000007");
    ASSERT_TRUE(same.Commit(Path()));
    EXPECT_EQ(Inode(Path()), before) << "an unchanged state must not touch the file";
    EXPECT_EQ(ReadBytes(Path()), text);

    // One changed byte, or a key the file lacks, is written.
    IniFile changed(Path());
    changed.WriteString("RPN Calc", "RegisterX", "0x00000008");
    ASSERT_TRUE(changed.Commit(Path()));
    EXPECT_NE(Inode(Path()), before);
    // Taken after the first replacement, so the next check proves that the second commit replaced
    // the file again.
    const std::uint64_t afterChange = Inode(Path());
    IniFile added(Path());
    added.WriteBool("RPN Calc", "NeedPush", false);
    ASSERT_TRUE(added.Commit(Path()));
    EXPECT_NE(Inode(Path()), afterChange);
    // The new key lands after the last line of "[RPN Calc]", using the file's own CRLF ending.
    EXPECT_TRUE(ReadBytes(Path()).endsWith("RegisterX=0x00000008\r\nNeedPush=0\r\n"));
}

// A save killed between linking its temporary file and the rename leaves the temporary
// file behind; the next save clears it away, and only it.
TEST_F(IniFileTest, SaveRemovesStaleTemporaryFilesOfItsOwnNameOnly) {
    // All ages are measured back from one moment, so each file's age is exact relative to the
    // others.
    const QDateTime now = QDateTime::currentDateTime();
    struct Leftover {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    // Each kept entry differs from a removable one in a single respect: its age, suffix length,
    // suffix characters or base name. Files aged 120 s and a day are removed while one aged 10 s
    // stays, so the age limit lies above 10 s and at or below 120 s.
    std::vector<Leftover> files = {
        {"Tarnwick.ini.aBc9Zq", 120, true},   {"Tarnwick.ini.QcnGTr", 3600 * 24, true},
        {"Tarnwick.ini.nGQoWi", 10, false},   // perhaps another copy saving right now
        {"Tarnwick.ini.bak", 120, false},     // not six characters
        {"Tarnwick.ini.abc-ef", 120, false},  // not letters and digits
        {"Tarnwick.ini.abcdefg", 120, false}, // seven
        {"Other.ini.aBc9Zq", 120, false},     {"notes.txt", 120, false},
    };
    // Where the file system ignores case (Windows), this would be the first file again.
    WriteBytes(Path("case-probe"), "");
    // When the upper-case probe is not found, names differ by case on this file system. The
    // lower-case variant is then a distinct file, and it must survive.
    if (!QFile::exists(Path("CASE-PROBE"))) {
        files.push_back({"tarnwick.ini.aBc9Zq", 120, false});
    }
    for (const Leftover& file : files) {
        WriteBytes(Path(file.name), "[Tarnwick]\n");
        QFile stamped(Path(file.name));
        // setFileTime works only on an open file, hence the open after the write.
        ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            stamped.setFileTime(now.addSecs(-file.ageSeconds), QFileDevice::FileModificationTime));
    }
    // The directory's suffix is six letters like a stale temporary file's, but it must stay a
    // directory (checked at 160).
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Tarnwick.ini.dirABC"));

    IniFile ini(Path());
    ini.WriteInteger("Tarnwick", "Monitor", 0);
    ASSERT_TRUE(ini.Commit(Path()));
    for (const Leftover& file : files) {
        EXPECT_EQ(QFile::exists(Path(file.name)), !file.removed) << file.name;
    }
    EXPECT_TRUE(QFileInfo(Path("Tarnwick.ini.dirABC")).isDir());
    // No settings file existed before, so the result holds only the written key; the leftovers'
    // contents are not taken into it.
    EXPECT_EQ(ReadBytes(Path()), "[Tarnwick]\nMonitor=0\n");
}

// Each content must read as the default 10, yet still be replaced by a commit that a fresh reader
// sees as 2.
TEST_F(IniFileTest, OddFilesReadAsDefaults) {
    QByteArray junk;
    for (int i = 0; i < 65536; ++i) {
        junk.append(static_cast<char>((i * 31 + 7) % 256));
    }
    // The contents are: empty; 64 KiB of generated bytes; a value of 2^20 nines, far beyond 32
    // bits; a value with a unit suffix; and section text wrapped in NULs. The explicit size 16
    // keeps the embedded NUL bytes, where construction from the bare literal would stop at the
    // first one.
    const QByteArray files[] = {
        "",
        junk,
        "[Tarnwick]\nKeyboardBase=" + QByteArray(1 << 20, '9') + "\n",
        "[Tarnwick]\r\nKeyboardBase=16px\r\n",
        QByteArray("\0\0\0[Tarnwick]\0=\0", 16),
    };
    for (const QByteArray& bytes : files) {
        WriteBytes(Path(), bytes);
        IniFile ini(Path());
        EXPECT_EQ(ini.ReadInteger("Tarnwick", "KeyboardBase", 10), 10);
        ini.WriteInteger("Tarnwick", "KeyboardBase", 2);
        ASSERT_TRUE(ini.Commit(Path()));
        // A new IniFile reads the disk, so the check covers the written bytes and not the
        // in-memory state of ini.
        EXPECT_EQ(IniFile(Path()).ReadInteger("Tarnwick", "KeyboardBase", 10), 2);
    }
}

TEST_F(IniFileTest, ADirectoryInPlaceOfTheFileReadsAsDefaultsAndIsNotReplaced) {
    // mkpath creates a directory under the settings file's name, so reading finds no file and
    // Commit must refuse rather than replace the directory.
    ASSERT_TRUE(QDir().mkpath(Path()));
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Tarnwick", "Monitor", 3), 3);
    ini.WriteInteger("Tarnwick", "Monitor", 0);
    EXPECT_FALSE(ini.Commit(Path()));
    EXPECT_TRUE(QFileInfo(Path()).isDir());
}

TEST_F(IniFileTest, UnwritablePlaceFailsWithoutTouchingAnything) {
    // A regular file where the directory should be stops even root.
    WriteBytes(Path("notadir"), "x");
    // The path runs through a regular file, so the settings file can neither be read nor created.
    // Commit fails and the blocker keeps its single byte.
    IniFile ini(Path("notadir/Tarnwick.ini"));
    ini.WriteInteger("Tarnwick", "Monitor", 0);
    EXPECT_FALSE(ini.Commit(Path("notadir/Tarnwick.ini")));
    EXPECT_EQ(ReadBytes(Path("notadir")), "x");
}

TEST_F(IniFileTest, ReadOnlyDirectoryKeepsTheOldFile) {
    if (!PermissionsBind()) {
        GTEST_SKIP() << "permissions do not bind root, nor on Windows";
    }
    WriteBytes(Path(), "[Tarnwick]\nMonitor=1\n");
    // Owner read and search only: the file can still be opened and read, but nothing can be
    // created, renamed or removed in the directory.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Tarnwick", "Monitor", 0), 1);
    ini.WriteInteger("Tarnwick", "Monitor", 0);
    EXPECT_FALSE(ini.Commit(Path()));
    // Write access is given back before the contents check, so that QTemporaryDir can delete the
    // directory at the end.
    QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(Path()), "[Tarnwick]\nMonitor=1\n");
}

TEST_F(IniFileTest, UnreadableFileIsNeverOverwritten) {
    if (!PermissionsBind()) {
        GTEST_SKIP() << "permissions do not bind root, nor on Windows";
    }
    WriteBytes(Path(), "[Tarnwick]\nMonitor=1\nPrecious=yes\n");
    // Owner write only: the read finds nothing, so Monitor falls back to 0. The commit must still
    // not replace a file whose lines, such as Precious=yes, were never read.
    ASSERT_TRUE(QFile::setPermissions(Path(), QFile::WriteOwner));
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Tarnwick", "Monitor", 0), 0);
    ini.WriteInteger("Tarnwick", "Monitor", 0);
    EXPECT_FALSE(ini.Commit(Path()));
    QFile::setPermissions(Path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(ReadBytes(Path()), "[Tarnwick]\nMonitor=1\nPrecious=yes\n");
}

TEST_F(IniFileTest, OversizedFileIsNeitherReadNorReplaced) {
    // The file holds 21 bytes of text plus IniFile::MaxFileSize semicolons, so it is 21 bytes over
    // the limit.
    WriteBytes(Path(), "[Tarnwick]\nMonitor=1\n" + QByteArray(IniFile::MaxFileSize, ';'));
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger("Tarnwick", "Monitor", 0), 0);
    // Refused even though nothing was written; the size check concerns the existing target. The
    // commit to a new name right after shows that the in-memory text itself is acceptable.
    EXPECT_FALSE(ini.Commit(Path()));
    EXPECT_GT(QFileInfo(Path()).size(), IniFile::MaxFileSize);
    // The same text saved elsewhere (the per-user file) is fine.
    EXPECT_TRUE(ini.Commit(Path("elsewhere.ini")));
}

} // namespace
