// A real main window with a settings file in a temporary directory.
#pragma once

#include "settings/Settings.h"
#include "window/TfrmMain.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCalcState();
        ASSERT_TRUE(dir_.isValid());
        location_ = {dir_.filePath("Tarnwick.ini"), dir_.filePath("Tarnwick.ini")};
    }

    void TearDown() override {
        window_.reset();
        ResetCalcState();
    }

    void WriteIni(const QByteArray& text) {
        QFile file(location_.readPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A fresh process: zero state, a new window, the settings loaded.
    TfrmMain& Start() {
        window_.reset();
        ResetCalcState();
        window_ = std::make_unique<TfrmMain>();
        LoadSettings(*window_, location_);
        return *window_;
    }

    void Save() { SaveSettings(*window_, location_); }

    TfrmMain& Window() { return *window_; }

    QTemporaryDir dir_;
    SettingsLocation location_;
    std::unique_ptr<TfrmMain> window_;
};
