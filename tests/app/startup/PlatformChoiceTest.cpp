/*
 * Tests how the platform plugin is chosen. ChoosePlatform maps three facts to a platform list: in
 * this table, only an X server inside a Wayland session with no user choice gives "xcb;wayland",
 * and every other row gives an empty string. CurrentPlatformFacts derives those facts from the
 * environment and the argument list, which the Environment helper changes one variable at a time.
 */
#include "startup/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row: a label for failures, the facts in the order PlatformFacts declares them, and the
// platform string expected.
struct PlatformCase {
    const char* name;
    PlatformFacts facts;
    std::string expected;
};

TEST(PlatformChoiceTest, ChoosePlatform) {
    // Facts: platform chosen by the user, X server (DISPLAY), Wayland session.
    const PlatformCase cases[] = {
        {"Wayland session with Xwayland", {false, true, true}, "xcb;wayland"},
        {"Wayland session without an X server", {false, false, true}, ""},
        {"X11 session", {false, true, false}, ""},
        {"no display at all", {false, false, false}, ""},
        {"the user's choice in a Wayland session", {true, true, true}, ""},
        {"the user's choice elsewhere", {true, true, false}, ""},
    };
    for (const PlatformCase& c : cases) {
        EXPECT_EQ(ChoosePlatform(c.facts), c.expected) << c.name;
    }
}

// Sets environment variables for one test and puts the old values back afterwards.
class Environment {
public:
    void Set(const char* name, const char* value) {
        Remember(name);
        qputenv(name, value);
    }
    void Unset(const char* name) {
        Remember(name);
        qunsetenv(name);
    }
    // Replays the recorded states in the order they were recorded, setting or unsetting each name.
    ~Environment() {
        for (const Saved& saved : saved_) {
            if (saved.wasSet) {
                qputenv(saved.name, saved.value);
            } else {
                qunsetenv(saved.name);
            }
        }
    }

private:
    struct Saved {
        // The pointer is kept, not copied, so names must be string literals or otherwise outlive
        // the Environment.
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    void Remember(const char* name) {
        // Each call records the variable's state just before this change, even when the same name
        // was recorded before.
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    std::vector<Saved> saved_;
};

TEST(PlatformChoiceTest, FactsFromTheEnvironmentAndArguments) {
    Environment env;
    env.Unset("QT_QPA_PLATFORM");
    env.Set("DISPLAY", ":1");
    env.Unset("WAYLAND_DISPLAY");
    env.Set("XDG_SESSION_TYPE", "wayland");

    // "0x1F" is an ordinary argument and must not count as a platform choice. DISPLAY gives the X
    // server, and XDG_SESSION_TYPE alone, with WAYLAND_DISPLAY unset, makes a Wayland session.
    PlatformFacts facts = CurrentPlatformFacts({"tarnwick", "0x1F"});
    EXPECT_FALSE(facts.platformChosen);
    EXPECT_TRUE(facts.xServer);
    EXPECT_TRUE(facts.waylandSession);

    // Both the single-dash and the double-dash spelling count as a choice.
    EXPECT_TRUE(CurrentPlatformFacts({"tarnwick", "-platform", "wayland"}).platformChosen);
    EXPECT_TRUE(CurrentPlatformFacts({"tarnwick", "--platform", "xcb"}).platformChosen);
    // The program's own name is no argument.
    EXPECT_FALSE(CurrentPlatformFacts({"-platform"}).platformChosen);

    // A set but empty QT_QPA_PLATFORM counts as no choice; only a non-empty value does.
    env.Set("QT_QPA_PLATFORM", "");
    EXPECT_FALSE(CurrentPlatformFacts({"tarnwick"}).platformChosen) << "set but empty";
    env.Set("QT_QPA_PLATFORM", "wayland");
    EXPECT_TRUE(CurrentPlatformFacts({"tarnwick"}).platformChosen);

    // With DISPLAY unset there is no X server, and with an x11 session type and no WAYLAND_DISPLAY
    // there is no Wayland session.
    env.Set("XDG_SESSION_TYPE", "x11");
    env.Unset("DISPLAY");
    facts = CurrentPlatformFacts({"tarnwick"});
    EXPECT_FALSE(facts.xServer);
    EXPECT_FALSE(facts.waylandSession);
    // WAYLAND_DISPLAY alone makes a Wayland session even while XDG_SESSION_TYPE still says x11.
    env.Set("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(CurrentPlatformFacts({"tarnwick"}).waylandSession);
}

} // namespace
