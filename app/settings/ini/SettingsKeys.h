// Sections and keys of the settings file, in the order they are saved.
#pragma once

namespace SettingsKeys {

inline constexpr const char* WindowSection = "Tarnwick";
inline constexpr const char* StackSection = "RPN Calc";

inline constexpr const char* StayOnTop = "StayOnTop";
inline constexpr const char* Monitor = "Monitor";
inline constexpr const char* OffsetX = "OffsetX";
inline constexpr const char* OffsetY = "OffsetY";
inline constexpr const char* KeyboardBase = "KeyboardBase";
inline constexpr const char* BitNumScheme = "BitNumScheme";
inline constexpr const char* Signed = "Signed";
inline constexpr const char* OctPanel = "OctPanel";
inline constexpr const char* IPAddress = "IPAddress";
inline constexpr const char* Inspector = "Inspector";
inline constexpr const char* FieldHigh = "FieldHigh";
inline constexpr const char* FieldLow = "FieldLow";
inline constexpr const char* Tape = "Tape";
inline constexpr const char* TapeKept = "TapeKept";
// The window's language; empty follows the system, "en" is the original English.
inline constexpr const char* Language = "Language";

inline constexpr const char* HexView = "HexView";
inline constexpr const char* RegisterT = "RegisterT";
inline constexpr const char* RegisterZ = "RegisterZ";
inline constexpr const char* RegisterY = "RegisterY";
inline constexpr const char* RegisterX = "RegisterX";
inline constexpr const char* NeedPush = "NeedPush";
inline constexpr const char* NeedClear = "NeedClear";

// Every key with its section, in the order of saving.
inline constexpr const char* AllKeys[][2] = {
    {WindowSection, StayOnTop}, {WindowSection, Monitor},      {WindowSection, OffsetX},
    {WindowSection, OffsetY},   {WindowSection, KeyboardBase}, {WindowSection, BitNumScheme},
    {WindowSection, Signed},    {WindowSection, OctPanel},     {WindowSection, IPAddress},
    {WindowSection, Inspector}, {WindowSection, FieldHigh},    {WindowSection, FieldLow},
    {WindowSection, Tape},      {WindowSection, TapeKept},     {WindowSection, Language},
    {StackSection, HexView},    {StackSection, RegisterT},     {StackSection, RegisterZ},
    {StackSection, RegisterY},  {StackSection, RegisterX},     {StackSection, NeedPush},
    {StackSection, NeedClear},
};

inline constexpr const char* FileName = "Tarnwick.ini";
// The tape's lines, beside the settings file or in the user's state folder.
inline constexpr const char* TapeFileName = "Tarnwick.tape";

} // namespace SettingsKeys
