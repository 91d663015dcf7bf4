#include "win16/user/system_parameters.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "win16/dos/dos.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/profiles.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

enum class Kind { Number, YesNo, Text };

struct Parameter {
    UINT get;
    UINT set;
    const char* section;
    const char* key;
    const char* standard;  // what Windows has without WIN.INI saying
    Kind kind;
};

constexpr UINT kNone = 0;

constexpr Parameter kParameters[] = {
    {SPI_GETBEEP, SPI_SETBEEP, "windows", "Beep", "yes", Kind::YesNo},
    {SPI_GETBORDER, kNone, "windows", "BorderWidth", "3", Kind::Number},
    {SPI_GETKEYBOARDSPEED, SPI_SETKEYBOARDSPEED, "windows", "KeyboardSpeed", "31", Kind::Number},
    {SPI_GETKEYBOARDDELAY, SPI_SETKEYBOARDDELAY, "windows", "KeyboardDelay", "2", Kind::Number},
    {SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT, "windows", "ScreenSaveTimeOut", "120", Kind::Number},
    {SPI_GETSCREENSAVEACTIVE, SPI_SETSCREENSAVEACTIVE, "windows", "ScreenSaveActive", "0", Kind::Number},
    {SPI_GETMENUDROPALIGNMENT, SPI_SETMENUDROPALIGNMENT, "windows", "MenuDropAlignment", "0", Kind::Number},
    {SPI_GETFASTTASKSWITCH, SPI_SETFASTTASKSWITCH, "windows", "CoolSwitch", "1", Kind::Number},
    {SPI_GETGRIDGRANULARITY, SPI_SETGRIDGRANULARITY, "Desktop", "GridGranularity", "0", Kind::Number},
    {SPI_GETICONTITLEWRAP, SPI_SETICONTITLEWRAP, "Desktop", "IconTitleWrap", "1", Kind::Number},
    {kNone, SPI_SETDESKWALLPAPER, "Desktop", "Wallpaper", "(None)", Kind::Text},
    {kNone, SPI_SETDESKPATTERN, "Desktop", "Pattern", "(None)", Kind::Text},
};

// The icon spacings are set by their parameter and read when it is 0, into the value.
constexpr Parameter kHorizontalSpacing{
    SPI_ICONHORIZONTALSPACING, SPI_ICONHORIZONTALSPACING, "Desktop", "IconSpacing", "75", Kind::Number};
constexpr Parameter kVerticalSpacing{
    SPI_ICONVERTICALSPACING, SPI_ICONVERTICALSPACING, "Desktop", "IconVerticalSpacing", "72", Kind::Number};

std::string& Changed(const Parameter& parameter) {
    return Machine::Current().user().parameters().changed[std::string(parameter.section) + "\\" + parameter.key];
}

std::string Current(const Parameter& parameter) {
    const auto& changed = Machine::Current().user().parameters().changed;
    auto found = changed.find(std::string(parameter.section) + "\\" + parameter.key);
    if (found != changed.end()) return found->second;
    return WinIniValue(parameter.section, parameter.key).value_or(parameter.standard);
}

INT16 AsNumber(const Parameter& parameter, const std::string& text) {
    if (parameter.kind == Kind::YesNo) {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower == "yes" || lower == "on" || lower == "true" || lower == "1" ? 1 : 0;
    }
    return static_cast<INT16>(std::atoi(text.c_str()));
}

std::string AsText(const Parameter& parameter, UINT number) {
    if (parameter.kind == Kind::YesNo) return number != 0 ? "yes" : "no";
    return std::to_string(static_cast<INT16>(number));
}

// A wallpaper is a bitmap on the drives, or none.
bool IsWallpaper(const std::string& name) {
    if (name.empty() || name == "(None)") return true;
    std::string contents;
    return Machine::Current().dos().ReadWholeFile(name, contents) == 0;
}

BOOL Set(const Parameter& parameter, std::string text, UINT winIni) {
    if (parameter.set == SPI_SETDESKWALLPAPER && !IsWallpaper(text)) return 0;
    if ((winIni & SPIF_UPDATEINIFILE) && !WriteWinIniValue(parameter.section, parameter.key, text)) return 0;
    Changed(parameter) = text;
    if (winIni & SPIF_SENDWININICHANGE) {
        for (HWND top : WindowList(Machine::Current().user().windows().topLevel()))
            SendMessage(top, WM_WININICHANGE, 0, 0);
    }
    return 1;
}

}  // namespace

BOOL SystemParametersInfo(UINT action, UINT parameter, SEGPTR value, UINT winIni) {
    for (const Parameter* spacing : {&kHorizontalSpacing, &kVerticalSpacing}) {
        if (action != spacing->get) continue;
        if (parameter != 0) return Set(*spacing, AsText(*spacing, parameter), winIni);
        FarWriteWord(value, static_cast<WORD>(AsNumber(*spacing, Current(*spacing))));
        return 1;
    }
    if (action == SPI_GETMOUSE) {
        FarWriteWord(value,
                     static_cast<WORD>(std::atoi(WinIniValue("windows", "MouseThreshold1").value_or("2").c_str())));
        FarWriteWord(FarAdvance(value, 2),
                     static_cast<WORD>(std::atoi(WinIniValue("windows", "MouseThreshold2").value_or("5").c_str())));
        FarWriteWord(FarAdvance(value, 4),
                     static_cast<WORD>(std::atoi(WinIniValue("windows", "MouseSpeed").value_or("1").c_str())));
        return 1;
    }
    for (const Parameter& known : kParameters) {
        if (action == known.get) {
            FarWriteWord(value, static_cast<WORD>(AsNumber(known, Current(known))));
            return 1;
        }
        if (action == known.set) {
            if (known.kind != Kind::Text) return Set(known, AsText(known, parameter), winIni);
            auto text = value != 0 ? TerminatedText(value) : std::span<BYTE>{};
            return Set(known, std::string(text.begin(), text.end()), winIni);
        }
    }
    return 0;
}

}  // namespace win16
