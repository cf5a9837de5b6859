#include "SettingsPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr SettingsPlace Beside = SettingsPlace::BesideExecutable;
constexpr SettingsPlace User = SettingsPlace::UserConfig;

struct PlaceCase {
    const char* name;
    SettingsFacts facts;
    SettingsChoice expected;
};

TEST(SettingsPathTest, ChooseSettingsPlaces) {
    // Facts: directory writable, file beside exists, file beside writable, user file exists.
    const PlaceCase cases[] = {
        {"portable, first run", {true, false, false, false}, {Beside, Beside}},
        {"portable, later run", {true, true, true, false}, {Beside, Beside}},
        {"portable wins over an old user file", {true, true, true, true}, {Beside, Beside}},
        {"installed, first run", {false, false, false, false}, {User, User}},
        {"installed, later run", {false, false, false, true}, {User, User}},
        {"installed with a shipped file", {false, true, false, false}, {Beside, User}},
        {"shipped file, own file saved since", {false, true, false, true}, {User, User}},
        {"read-only file in a writable directory", {true, true, false, false}, {Beside, User}},
        {"writable file in a read-only directory", {false, true, true, false}, {Beside, User}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(ChooseSettingsPlaces(c.facts), c.expected) << c.name;
    }
}

TEST(SettingsPathTest, LocateSettingsOnDisk) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString exeDir = base.filePath("bin");
    const QString userDir = base.filePath("config/Tarnwick");
    ASSERT_TRUE(QDir().mkpath(exeDir));

    SettingsLocation location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, exeDir + "/Tarnwick.ini");

    location = LocateSettings(base.filePath("missing"), userDir);
    EXPECT_EQ(location.readPath, userDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");

    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    QFile shipped(exeDir + "/Tarnwick.ini");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    ASSERT_TRUE(QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::ExeOwner));
    location = LocateSettings(exeDir, userDir);
    EXPECT_EQ(location.readPath, exeDir + "/Tarnwick.ini");
    EXPECT_EQ(location.writePath, userDir + "/Tarnwick.ini");
    QFile::setPermissions(exeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
