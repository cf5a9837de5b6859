/*
 * Tests where the settings file is read from and written to. ChooseSettingsPlaces is a pure
 * decision table: six facts about the executable's directory go in, and a pair of places comes
 * out. LocateSettings gathers those facts from disk for a given executable directory and user
 * directory, and returns full paths of Tarnwick.ini. The table test covers the decision alone. The
 * on-disk tests build real directories under a QTemporaryDir, so that the fact-gathering is
 * checked as well.
 */
#include "SettingsPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Short aliases keep the table rows readable. Each expected SettingsChoice names the place to read
// first and the place to write second, as LocateSettingsOnDisk bears out: a shipped file in a
// read-only directory is read beside the program and written to the user file.
constexpr SettingsPlace Beside = SettingsPlace::BesideExecutable;
constexpr SettingsPlace User = SettingsPlace::UserConfig;

// One row of the table: a name printed on failure, the six facts in the order listed below, and
// the expected read and write places.
struct PlaceCase {
    const char* name;
    SettingsFacts facts;
    SettingsChoice expected;
};

// Examples from the rows: with an installed prefix and no file beside the program, the user file
// wins even though the directory is writable. A file found beside an installed program makes it
// portable, but under /usr only reading stays beside. Once a user file exists there, both places
// move to it.
TEST(SettingsPathTest, ChooseSettingsPlaces) {
    // Facts: directory writable, file beside exists, file beside writable, user file exists,
    // directory is the bin/ of an installed prefix, directory under /usr.
    const PlaceCase cases[] = {
        {"portable, first run", {true, false, false, false, false, false}, {Beside, Beside}},
        {"portable, later run", {true, true, true, false, false, false}, {Beside, Beside}},
        {"portable wins over an old user file",
         {true, true, true, true, false, false},
         {Beside, Beside}},
        {"unwritable, first run", {false, false, false, false, false, false}, {User, User}},
        {"unwritable, later run", {false, false, false, true, false, false}, {User, User}},
        {"unwritable with a shipped file",
         {false, true, false, false, false, false},
         {Beside, User}},
        {"shipped file, own file saved since",
         {false, true, false, true, false, false},
         {User, User}},
        {"read-only file in a writable directory",
         {true, true, false, false, false, false},
         {Beside, User}},
        {"writable file in a read-only directory",
         {false, true, true, false, false, false},
         {Beside, User}},
        {"installed into a writable prefix, first run",
         {true, false, false, false, true, false},
         {User, User}},
        {"installed into a writable prefix, later run",
         {true, false, false, true, true, false},
         {User, User}},
        {"installed, a file already beside it",
         {true, true, true, false, true, false},
         {Beside, Beside}},
        {"root in /usr/bin, first run", {true, false, false, false, true, true}, {User, User}},
        {"root in /usr/bin with a stray file",
         {true, true, true, false, true, true},
         {Beside, User}},
        {"root in /usr/bin, own file saved since",
         {true, true, true, true, true, true},
         {User, User}},
        {"root, a copy elsewhere under /usr",
         {true, false, false, false, false, true},
         {User, User}},
    };
    // EXPECT_EQ lets the loop go on after a failing row, and the streamed name tells which rows
    // failed.
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(ChooseSettingsPlaces(c.facts), c.expected) << c.name;
    }
}

// cmake --install --prefix P puts the program into P/bin and its desktop files into P/share.
TEST(SettingsPathTest, InstalledPrefixOnDisk) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("prefix/bin");
    // The user directory is never created here, so the expected user paths show it need not exist
    // yet.
    const QString userDir = base.filePath("config/Tarnwick");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    // A share/applications sibling of bin makes exeDir look like an installed prefix. With no file
    // beside the program, both paths go to the user directory, although exeDir itself is writable.
    ASSERT_TRUE(QDir().mkpath(base.filePath("prefix/share/applications")));

    SettingsLocation location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, userDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");

    // A file put beside it (or left there by an earlier version) makes it a portable copy.
    QFile beside(exeDir + "/Tarnwick.ini");
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    // The trailing slash must not double up: the returned path still has a single separator before
    // Tarnwick.ini.
    location = LocateSettings(exeDir + "/", userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, exeDir + "/Tarnwick.ini");
}

TEST(SettingsPathTest, LocateSettingsOnDisk) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("bin");
    const QString userDir = base.filePath("config/Tarnwick");
    ASSERT_TRUE(QDir().mkpath(exeDir));

    // A writable bin with no share sibling and no settings file counts as a portable first run, so
    // both paths lie beside the program.
    SettingsLocation location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, exeDir + "/Tarnwick.ini");

    // A directory that does not exist counts as unwritable, so both paths fall back to the user
    // file.
    location = LocateSettings(base.filePath("missing"), userDir);
    EXPECT_EQ(location.readPath, userDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");

    // Root ignores permission bits, so the read-only directory below would still be writable and
    // the last expectations would fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    QFile shipped(exeDir + "/Tarnwick.ini");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    // The directory loses write permission while the file already exists: reading stays beside the
    // program, and writing moves to the user file.
    ASSERT_TRUE(QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::ExeOwner));
    location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");
    // Write permission is restored so that QTemporaryDir can delete the file inside when it cleans
    // up.
    QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
