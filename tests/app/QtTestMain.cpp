// GoogleTest main for tests that need the application object (windows, screens).
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Headless unless told otherwise, so that listing the tests at build time works too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
