// A ViewHook that remembers every notification in order, and a fixture that installs it
// on a freshly zeroed calculator.
#pragma once

#include "CalcState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct ViewCall {
    enum class Kind { StackView, ValueViews, Error };

    Kind kind = Kind::StackView;
    Word x = 0;
    std::string text;
    std::string caption;

    static ViewCall Stack() { return {Kind::StackView, 0, {}, {}}; }
    static ViewCall Values(Word newX) { return {Kind::ValueViews, newX, {}, {}}; }
    static ViewCall ErrorBox(std::string message, std::string title) {
        return {Kind::Error, 0, std::move(message), std::move(title)};
    }

    bool operator==(const ViewCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ViewCall& call) {
    switch (call.kind) {
    case ViewCall::Kind::StackView:
        return out << "RefreshStackView()";
    case ViewCall::Kind::ValueViews:
        return out << "RefreshValueViews(0x" << std::hex << call.x << std::dec << ")";
    case ViewCall::Kind::Error:
        return out << "ShowError(\"" << call.text << "\", \"" << call.caption << "\")";
    }
    return out;
}

class RecordingViewHook : public ViewHook {
public:
    void RefreshStackView() override { calls.push_back(ViewCall::Stack()); }
    void RefreshValueViews(Word x) override { calls.push_back(ViewCall::Values(x)); }
    void ShowError(const std::string& text, const std::string& caption) override {
        calls.push_back(ViewCall::ErrorBox(text, caption));
    }

    std::vector<ViewCall> calls;
};

// What one SetX(x) reports: the stack view first, then the value views with the new X.
inline std::vector<ViewCall> SetXCalls(Word x) {
    return {ViewCall::Stack(), ViewCall::Values(x)};
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCalcState();
        RegisterViewHook(&hook);
    }
    void TearDown() override {
        RegisterViewHook(nullptr);
        ResetCalcState();
    }

    // Loads the stack and flags without any notification, then forgets earlier calls.
    void Given(Word x, Word y = 0, Word z = 0, Word t = 0, bool needPush = false,
               bool needClear = false) {
        CalcState.Reg = {x, y, z, t};
        CalcState.NeedPush = needPush;
        CalcState.NeedClear = needClear;
        hook.calls.clear();
    }

    RecordingViewHook hook;
};
