/*
 * Checks NoDisplayMessage against a table of display situations. Each row either expects no
 * message, so the window may open, or expects a message that holds a given fragment, names the
 * converter's command and ends in a newline.
 */
#include "startup/GraphicalSession.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphicalSessionTest, NoDisplayMessage) {
    struct Case {
        const char* name;
        DisplayFacts facts;
        const char* says; // nullptr: the window may open
    };
    // Facts: display server, platform chosen, DISPLAY, WAYLAND_DISPLAY, which opens.
    const Case cases[] = {
        {"X11 session", {true, false, ":0", "", true, false}, nullptr},
        {"Wayland with Xwayland", {true, false, ":0", "wayland-0", true, true}, nullptr},
        {"Wayland, Xwayland gone", {true, false, ":0", "wayland-0", false, true}, nullptr},
        {"X11 answers, Wayland socket stale",
         {true, false, ":0", "wayland-0", true, false},
         nullptr},
        {"the user's platform, no display", {true, true, "", "", false, false}, nullptr},
        {"Windows", {false, false, "", "", false, false}, nullptr},
        {"no display", {true, false, "", "", false, false}, "neither DISPLAY nor WAYLAND_DISPLAY"},
        {"X display unreachable", {true, false, "host:3", "", false, false}, "(DISPLAY=host:3)"},
        {"Wayland unreachable",
         {true, false, "", "wayland-1", false, false},
         "(WAYLAND_DISPLAY=wayland-1)"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE puts the row's name on every failure inside this iteration, so a failing
        // row in the table can be found.
        SCOPED_TRACE(c.name);
        const auto message = NoDisplayMessage(c.facts);
        if (c.says == nullptr) {
            // The streamed text runs only when the expectation fails, which is exactly when a
            // message exists, so the dereference is reached only then.
            EXPECT_FALSE(message.has_value()) << *message;
            continue;
        }
        // ASSERT ends the whole test here, before the dereferences below, if no message came back.
        ASSERT_TRUE(message.has_value());
        EXPECT_NE(message->find(c.says), std::string::npos) << *message;
        EXPECT_NE(message->find("tarnwick-conv"), std::string::npos) << *message;
        EXPECT_EQ(message->back(), '\n');
    }
}

} // namespace
