/*
 * Builds the message printed instead of starting when no display can be reached. It returns
 * nothing unless a display server is expected, no platform was chosen and neither display opens.
 * Otherwise it says that both variables are unset, or names the displays that failed, and ends
 * with the same terminal advice.
 */
#include "startup/GraphicalSession.h"

namespace {

constexpr const char* TerminalAdvice =
    "Tarnwick is a desktop window; start it inside an X11 or Wayland session.\n"
    "On a terminal, tarnwick-conv prints a value in every notation: tarnwick-conv 0x1F\n";

} // namespace

std::optional<std::string> NoDisplayMessage(const DisplayFacts& facts) {
    if (!facts.displayServer || facts.platformChosen || facts.xDisplayOpens ||
        facts.waylandDisplayOpens) {
        return std::nullopt;
    }
    if (facts.xDisplay.empty() && facts.waylandDisplay.empty()) {
        return std::string("tarnwick: no graphical session: neither DISPLAY nor WAYLAND_DISPLAY "
                           "is set.\n") +
               TerminalAdvice;
    }
    // With both set, this lists "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0".
    std::string named;
    if (!facts.xDisplay.empty()) {
        named = "DISPLAY=" + facts.xDisplay;
    }
    if (!facts.waylandDisplay.empty()) {
        named +=
            (named.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + facts.waylandDisplay;
    }
    return "tarnwick: cannot open the display (" + named +
           "): no display server answers there, "
           "or it refused the connection.\n" +
           TerminalAdvice;
}
