// What Windows tells a program about itself: system metrics, colours, the keyboard type, the
// millisecond clock; and the few calls whose effect a test reads back: MessageBeep, FlashWindow
// and Yield.
#pragma once
#include <chrono>
#include <vector>

#include "win16/types.h"

namespace win16 {

// The frame sizes of the default VGA display driver.
constexpr int kBorderWidth = 1;
constexpr int kFrameWidth = 4;
constexpr int kDialogFrameWidth = 4;
constexpr int kCaptionHeight = 20;
constexpr int kScrollBarWidth = 17;

constexpr INT16 SM_CXSCREEN = 0;
constexpr INT16 SM_CYSCREEN = 1;
constexpr INT16 SM_CXVSCROLL = 2;
constexpr INT16 SM_CYHSCROLL = 3;
constexpr INT16 SM_CYCAPTION = 4;
constexpr INT16 SM_CXBORDER = 5;
constexpr INT16 SM_CYBORDER = 6;
constexpr INT16 SM_CXDLGFRAME = 7;
constexpr INT16 SM_CYDLGFRAME = 8;
constexpr INT16 SM_CYVTHUMB = 9;
constexpr INT16 SM_CXHTHUMB = 10;
constexpr INT16 SM_CXICON = 11;
constexpr INT16 SM_CYICON = 12;
constexpr INT16 SM_CXCURSOR = 13;
constexpr INT16 SM_CYCURSOR = 14;
constexpr INT16 SM_CYMENU = 15;
constexpr INT16 SM_CXFULLSCREEN = 16;
constexpr INT16 SM_CYFULLSCREEN = 17;
constexpr INT16 SM_CYKANJIWINDOW = 18;
constexpr INT16 SM_MOUSEPRESENT = 19;
constexpr INT16 SM_CYVSCROLL = 20;
constexpr INT16 SM_CXHSCROLL = 21;
constexpr INT16 SM_DEBUG = 22;
constexpr INT16 SM_SWAPBUTTON = 23;
constexpr INT16 SM_CXMIN = 28;
constexpr INT16 SM_CYMIN = 29;
constexpr INT16 SM_CXSIZE = 30;
constexpr INT16 SM_CYSIZE = 31;
constexpr INT16 SM_CXFRAME = 32;
constexpr INT16 SM_CYFRAME = 33;
constexpr INT16 SM_CXMINTRACK = 34;
constexpr INT16 SM_CYMINTRACK = 35;
constexpr INT16 SM_CXDOUBLECLK = 36;
constexpr INT16 SM_CYDOUBLECLK = 37;
constexpr INT16 SM_CXICONSPACING = 38;
constexpr INT16 SM_CYICONSPACING = 39;
constexpr INT16 SM_CMETRICS = 43;

constexpr INT16 COLOR_SCROLLBAR = 0;
constexpr INT16 COLOR_BACKGROUND = 1;
constexpr INT16 COLOR_ACTIVECAPTION = 2;
constexpr INT16 COLOR_INACTIVECAPTION = 3;
constexpr INT16 COLOR_MENU = 4;
constexpr INT16 COLOR_WINDOW = 5;
constexpr INT16 COLOR_WINDOWFRAME = 6;
constexpr INT16 COLOR_MENUTEXT = 7;
constexpr INT16 COLOR_WINDOWTEXT = 8;
constexpr INT16 COLOR_CAPTIONTEXT = 9;
constexpr INT16 COLOR_ACTIVEBORDER = 10;
constexpr INT16 COLOR_INACTIVEBORDER = 11;
constexpr INT16 COLOR_APPWORKSPACE = 12;
constexpr INT16 COLOR_HIGHLIGHT = 13;
constexpr INT16 COLOR_HIGHLIGHTTEXT = 14;
constexpr INT16 COLOR_BTNFACE = 15;
constexpr INT16 COLOR_BTNSHADOW = 16;
constexpr INT16 COLOR_GRAYTEXT = 17;
constexpr INT16 COLOR_BTNTEXT = 18;
constexpr INT16 COLOR_INACTIVECAPTIONTEXT = 19;
constexpr INT16 COLOR_BTNHIGHLIGHT = 20;

// MessageBeep's sound types.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;

struct FlashRecord {
    HWND window = 0;
    BOOL invert = 0;
    bool captionActiveAfter = false;  // the look the caption was left with
    DWORD yieldsBefore = 0;           // Yield calls made before this one, to time a flash
};

class SystemFacts {
public:
    explicit SystemFacts(std::chrono::system_clock::time_point start) : start_(start) {}

    // Milliseconds from the machine's start to `now`, wrapping at 32 bits.
    DWORD MillisecondsAt(std::chrono::system_clock::time_point now) const;

    void RecordBeep(UINT type) { beeps_.push_back(type); }
    void RecordFlash(const FlashRecord& flash) { flashes_.push_back(flash); }
    void CountYield() { ++yields_; }

    const std::vector<UINT>& beeps() const { return beeps_; }
    const std::vector<FlashRecord>& flashes() const { return flashes_; }
    DWORD yields() const { return yields_; }

private:
    std::chrono::system_clock::time_point start_;
    std::vector<UINT> beeps_;
    std::vector<FlashRecord> flashes_;
    DWORD yields_ = 0;
};

// The Windows API.
void MessageBeep(UINT type);
// Inverts the caption's look (invert nonzero) or returns it to the window's own state (0), and
// returns whether the caption looked active before the call.
BOOL FlashWindow(HWND window, BOOL invert);
// 0 for an index that names no metric.
INT16 GetSystemMetrics(INT16 index);
COLORREF GetSysColor(INT16 index);
// 0: the type, 1: the subtype, 2: the number of function keys; 0 for anything else.
INT16 GetKeyboardType(INT16 which);
DWORD GetCurrentTime();
DWORD GetTickCount();
UINT GetDoubleClickTime();
// One turn of the message loop: takes one waiting message, if any, and dispatches it.
void Yield();

}  // namespace win16
