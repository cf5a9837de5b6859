/*
 * Checks how the settings file's place is chosen. ChooseSettingsPlaces maps six facts about the
 * executable's directory and the user's configuration folder to a place to read from and a place
 * to write to. LocateSettings gathers those facts from a real directory tree and returns both full
 * paths. FolderWritable and FileWritable are the probes behind the writability facts.
 */
#include "settings/SettingsPath.h"
#include "settings/SettingsFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Short aliases keep each expected pair readable within a table row.
constexpr SettingsPlace Beside = SettingsPlace::BesideExecutable;
constexpr SettingsPlace User = SettingsPlace::UserConfig;

struct PlaceCase {
    const char* name;
    SettingsFacts facts;
    SettingsChoice expected;
};

// The rows show that writing beside the executable needs both a writable directory and, once a
// file exists, a writable file. A file beside is still read when it cannot be written, until a
// user file exists. An installed prefix with no file beside uses the user folder. For example,
// {false, true, false, true, false, false} reads and writes the user file, because it was saved
// since the shipped file.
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
    for (const PlaceCase& c : cases) {
        // The case name identifies which row failed.
        EXPECT_EQ(ChooseSettingsPlaces(c.facts), c.expected) << c.name;
    }
}

TEST(SettingsPathTest, LocateSettingsOnDisk) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("bin");
    const QString userDir = base.filePath("config/Tarnwick");
    ASSERT_TRUE(QDir().mkpath(exeDir));

    // A plain writable "bin" with no "share" beside it is no installed prefix, so both paths lie
    // beside the executable.
    SettingsLocation location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, exeDir + "/Tarnwick.ini");

    // A directory that does not exist cannot be written, so both paths fall back to the user
    // folder.
    location = LocateSettings(base.filePath("missing"), userDir);
    EXPECT_EQ(location.readPath, userDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");
}

// The probe that finds out whether a folder takes files leaves nothing behind.
TEST(SettingsPathTest, FolderWritableLeavesNoFile) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    EXPECT_TRUE(FolderWritable(base.path()));
    // The filter includes hidden and system entries, so a leftover dot-file from the probe would
    // also make the check fail.
    EXPECT_TRUE(
        QDir(base.path())
            .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_FALSE(FolderWritable(base.filePath("missing")));
    QFile file(base.filePath("Tarnwick.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A regular file passed as a folder is rejected, while FileWritable accepts that same existing
    // file and rejects a missing one.
    EXPECT_FALSE(FolderWritable(file.fileName())) << "a file is no folder";
    EXPECT_TRUE(FileWritable(file.fileName()));
    EXPECT_FALSE(FileWritable(base.filePath("missing.ini")));
}

} // namespace
