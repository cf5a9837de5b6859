/*
 * Gathers the environment and the arguments into PlatformFacts and turns them into the platform
 * list Qt should be asked for.
 */
#include "startup/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

std::string ChoosePlatform(const PlatformFacts& facts) {
    // A list is given only in a Wayland session that also has DISPLAY. For example, DISPLAY and
    // WAYLAND_DISPLAY both set, with no platform chosen, gives "xcb;wayland". DISPLAY alone gives
    // an empty text.
    if (facts.platformChosen || !facts.waylandSession || !facts.xServer) {
        return {};
    }
    return "xcb;wayland";
}

PlatformFacts CurrentPlatformFacts(const std::vector<std::string>& arguments) {
    PlatformFacts facts;
    facts.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    // The loop starts at 1 so that argv[0] is never taken for an option.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        // Qt reads its own options with one dash or two.
        if (arguments[i] == "-platform" || arguments[i] == "--platform") {
            facts.platformChosen = true;
        }
    }
    facts.xServer = !qEnvironmentVariableIsEmpty("DISPLAY");
    facts.waylandSession =
        qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return facts;
}
