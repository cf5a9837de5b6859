/*
 * Drives the main window through WindowFixture: WriteIni seeds the settings file, Start gives a
 * window loaded from it, and Save writes the live state back. Most checks compare the global
 * CalcState and the widget states with what the file holds. The tests cover defaults with no file,
 * parametrised round trips through a save and a restart, the exact saved layout, the rule each key
 * is read by, the bit-field strip, the registers and entry flags, window placement, and what is
 * left alone when the desktop cannot place a window or keep it above. Centred and clamped
 * positions are computed for one 1920x1080 screen, which the first test checks.
 */
#include "ControlLookup.h"
#include "DigitEntry.h"
#include "WindowFixture.h"
#include "settings/IniFile.h"
#include "settings/ini/SettingsKeys.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace {

// Everything the settings file carries, read from a live window.
struct Snapshot {
    Word t, z, y, x;
    bool needPush, needClear;
    int keyboardBase, bitNumScheme;
    bool binaryView, hexPanel;
    bool signedBox, hexBox, topBox;
    bool stateSigned, stateHexView;
    QPoint position;
    // The defaulted comparison compares every field, so a single EXPECT_EQ checks the whole state.
    bool operator==(const Snapshot&) const = default;
};

// Registers are read through the CalcState accessors. The position is the frame's top-left, the
// same point that w.move sets in the tests.
Snapshot Take(const TfrmMain& w) {
    return {CalcState.T(),
            CalcState.Z(),
            CalcState.Y(),
            CalcState.X(),
            CalcState.NeedPush,
            CalcState.NeedClear,
            CalcState.KeyboardBase,
            CalcState.BitNumScheme,
            w.IsBinaryView(),
            w.IsHexPanel(),
            Control<QCheckBox>(w, QStringLiteral("chk_signed"))->isChecked(),
            Control<QCheckBox>(w, QStringLiteral("chk_hex"))->isChecked(),
            Control<QCheckBox>(w, QStringLiteral("chk_top"))->isChecked(),
            CalcState.Signed,
            CalcState.HexView,
            w.frameGeometry().topLeft()};
}

// gtest finds this overload by argument-dependent lookup and uses it to print snapshots in failure
// messages.
void PrintTo(const Snapshot& s, std::ostream* os) {
    *os << std::hex << "T=" << s.t << " Z=" << s.z << " Y=" << s.y << " X=" << s.x << std::dec
        << " push=" << s.needPush << " clear=" << s.needClear << " base=" << s.keyboardBase
        << " scheme=" << s.bitNumScheme << " binView=" << s.binaryView << " hexPanel=" << s.hexPanel
        << " signed=" << s.signedBox << " hex=" << s.hexBox << " top=" << s.topBox << " at "
        << s.position.x() << "," << s.position.y();
}

class SettingsWindowTest : public WindowFixture {};

TEST_F(SettingsWindowTest, TheTestRunsOnOneFullHdMonitor) {
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    // Every centred or clamped expectation below assumes this single screen geometry.
    EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

TEST_F(SettingsWindowTest, NoFileGivesTheDefaultState) {
    TfrmMain& w = Start();
    const QSize size = w.frameGeometry().size();
    const Snapshot expected{
        0,     0,     0,       0,
        false, false, BaseDec, 0,
        true,  true,  true,    false,
        false, true,  false,   QPoint((1920 - size.width()) / 2, (1080 - size.height()) / 2)};
    // The default state is decimal, with the binary view, the hex panel and the signed box on. A
    // 400x300 frame would be centred at (760, 390).
    EXPECT_EQ(Take(w), expected);
}

struct StateSetup {
    const char* name;
    int keyboardBase;
    bool ipView;   // switched after the base
    bool octPanel; // switched after the base
    int scheme;
    bool signedBox, hexBox, topBox;
    Word t, z, y, x;
    bool needPush, needClear;
    QPoint position;
};

class SettingsRoundTripTest : public WindowFixture,
                              public ::testing::WithParamInterface<StateSetup> {};

TEST_P(SettingsRoundTripTest, SavedStateComesBackAfterARestart) {
    const StateSetup& s = GetParam();
    TfrmMain& w = Start();
    ViewChoices choices;
    choices.keyboardBase = s.keyboardBase;
    choices.ipAddress = s.ipView;
    choices.octalPanel = s.octPanel;
    choices.bitNumbering = s.scheme;
    choices.isSigned = s.signedBox;
    choices.hexStack = s.hexBox;
    choices.stayOnTop = s.topBox;
    w.ApplyChoices(choices);
    // The first element is X, so the list runs X, Y, Z, T, as the file layout at 705 confirms.
    CalcState.Reg = {s.x, s.y, s.z, s.t};
    CalcState.NeedPush = s.needPush;
    CalcState.NeedClear = s.needClear;
    w.move(s.position);
    const Snapshot before = Take(w);
    Save();

    // Start builds a fresh window from the saved file, so equality shows that every field survived
    // the restart.
    EXPECT_EQ(Take(Start()), before);

    // Saving the restored state again writes the very same file.
    const QByteArray first = IniFile(location_.readPath).Document().Serialise().c_str();
    Save();
    EXPECT_EQ(IniFile(location_.readPath).Document().Serialise().c_str(), first);
}

// The states use sign-bit and all-ones register values, a negative position and positions at the
// screen edges.
const StateSetup RoundTripStates[] = {
    {"everything_switched", BaseChar, true, true, 5, false, true, true, 0x80000001, 0xFFFFFFFF,
     0x7FFFFFFF, 0xDEADBEEF, true, false, QPoint(300, 200)},
    {"octal_base_ip_view", BaseOct, true, true, 7, true, false, false, 1, 2, 3, 0x80000000, false,
     true, QPoint(-40, 900)},
    {"binary_base", BaseBin, false, false, 1, true, true, false, 0xFFFFFFFF, 0, 0xFFFFFFFF, 0, true,
     true, QPoint(1633, 0)},
    {"ip_base_hex_panel", BaseIp, true, false, 6, false, false, true, 0, 0, 0, 0xC0A80001, false,
     false, QPoint(0, 0)},
};

// The name field becomes the test's suffix, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(States, SettingsRoundTripTest, ::testing::ValuesIn(RoundTripStates),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SettingsWindowTest, SavedFileHasEveryKeyInItsSectionAndOrder) {
    TfrmMain& w = Start();
    // X holds 0x2A and T all ones, which appear as RegisterX=0x0000002A and RegisterT=0xFFFFFFFF
    // below.
    CalcState.Reg = {0x2A, 0, 0, 0xFFFFFFFF};
    w.move(10, 20);
    Save();
    QFile file(location_.readPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected text fixes the section order and the key order, and shows that defaults are
    // written too, such as FieldHigh=7 and an empty Language.
    EXPECT_EQ(file.readAll(), "[Tarnwick]\n"
                              "StayOnTop=0\n"
                              "Monitor=0\n"
                              "OffsetX=10\n"
                              "OffsetY=20\n"
                              "KeyboardBase=10\n"
                              "BitNumScheme=0\n"
                              "Signed=1\n"
                              "OctPanel=0\n"
                              "IPAddress=0\n"
                              "Inspector=0\n"
                              "FieldHigh=7\n"
                              "FieldLow=0\n"
                              "Tape=0\n"
                              "TapeKept=1\n"
                              "Language=\n"
                              "[RPN Calc]\n"
                              "HexView=0\n"
                              "RegisterT=0xFFFFFFFF\n"
                              "RegisterZ=0x00000000\n"
                              "RegisterY=0x00000000\n"
                              "RegisterX=0x0000002A\n"
                              "NeedPush=0\n"
                              "NeedClear=0\n");
}

// The language is chosen in the file alone: read before the window is made, and saved as
// the file has it at the time of the save, so that an edit made meanwhile stays.
TEST_F(SettingsWindowTest, LanguageIsKeptAsTheFileHasIt) {
    WriteIni("[Tarnwick]\nLanguage=fr\n");
    EXPECT_EQ(ReadLanguageSetting(location_).toStdString(), "fr");
    Start();
    CalcState.Reg = {1, 2, 3, 4};
    Save();
    QFile file(location_.readPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\nLanguage=fr\n"));
    file.close();

    // The file is changed behind the running window; the next save must carry "de", not the "fr"
    // read at start.
    WriteIni("[Tarnwick]\nLanguage=de\n");
    CalcState.Reg = {5, 6, 7, 8};
    Save();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\nLanguage=de\n"));
    // A file that cannot be read gives an empty language.
    EXPECT_EQ(ReadLanguageSetting({QStringLiteral("/nonexistent/Tarnwick.ini"), {}}).toStdString(),
              "");
}

struct LoadCase {
    const char* name;
    const char* tarnwick; // lines of the "Tarnwick" section
    const char* rpn;      // lines of the "RPN Calc" section
    int keyboardBase;
    int scheme;
    bool signedBox;
    bool binaryView;
    bool hexPanel;
};

class LoadSettingsTest : public WindowFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSettingsTest, KeyIsReadByItsRule) {
    const LoadCase& c = GetParam();
    // Each row seeds both sections, so a key in the wrong section is read from there only if the
    // rules allow it.
    WriteIni(QByteArray("[Tarnwick]\n") + c.tarnwick + "[RPN Calc]\n" + c.rpn);
    TfrmMain& w = Start();
    EXPECT_EQ(CalcState.KeyboardBase, c.keyboardBase);
    EXPECT_EQ(CalcState.BitNumScheme, c.scheme);
    EXPECT_EQ(Control<QCheckBox>(w, QStringLiteral("chk_signed"))->isChecked(), c.signedBox);
    EXPECT_EQ(CalcState.Signed, c.signedBox);
    EXPECT_EQ(w.IsBinaryView(), c.binaryView);
    EXPECT_EQ(w.IsHexPanel(), c.hexPanel);
    // The octal group is hidden exactly when the hex panel shows, so the two panels are
    // alternatives.
    EXPECT_EQ(Control<QGroupBox>(w, QStringLiteral("grp_oct"))->isHidden(), c.hexPanel);
}

// Among the worked rules, base 7 is invalid and gives decimal, and IPAddress=1 turns base 2 into
// 256. OctPanel=1 turns base 16 into 8 but leaves base 10, and BitNumScheme 9 reads as 0 where 17
// reads as 1.
const LoadCase LoadCases[] = {
    {"empty_sections", "", "", 10, 0, true, true, true},
    {"base_7_is_decimal", "KeyboardBase=7\n", "", 10, 0, true, true, true},
    {"base_hex_prefix", "KeyboardBase=$10\n", "", 16, 0, true, true, true},
    {"base_256_shows_ip_line", "KeyboardBase=256\nIPAddress=0\n", "", 256, 0, true, false, true},
    {"base_2_with_ip_flag", "KeyboardBase=2\nIPAddress=1\n", "", 256, 0, true, false, true},
    {"base_8_keeps_octal", "KeyboardBase=8\nOctPanel=0\n", "", 8, 0, true, true, false},
    {"base_16_then_oct_panel", "KeyboardBase=16\nOctPanel=1\n", "", 8, 0, true, true, false},
    {"base_10_oct_panel", "OctPanel=1\n", "", 10, 0, true, true, false},
    {"scheme_9_is_0", "BitNumScheme=9\n", "", 10, 0, true, true, true},
    {"scheme_17_is_1", "BitNumScheme=17\n", "", 10, 1, true, true, true},
    {"scheme_negative_masked", "BitNumScheme=-1\n", "", 10, 0, true, true, true},
    {"scheme_0x7", "BitNumScheme=0x7\n", "", 10, 7, true, true, true},
    {"signed_0", "Signed=0\n", "", 10, 0, false, true, true},
    {"signed_2_is_true", "Signed=2\n", "", 10, 0, true, true, true},
    {"signed_yes_is_default", "Signed=yes\n", "", 10, 0, true, true, true},
    {"signed_blank_zero", "Signed= 0\n", "", 10, 0, false, true, true},
    {"hexview_in_wrong_section_ignored", "HexView=1\n", "", 10, 0, true, true, true},
    {"crlf_and_case", "keyboardbase=16\r\nSIGNED=0\r\n", "", 16, 0, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(Keys, LoadSettingsTest, ::testing::ValuesIn(LoadCases),
                         [](const auto& param) { return std::string(param.param.name); });

struct StripCase {
    const char* name;
    const char* tarnwick;
    bool shown;
    BitField field;
};

class StripSettingsTest : public WindowFixture, public ::testing::WithParamInterface<StripCase> {};

TEST_P(StripSettingsTest, StripAndFieldAreReadByTheirRules) {
    const StripCase& c = GetParam();
    WriteIni(QByteArray("[Tarnwick]\n") + c.tarnwick);
    TfrmMain& w = Start();
    EXPECT_EQ(w.Choices().readingStrip, c.shown);
    EXPECT_EQ(w.Choices().field, c.field);
    // The window is 277 pixels high without the strip and 463 with it.
    EXPECT_EQ(w.height(), c.shown ? 277 + 186 : 277);
}

// The field is kept only when both bounds lie in 0..31 and high is not below low, so {31, 31}
// survives and {3, 8} falls back to {7, 0}. Only Inspector=1 shows the strip, and FieldHigh=32
// resets the field while the strip stays shown.
const StripCase StripCases[] = {
    {"missing", "", false, {7, 0}},
    {"shown_with_field", "Inspector=1\nFieldHigh=11\nFieldLow=8\n", true, {11, 8}},
    {"one_bit", "FieldHigh=31\nFieldLow=31\n", false, {31, 31}},
    {"inspector_2_hidden", "Inspector=2\n", false, {7, 0}},
    {"inspector_word_hidden", "Inspector=yes\n", false, {7, 0}},
    {"high_out_of_range", "Inspector=1\nFieldHigh=32\nFieldLow=8\n", true, {7, 0}},
    {"bounds_reversed", "FieldHigh=3\nFieldLow=8\n", false, {7, 0}},
    {"low_negative", "FieldHigh=3\nFieldLow=-1\n", false, {7, 0}},
    {"low_missing", "FieldHigh=11\n", false, {7, 0}},
    {"garbage", "FieldHigh=eleven\nFieldLow=8\n", false, {7, 0}},
};

INSTANTIATE_TEST_SUITE_P(Keys, StripSettingsTest, ::testing::ValuesIn(StripCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SettingsWindowTest, StripAndFieldComeBackAfterARestart) {
    TfrmMain& w = Start();
    ViewChoices choices = w.Choices();
    choices.readingStrip = true;
    choices.field = {23, 16};
    w.ApplyChoices(choices);
    Save();
    const ViewChoices restored = Start().Choices();
    EXPECT_TRUE(restored.readingStrip);
    // The extra parentheses stop the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(restored.field, (BitField{23, 16}));
}

TEST_F(SettingsWindowTest, HexViewAndStayOnTopAreRestored) {
    WriteIni("[Tarnwick]\nStayOnTop=1\n[RPN Calc]\nHexView=1\n");
    TfrmMain& w = Start();
    EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("chk_top"))->isChecked());
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("chk_hex"))->isChecked());
    EXPECT_TRUE(CalcState.HexView);
}

struct RegisterCase {
    const char* rpn;
    Word t, z, y, x;
    bool needPush, needClear;
};

TEST_F(SettingsWindowTest, RegistersAndEntryFlags) {
    // Missing or unreadable registers become 0; "0x123456789" keeps the first eight hex digits.
    // NeedPush=0x1 is true, while NeedClear=yes falls back to false.
    const RegisterCase cases[] = {
        {"RegisterX=1234abcd\n", 0, 0, 0, 0x1234ABCD, false, false},
        {"RegisterX=0x123456789\n", 0, 0, 0, 0x12345678, false, false},
        {"RegisterT=1\nRegisterZ=2\nRegisterY=3\nRegisterX=4\n", 1, 2, 3, 4, false, false},
        {"RegisterT=0xFFFFFFFF\nRegisterY=zzz\n", 0xFFFFFFFF, 0, 0, 0, false, false},
        {"RegisterX=\nNeedPush=1\nNeedClear=1\n", 0, 0, 0, 0, true, true},
        {"NeedPush=0x1\nNeedClear=yes\n", 0, 0, 0, 0, true, false},
    };
    for (const RegisterCase& c : cases) {
        WriteIni(QByteArray("[RPN Calc]\n") + c.rpn);
        // Each Start reloads from the file just written, so no row inherits the previous row's
        // state.
        Start();
        EXPECT_EQ(CalcState.T(), c.t) << c.rpn;
        EXPECT_EQ(CalcState.Z(), c.z) << c.rpn;
        EXPECT_EQ(CalcState.Y(), c.y) << c.rpn;
        EXPECT_EQ(CalcState.X(), c.x) << c.rpn;
        EXPECT_EQ(CalcState.NeedPush, c.needPush) << c.rpn;
        EXPECT_EQ(CalcState.NeedClear, c.needClear) << c.rpn;
    }
}

TEST_F(SettingsWindowTest, RestoredEntryFlagsActOnTheFirstTypedDigit) {
    WriteIni("[RPN Calc]\nRegisterY=5\nRegisterX=9\nNeedPush=1\nNeedClear=1\n");
    Start();
    // With X=9 and Y=5 restored, NeedPush moves 9 to Y and 5 to Z first, and NeedClear makes 7
    // replace X rather than extend it.
    EnterDecDigit(7);
    EXPECT_EQ(CalcState.X(), 7u);
    EXPECT_EQ(CalcState.Y(), 9u);
    EXPECT_EQ(CalcState.Z(), 5u);
}

struct PlaceCase {
    const char* tarnwick;
    int left; // INT_MIN: centred
    int top;
};

TEST_F(SettingsWindowTest, WindowPlaceOnOneMonitor) {
    const QSize size = Start().frameGeometry().size();
    const int centredLeft = (1920 - size.width()) / 2;
    const int centredTop = (1080 - size.height()) / 2;
    // An offset of 5000 is clamped so that half the frame stays on screen: with a width of 400,
    // the left edge becomes 1920 - 200 = 1720. An offset of -5000 is kept as it is. Text that is
    // no integer, or a missing key, centres that axis, and Monitor 1 or -1 on this one screen
    // still uses the offsets.
    const PlaceCase cases[] = {
        {"", centredLeft, centredTop},
        {"OffsetX=5000\n", 1920 - size.width() / 2, centredTop},
        {"OffsetY=5000\n", centredLeft, 1080 - size.height() / 2},
        {"OffsetX=-5000\n", -5000, centredTop},
        {"OffsetX=0x10\nOffsetY=$10\n", 16, 16},
        {"OffsetX= 16\n", 16, centredTop},
        {"OffsetX=16px\n", centredLeft, centredTop},
        {"Monitor=1\nOffsetX=100\nOffsetY=50\n", 100, 50},
        {"Monitor=-1\nOffsetX=100\nOffsetY=50\n", 100, 50},
    };
    for (const PlaceCase& c : cases) {
        WriteIni(QByteArray("[Tarnwick]\n") + c.tarnwick);
        EXPECT_EQ(Start().frameGeometry().topLeft(), QPoint(c.left, c.top)) << c.tarnwick;
    }
}

// Where the window system places the window itself (Wayland), the position Qt reports is
// not the window's: saving keeps the stored place as it was. Where the desktop cannot keep
// a window above (Wayland, an X11 window manager without the hint), "Stay On Top" is kept
// as it was. The offscreen platform stands in for such desktops.
TEST_F(SettingsWindowTest, WhatTheDesktopCannotDoIsLeftAloneInTheFile) {
    struct DesktopCase {
        const char* name;
        bool placesWindows;
        bool keepsAbove;
    };
    for (const DesktopCase& desktop :
         {DesktopCase{"Wayland", false, false},
          DesktopCase{"X11 without _NET_WM_STATE_ABOVE", true, false}}) {
        SCOPED_TRACE(desktop.name);
        WriteIni("[Tarnwick]\nStayOnTop=1\nMonitor=0\nOffsetX=100\nOffsetY=50\nKeyboardBase=16\n");
        ResetCalcState();
        // The window is built by hand rather than with Start, so that AdaptToWindowSystem runs
        // before the settings are loaded.
        window_ = std::make_unique<TfrmMain>();
        // As the constructor does on such a desktop.
        window_->AdaptToWindowSystem(desktop.placesWindows, desktop.keepsAbove);
        LoadSettings(*window_, location_);
        // The file asks for StayOnTop, but the box stays unchecked and disabled, and the window
        // gets no stay-on-top flag.
        EXPECT_FALSE(Control<QCheckBox>(*window_, QStringLiteral("chk_top"))->isChecked());
        EXPECT_FALSE(Control<QCheckBox>(*window_, QStringLiteral("chk_top"))->isEnabled());
        EXPECT_FALSE(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        window_->move(3, 30);
        window_->SelectKeyboardBase(BaseOct);
        Save();
        const IniFile saved(location_.readPath);
        EXPECT_EQ(saved.ReadString("Tarnwick", "StayOnTop"), "1");
        // With placesWindows false, the stored 100, 50 survives the move to 3, 30; with true, the
        // moved position is saved.
        EXPECT_EQ(saved.ReadString("Tarnwick", "OffsetX"), desktop.placesWindows ? "3" : "100");
        EXPECT_EQ(saved.ReadString("Tarnwick", "OffsetY"), desktop.placesWindows ? "30" : "50");
        EXPECT_EQ(saved.ReadInteger("Tarnwick", "KeyboardBase", 0), BaseOct) << "the rest is saved";

        // A first save there writes no choice at all (and, where the window system places
        // the window, no place, so that the next session centres it).
        ASSERT_TRUE(QFile::remove(location_.readPath));
        Save();
        const IniFile first(location_.readPath);
        EXPECT_FALSE(first.ReadString("Tarnwick", "StayOnTop").has_value());
        EXPECT_EQ(first.ReadString("Tarnwick", "OffsetX").has_value(), desktop.placesWindows);
        EXPECT_TRUE(first.ReadString("RPN Calc", "RegisterX").has_value());
    }
}

TEST_F(SettingsWindowTest, GarbageFilesStartWithDefaults) {
    QByteArray junk;
    for (int i = 0; i < 20000; ++i) {
        junk.append(static_cast<char>((i * 131 + 17) % 256));
    }
    // The texts are empty, 20000 generated bytes, 300000 '[' characters, and a 100000-digit value;
    // each must start decimal, signed and with X at 0, then save KeyboardBase=10.
    for (const QByteArray& text :
         {QByteArray(), junk, QByteArray(300000, '['),
          QByteArray("[Tarnwick]\nKeyboardBase=") + QByteArray(100000, '1')}) {
        WriteIni(text);
        TfrmMain& w = Start();
        EXPECT_EQ(CalcState.KeyboardBase, BaseDec);
        EXPECT_TRUE(Control<QCheckBox>(w, QStringLiteral("chk_signed"))->isChecked());
        EXPECT_EQ(CalcState.X(), 0u);
        Save();
        EXPECT_EQ(IniFile(location_.readPath).ReadInteger("Tarnwick", "KeyboardBase", 0), 10);
    }
}

TEST_F(SettingsWindowTest, SavingIntoAnUnwritablePlaceIsSilentAndTheWindowStillCloses) {
    QFile blocker(dir_.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The write path runs through a regular file, so Save cannot create it; the read path is left
    // unchanged.
    location_.writePath = dir_.filePath("file/Tarnwick.ini");
    TfrmMain& w = Start();
    w.SetCloseQueryHandler([this] { Save(); });
    w.show();
    // Close still succeeds and hides the window even though the save failed inside the close
    // query.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(QFile::exists(location_.writePath));
}

TEST_F(SettingsWindowTest, ClosingTheWindowSavesThroughTheCloseQuery) {
    TfrmMain& w = Start();
    w.SetCloseQueryHandler([this] { Save(); });
    w.show();
    // RegX indexes X in the register array.
    CalcState.Reg[RegX] = 0x1234;
    EXPECT_TRUE(w.close());
    // The value is found through readPath, so the fixture's read and write paths name the same
    // file here.
    EXPECT_EQ(IniFile(location_.readPath).ReadString("RPN Calc", "RegisterX"), "0x00001234");
}

} // namespace
