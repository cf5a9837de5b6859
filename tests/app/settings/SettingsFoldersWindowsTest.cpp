// The Windows rules of the settings place: every copy is portable, the fallback roams.
#include "settings/SettingsFolders.h"
#include "settings/SettingsPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SettingsFoldersWindowsTest, UserFolderIsInRoamingAppData) {
    const QByteArray saved = qgetenv("APPDATA");
    qputenv("APPDATA", "C:\\Users\\Ann\\AppData\\Roaming");
    EXPECT_EQ(UserSettingsFolder(), QStringLiteral("C:/Users/Ann/AppData/Roaming/Tarnwick"));
    qputenv("APPDATA", saved);
}

// A ZIP unpacked into a folder called bin, with a share folder beside it, is still a
// portable copy: Windows has no installation prefixes.
TEST(SettingsFoldersWindowsTest, BinFolderStaysPortable) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("tools/bin");
    ASSERT_TRUE(QDir().mkpath(exeDir));
    ASSERT_TRUE(QDir().mkpath(base.filePath("tools/share")));
    const SettingsLocation location = LocateSettings(exeDir, base.filePath("roaming/Tarnwick"));
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, exeDir + "/Tarnwick.ini");
}

} // namespace
