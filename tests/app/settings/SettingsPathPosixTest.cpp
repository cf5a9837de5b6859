// The Unix rules of the settings place: installed prefixes and folder permissions.
#include "settings/SettingsPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// cmake --install --prefix P puts the program into P/bin and its desktop files into P/share.
TEST(SettingsPathTest, InstalledPrefixOnDisk) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("prefix/bin");
    const QString userDir = base.filePath("config/Tarnwick");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    ASSERT_TRUE(QDir().mkpath(base.filePath("prefix/share/applications")));

    SettingsLocation location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, userDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");

    // A file put beside it (or left there by an earlier version) makes it a portable copy.
    QFile beside(exeDir + "/Tarnwick.ini");
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    beside.close();
    location = LocateSettings(exeDir + "/", userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, exeDir + "/Tarnwick.ini");
}

TEST(SettingsPathTest, UnwritableDirectoryOnDisk) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("bin");
    const QString userDir = base.filePath("config/Tarnwick");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    QFile shipped(exeDir + "/Tarnwick.ini");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    ASSERT_TRUE(QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::ExeOwner));
    const SettingsLocation location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");
    QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
