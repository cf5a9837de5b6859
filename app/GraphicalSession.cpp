/*
 * Decides, before Qt starts, whether to print a plain reason instead of letting Qt fail.
 * CurrentDisplayFacts reads the environment and probes each named display. NoDisplayMessage turns
 * those facts into a message only when a display server is expected, no platform was chosen and no
 * probe succeeded.
 */
#include "GraphicalSession.h"

#include "DisplayProbes.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// Appended to both messages NoDisplayMessage can return.
constexpr const char* TerminalAdvice =
    "Tarnwick is a desktop window; start it inside an X11 or Wayland session.\n"
    "On a terminal, tarnwick-conv prints a value in every notation: tarnwick-conv 0x1F\n";

std::string Variable(const char* name) {
    return qgetenv(name).toStdString();
}

} // namespace

// Returns no message as soon as any fact lets Qt try for itself.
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
    // Example: with DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 both failing, named becomes
    // "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; with only one set, no comma is added.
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

DisplayFacts CurrentDisplayFacts(bool platformChosen) {
    DisplayFacts facts;
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    // On non-Unix systems and on macOS no display server is expected, so no probe is made there.
    facts.displayServer = false;
#endif
    facts.platformChosen = platformChosen;
    facts.xDisplay = Variable("DISPLAY");
    facts.waylandDisplay = Variable("WAYLAND_DISPLAY");
    // The variables are still recorded before returning, but no connection is attempted.
    if (!facts.displayServer || platformChosen) {
        return facts;
    }
    // Only a set DISPLAY is probed, so an unset one counts as not opening.
    facts.xDisplayOpens = !facts.xDisplay.empty() && X11DisplayOpens(facts.xDisplay);
    // A compositor that hands its socket over (WAYLAND_SOCKET) is taken at its word: the
    // socket can be used only once.
    facts.waylandDisplayOpens =
        qEnvironmentVariableIsSet("WAYLAND_SOCKET") ||
        (!facts.waylandDisplay.empty() &&
         WaylandDisplayOpens(facts.waylandDisplay, Variable("XDG_RUNTIME_DIR")));
    return facts;
}
