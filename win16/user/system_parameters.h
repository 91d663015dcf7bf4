// SystemParametersInfo: the settings WIN.INI keeps for the whole system (the beep, the screen
// saver, the keyboard's speed, the desktop's wallpaper and pattern, icon spacing, ...), read
// from it with Windows' defaults and written back with SPIF_UPDATEINIFILE; a setting changed
// without it lasts until the machine ends.
#pragma once
#include <map>
#include <string>

#include "win16/types.h"

namespace win16 {

constexpr UINT SPI_GETBEEP = 1;
constexpr UINT SPI_SETBEEP = 2;
constexpr UINT SPI_GETMOUSE = 3;
constexpr UINT SPI_GETBORDER = 5;
constexpr UINT SPI_GETKEYBOARDSPEED = 10;
constexpr UINT SPI_SETKEYBOARDSPEED = 11;
constexpr UINT SPI_ICONHORIZONTALSPACING = 13;
constexpr UINT SPI_GETSCREENSAVETIMEOUT = 14;
constexpr UINT SPI_SETSCREENSAVETIMEOUT = 15;
constexpr UINT SPI_GETSCREENSAVEACTIVE = 16;
constexpr UINT SPI_SETSCREENSAVEACTIVE = 17;
constexpr UINT SPI_GETGRIDGRANULARITY = 18;
constexpr UINT SPI_SETGRIDGRANULARITY = 19;
constexpr UINT SPI_SETDESKWALLPAPER = 20;
constexpr UINT SPI_SETDESKPATTERN = 21;
constexpr UINT SPI_GETKEYBOARDDELAY = 22;
constexpr UINT SPI_SETKEYBOARDDELAY = 23;
constexpr UINT SPI_ICONVERTICALSPACING = 24;
constexpr UINT SPI_GETICONTITLEWRAP = 25;
constexpr UINT SPI_SETICONTITLEWRAP = 26;
constexpr UINT SPI_GETMENUDROPALIGNMENT = 27;
constexpr UINT SPI_SETMENUDROPALIGNMENT = 28;
constexpr UINT SPI_GETFASTTASKSWITCH = 35;
constexpr UINT SPI_SETFASTTASKSWITCH = 36;

constexpr UINT SPIF_UPDATEINIFILE = 0x0001;
constexpr UINT SPIF_SENDWININICHANGE = 0x0002;

// The settings changed for this session only, by WIN.INI's section and key.
class SystemParameters {
public:
    std::map<std::string, std::string> changed;
};

// 1, or 0 for an action it does not know or a wallpaper that is no file.
BOOL SystemParametersInfo(UINT action, UINT parameter, SEGPTR value, UINT winIni);

}  // namespace win16
