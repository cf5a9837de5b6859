#include "settings/Settings.h"

#include "Parsing.h"
#include "settings/IniFile.h"
#include "settings/SavedPlace.h"
#include "settings/ini/IniValues.h"
#include "settings/ini/SettingsKeys.h"
#include "window/TfrmMain.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

namespace K = SettingsKeys;

int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

ScreenRect OuterRect(const TfrmMain& window) {
    // The frame once the window system has given it one; before the first show the frame
    // is not known yet and the client area stands for it.
    const QRect frame = window.frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void RestorePlace(TfrmMain& window, const IniFile& ini) {
    const std::vector<ScreenRect> monitors = DesktopMonitors();
    const int savedMonitor = ini.ReadInteger(K::WindowSection, K::Monitor, 0);
    const auto offsetX = ParseIniInteger(ini.ReadString(K::WindowSection, K::OffsetX).value_or(""));
    const auto offsetY = ParseIniInteger(ini.ReadString(K::WindowSection, K::OffsetY).value_or(""));
    const ScreenRect outer = OuterRect(window);
    const WindowPosition position =
        RestoredPosition(monitors, savedMonitor, offsetX, offsetY, outer.width, outer.height);
    window.move(position.left, position.top);
    NoteGivenPlace(window, position);
}

Word ReadRegister(const IniFile& ini, const char* key) {
    return IniRegister(ini.ReadString(K::StackSection, key));
}

// Only "1" shows the strip; anything else, a missing key among it, keeps it hidden.
bool ReadStripShown(const IniFile& ini) {
    return ParseIniInteger(ini.ReadString(K::WindowSection, K::Inspector).value_or("")) ==
           std::optional<std::int32_t>(1);
}

// Both bounds must be there and make a field; otherwise the field is bits 7 to 0.
BitField ReadField(const IniFile& ini) {
    const auto high = ParseIniInteger(ini.ReadString(K::WindowSection, K::FieldHigh).value_or(""));
    const auto low = ParseIniInteger(ini.ReadString(K::WindowSection, K::FieldLow).value_or(""));
    if (!high || !low || *high < 0 || *high > 31 || *low < 0 || *low > *high) {
        return BitField{};
    }
    return BitField{static_cast<int>(*high), static_cast<int>(*low)};
}

ViewChoices ReadChoices(const IniFile& ini) {
    ViewChoices choices;
    choices.stayOnTop = ini.ReadBool(K::WindowSection, K::StayOnTop, false);
    choices.keyboardBase = ini.ReadInteger(K::WindowSection, K::KeyboardBase, BaseDec);
    choices.bitNumbering = ini.ReadInteger(K::WindowSection, K::BitNumScheme, 0) & 0xF;
    choices.isSigned = ini.ReadBool(K::WindowSection, K::Signed, true);
    choices.octalPanel = ini.ReadBool(K::WindowSection, K::OctPanel, false);
    choices.ipAddress = ini.ReadBool(K::WindowSection, K::IPAddress, false);
    choices.hexStack = ini.ReadBool(K::StackSection, K::HexView, false);
    choices.readingStrip = ReadStripShown(ini);
    choices.field = ReadField(ini);
    choices.tape = ini.ReadBool(K::WindowSection, K::Tape, false);
    choices.keepTape = ini.ReadBool(K::WindowSection, K::TapeKept, true);
    return choices;
}

} // namespace

std::vector<ScreenRect> DesktopMonitors() {
    std::vector<ScreenRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        monitors.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return monitors;
}

void LoadSettings(TfrmMain& window, const SettingsLocation& location) {
    try {
        const IniFile ini(location.readPath);
        window.ApplyChoices(ReadChoices(ini));
        RestorePlace(window, ini);
        window.RestoreRegisters(ReadRegister(ini, K::RegisterT), ReadRegister(ini, K::RegisterZ),
                                ReadRegister(ini, K::RegisterY), ReadRegister(ini, K::RegisterX));

        // Last, so that they replace what the ENTERs above left.
        CalcState.NeedPush = ini.ReadBool(K::StackSection, K::NeedPush, false);
        CalcState.NeedClear = ini.ReadBool(K::StackSection, K::NeedClear, false);
    } catch (...) {
        // A broken settings file must never keep the calculator from starting.
    }
}

namespace {

// Every key of the state into ini, in the order of saving.
void WriteSettings(const TfrmMain& window, IniFile& ini) {
    // Where the window system places the window itself (Wayland), the place Qt reports is
    // not the window's: the stored lines stay as they are, for the next session that can
    // place the window. "Stay On Top" likewise where the desktop cannot keep a window above.
    const ViewChoices choices = window.Choices();
    if (window.CanStayOnTop()) {
        ini.WriteBool(K::WindowSection, K::StayOnTop, choices.stayOnTop);
    }
    if (window.PlacesItself()) {
        const std::vector<ScreenRect> monitors = DesktopMonitors();
        // Where the frame is; where the platform misreports the frame of a window it has
        // just placed, the place given at start-up until the window moves.
        const ScreenRect outer = PlaceToSave(window);
        const int monitorIndex = std::max(0, MonitorHoldingWindow(monitors, outer));
        const ScreenRect monitor =
            monitors.empty() ? ScreenRect{} : monitors[static_cast<std::size_t>(monitorIndex)];
        ini.WriteInteger(K::WindowSection, K::Monitor, monitorIndex);
        ini.WriteInteger(K::WindowSection, K::OffsetX,
                         ToInt(std::int64_t{outer.left} - monitor.left));
        ini.WriteInteger(K::WindowSection, K::OffsetY,
                         ToInt(std::int64_t{outer.top} - monitor.top));
    }

    ini.WriteInteger(K::WindowSection, K::KeyboardBase, choices.keyboardBase);
    ini.WriteInteger(K::WindowSection, K::BitNumScheme, choices.bitNumbering);
    ini.WriteBool(K::WindowSection, K::Signed, choices.isSigned);
    ini.WriteBool(K::WindowSection, K::OctPanel, choices.octalPanel);
    ini.WriteBool(K::WindowSection, K::IPAddress, choices.ipAddress);
    ini.WriteBool(K::WindowSection, K::Inspector, choices.readingStrip);
    ini.WriteInteger(K::WindowSection, K::FieldHigh, choices.field.High);
    ini.WriteInteger(K::WindowSection, K::FieldLow, choices.field.Low);
    ini.WriteBool(K::WindowSection, K::Tape, choices.tape);
    ini.WriteBool(K::WindowSection, K::TapeKept, choices.keepTape);
    // Chosen by the user in the file alone and read once at start-up: kept as the file has
    // it now, so that an edit made while the window is open survives the next save.
    ini.WriteString(K::WindowSection, K::Language,
                    ini.ReadString(K::WindowSection, K::Language).value_or(""));

    ini.WriteBool(K::StackSection, K::HexView, choices.hexStack);
    ini.WriteString(K::StackSection, K::RegisterT, FormatIniRegister(CalcState.T()));
    ini.WriteString(K::StackSection, K::RegisterZ, FormatIniRegister(CalcState.Z()));
    ini.WriteString(K::StackSection, K::RegisterY, FormatIniRegister(CalcState.Y()));
    ini.WriteString(K::StackSection, K::RegisterX, FormatIniRegister(CalcState.X()));
    ini.WriteBool(K::StackSection, K::NeedPush, CalcState.NeedPush);
    ini.WriteBool(K::StackSection, K::NeedClear, CalcState.NeedClear);
}

} // namespace

bool SaveSettings(TfrmMain& window, const SettingsLocation& location) {
    try {
        IniFile ini(location.readPath);
        WriteSettings(window, ini);
        // One atomic replacement for all keys: a crash while saving leaves the previous
        // file whole instead of a mix of old and new keys. A failure is silent.
        return ini.Commit(location.writePath);
    } catch (...) {
        // Closing must never be held up by the settings file.
        return false;
    }
}

QString ReadLanguageSetting(const SettingsLocation& location) {
    try {
        const IniFile ini(location.readPath);
        return QString::fromStdString(ini.ReadString(K::WindowSection, K::Language).value_or(""));
    } catch (...) {
        return {};
    }
}

std::string SettingsSnapshot(const TfrmMain& window) {
    IniFile keysAlone{QString()};
    WriteSettings(window, keysAlone);
    return keysAlone.Document().Serialise();
}
