// The application's message queue and the message loop's calls. Posted messages come first,
// then input (keys and the mouse), then WM_PAINT for a window with something to repaint, then
// WM_TIMER for a timer that is due; WM_PAINT and WM_TIMER are made when asked for, never queued.
#pragma once
#include <deque>
#include <optional>
#include <stdexcept>

#include "win16/types.h"

namespace win16 {

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
    bool operator==(const MSG&) const = default;
};
// hwnd, message, wParam, lParam, time, pt.
constexpr WORD kMsgSize = 18;

// Which messages a caller asks for: a window (0 for all) and a range (0, 0 for all).
struct MessageFilter {
    HWND window = 0;
    UINT first = 0;
    UINT last = 0;
    bool Admits(const MSG& message) const;
};

class MessageQueue {
public:
    void Post(const MSG& message) { posted_.push_back(message); }
    void PostInput(const MSG& message) { input_.push_back(message); }
    void PostQuit(INT16 exitCode);
    // The program's message loop ends at the quit request, so nothing after it is dispatched.
    bool QuitPosted() const { return quitPosted_; }

    // The first posted message, then (when no posted one fits) the quit request, that the filter
    // admits.
    std::optional<MSG> TakePosted(const MessageFilter& filter, bool remove);
    std::optional<MSG> TakeInput(const MessageFilter& filter, bool remove);
    // Messages for a window that goes away.
    void Discard(HWND window);

private:
    static std::optional<MSG> Take(std::deque<MSG>& queue, const MessageFilter& filter, bool remove);

    std::deque<MSG> posted_;
    std::deque<MSG> input_;
    bool quitPosted_ = false;
    INT16 exitCode_ = 0;
};

// GetMessage found nothing waiting and, with nothing running beside the program, nothing can
// arrive: on a real machine the program would wait for ever.
class MessageLoopStalled : public std::runtime_error {
public:
    MessageLoopStalled() : std::runtime_error("the message loop waits for a message, and none can arrive") {}
};

// Sleeps until input arrives or a timer falls due, as the machine's input wait brings them;
// without one (headless) nothing can arrive: MessageLoopStalled.
void WaitMessage();

// The Windows API; `message` is a far pointer to an MSG record.
BOOL GetMessage(SEGPTR message, HWND window, UINT first, UINT last);
BOOL PeekMessage(SEGPTR message, HWND window, UINT first, UINT last, UINT removal);
BOOL TranslateMessage(SEGPTR message);
LONG DispatchMessage(SEGPTR message);
// The same for the host's own loop.
BOOL GetMessage(MSG& message, HWND window, UINT first, UINT last);
BOOL PeekMessage(MSG& message, HWND window, UINT first, UINT last, UINT removal);
BOOL TranslateMessage(const MSG& message);
LONG DispatchMessage(const MSG& message);

// A message stamped with the present time and the cursor's position, as the queue stamps them.
MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// For the host: runs the message loop (take, translate, dispatch) until nothing waits; returns the
// messages dispatched. A loop that never settles (a window that never validates what it paints)
// raises std::runtime_error.
int DispatchWaitingMessages();

MSG ReadMsg(SEGPTR at);
void WriteMsg(SEGPTR at, const MSG& message);

}  // namespace win16
