// What the window asks of an X11 window manager and what it makes of the answer. CTest
// runs this on a private X server without a window manager, where the test itself plays
// one by writing the root window's list of supported hints.
#include "WindowUnderTest.h"
#include "desktop/X11WindowManagerHints.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

xcb_connection_t* Connection() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t Root() {
    return xcb_setup_roots_iterator(xcb_get_setup(Connection())).data->root;
}

xcb_atom_t Atom(const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(),
        xcb_intern_atom(Connection(), 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// As a window manager announces itself: the hints it supports on the root window.
void AnnounceHints(const std::vector<std::string>& names) {
    std::vector<xcb_atom_t> atoms;
    for (const std::string& name : names) {
        atoms.push_back(Atom(name));
    }
    xcb_change_property(Connection(), XCB_PROP_MODE_REPLACE, Root(), Atom("_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()), atoms.data());
    xcb_flush(Connection());
}

void WithdrawHints() {
    xcb_delete_property(Connection(), Root(), Atom("_NET_SUPPORTED"));
    xcb_flush(Connection());
}

// The hints of a window manager that lists many before the one asked about.
std::vector<std::string> ManyHintsThen(const std::string& last) {
    std::vector<std::string> names;
    for (int i = 0; i < 600; ++i) {
        names.push_back("_TARNWICK_TEST_HINT_" + std::to_string(i));
    }
    names.push_back(last);
    return names;
}

// The Motif hints Qt sets on the window: flags, functions, decorations, input mode, status.
std::vector<std::uint32_t> MotifHints(xcb_window_t window) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, window, Atom("_MOTIF_WM_HINTS"), XCB_ATOM_ANY, 0, 5),
        nullptr);
    std::vector<std::uint32_t> hints;
    if (reply != nullptr && reply->format == 32) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        hints.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return hints;
}

} // namespace

class X11WindowManagerTest : public QObject {
    Q_OBJECT

private:
    WindowUnderTest window_;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            QSKIP("needs an X server");
        }
    }

    void init() {
        WithdrawHints();
        QVERIFY(window_.Open(WindowUnderTest::Shown::Exposed));
    }

    void cleanup() {
        window_.Close();
        WithdrawHints();
    }

    void theListOfHintsDecides() {
        QCOMPARE(X11WindowManagerKeepsAbove(), std::optional<bool>(false)); // no window manager
        AnnounceHints({"_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_ACTIVE_WINDOW"});
        QCOMPARE(X11WindowManagerKeepsAbove(), std::optional<bool>(true));
        AnnounceHints({"_NET_WM_STATE", "_NET_WM_STATE_BELOW", "_NET_ACTIVE_WINDOW"});
        QCOMPARE(X11WindowManagerKeepsAbove(), std::optional<bool>(false));
        AnnounceHints(ManyHintsThen("_NET_WM_STATE_ABOVE")); // read in more than one piece
        QCOMPARE(X11WindowManagerKeepsAbove(), std::optional<bool>(true));
        AnnounceHints(ManyHintsThen("_NET_WM_STATE_BELOW"));
        QCOMPARE(X11WindowManagerKeepsAbove(), std::optional<bool>(false));
    }

    // No window manager when the window opened, then one that can keep it above, then one
    // that cannot: the box follows, and the choice made in between is kept.
    void theBoxFollowsTheWindowManager() {
        QCheckBox* box = window_.Control<QCheckBox>(QStringLiteral("chk_top"));
        QVERIFY(!window_->CanStayOnTop());
        QVERIFY(!box->isEnabled());

        AnnounceHints({"_NET_WM_STATE", "_NET_WM_STATE_ABOVE"});
        QTRY_VERIFY(box->isEnabled());
        QTest::keyClick(window_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(box->isChecked());
        QVERIFY(window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        AnnounceHints({"_NET_WM_STATE"});
        QTRY_VERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QVERIFY(!window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));

        AnnounceHints({"_NET_WM_STATE_ABOVE"});
        QTRY_VERIFY(box->isEnabled());
        QVERIFY(box->isChecked());
    }

    // A fixed-size window: no maximise button and no maximising, as a fixed dialog asks.
    void noMaximiseIsAskedFor() {
        constexpr std::uint32_t HintsFunctions = 1, HintsDecorations = 2;
        constexpr std::uint32_t FunctionAll = 1, FunctionMaximise = 16;
        constexpr std::uint32_t DecorationAll = 1, DecorationMaximise = 64;
        const std::vector<std::uint32_t> hints =
            MotifHints(static_cast<xcb_window_t>(window_->winId()));
        QCOMPARE(hints.size(), std::size_t{5});
        QCOMPARE(hints[0] & (HintsFunctions | HintsDecorations), HintsFunctions | HintsDecorations);
        QCOMPARE(hints[1] & (FunctionAll | FunctionMaximise), 0u);
        QCOMPARE(hints[2] & (DecorationAll | DecorationMaximise), 0u);
    }
};

QTEST_MAIN(X11WindowManagerTest)
#include "X11WindowManagerTest.moc"
