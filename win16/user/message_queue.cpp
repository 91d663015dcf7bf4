#include "win16/user/message_queue.h"

#include <algorithm>

#include "win16/kernel/far_call.h"
#include "win16/kernel/pascal_call.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

// A filter that names a window admits only that one; its range admits WM_PAINT for all or none.
std::optional<MSG> PaintMessage(const MessageFilter& filter) {
    const WindowTree& windows = Machine::Current().user().windows();
    HWND due = filter.window == 0 ? windows.FirstDueForPaint() : filter.window;
    if (due == 0 || !windows.IsDueForPaint(due) || !filter.Admits(MSG{due, WM_PAINT, 0, 0, 0, {}})) return std::nullopt;
    return MakeMessage(due, WM_PAINT, 0, 0);
}

// A due timer is due again one interval after it is taken.
std::optional<MSG> TimerMessage(const MessageFilter& filter, bool remove) {
    Machine& machine = Machine::Current();
    auto now = machine.time().Now();
    Timer* timer = machine.user().timers().FirstDue(filter.window, now);
    if (timer == nullptr) return std::nullopt;
    MSG message =
        MakeMessage(timer->window, WM_TIMER, static_cast<WPARAM>(timer->id), static_cast<LPARAM>(timer->callback));
    if (!filter.Admits(message)) return std::nullopt;
    if (remove) timer->due = now + std::chrono::milliseconds(timer->interval);
    return message;
}

// While a mode (an open menu, a window being moved) lasts, it takes every key and mouse message,
// whoever asks for messages.
void GiveInputToMode(User& user) {
    while (user.mode() != nullptr) {
        auto input = user.queue().TakeInput({}, true);
        if (!input) return;
        user.keyboard().Apply(*input);
        user.mode()->Take(*input);
        user.LetEndedModeGo();
    }
}

std::optional<MSG> NextMessage(const MessageFilter& filter, bool remove) {
    User& user = Machine::Current().user();
    // First, so that what the mode posts (a menu's choice) is taken now.
    GiveInputToMode(user);
    if (auto posted = user.queue().TakePosted(filter, remove)) return posted;
    if (auto input = user.queue().TakeInput(filter, remove)) {
        if (remove) user.keyboard().Apply(*input);
        return input;
    }
    if (auto paint = PaintMessage(filter)) return paint;
    return TimerMessage(filter, remove);
}

}  // namespace

bool MessageFilter::Admits(const MSG& message) const {
    if (window != 0 && message.hwnd != window) return false;
    return (first == 0 && last == 0) || (message.message >= first && message.message <= last);
}

void MessageQueue::PostQuit(INT16 exitCode) {
    quitPosted_ = true;
    exitCode_ = exitCode;
}

std::optional<MSG> MessageQueue::Take(std::deque<MSG>& queue, const MessageFilter& filter, bool remove) {
    auto found = std::ranges::find_if(queue, [&](const MSG& message) { return filter.Admits(message); });
    if (found == queue.end()) return std::nullopt;
    MSG message = *found;
    if (remove) queue.erase(found);
    return message;
}

std::optional<MSG> MessageQueue::TakePosted(const MessageFilter& filter, bool remove) {
    if (auto message = Take(posted_, filter, remove)) return message;
    if (!quitPosted_) return std::nullopt;
    if (remove) quitPosted_ = false;
    return MakeMessage(0, WM_QUIT, static_cast<WPARAM>(exitCode_), 0);
}

std::optional<MSG> MessageQueue::TakeInput(const MessageFilter& filter, bool remove) {
    return Take(input_, filter, remove);
}

void MessageQueue::Discard(HWND window) {
    auto forWindow = [&](const MSG& message) { return message.hwnd == window; };
    std::erase_if(posted_, forWindow);
    std::erase_if(input_, forWindow);
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{window, message, wParam, lParam, GetTickCount(), Machine::Current().user().mouse().position()};
}

MSG ReadMsg(SEGPTR at) {
    FarBytes(at, kMsgSize);
    MSG message;
    message.hwnd = FarReadWord(at);
    message.message = FarReadWord(FarAdvance(at, 2));
    message.wParam = FarReadWord(FarAdvance(at, 4));
    message.lParam = static_cast<LPARAM>(FarReadDword(FarAdvance(at, 6)));
    message.time = FarReadDword(FarAdvance(at, 10));
    message.pt.x = static_cast<INT16>(FarReadWord(FarAdvance(at, 14)));
    message.pt.y = static_cast<INT16>(FarReadWord(FarAdvance(at, 16)));
    return message;
}

void WriteMsg(SEGPTR at, const MSG& message) {
    FarBytes(at, kMsgSize);
    FarWriteWord(at, message.hwnd);
    FarWriteWord(FarAdvance(at, 2), message.message);
    FarWriteWord(FarAdvance(at, 4), message.wParam);
    FarWriteDword(FarAdvance(at, 6), static_cast<DWORD>(message.lParam));
    FarWriteDword(FarAdvance(at, 10), message.time);
    FarWriteWord(FarAdvance(at, 14), static_cast<WORD>(message.pt.x));
    FarWriteWord(FarAdvance(at, 16), static_cast<WORD>(message.pt.y));
}

BOOL PeekMessage(MSG& message, HWND window, UINT first, UINT last, UINT removal) {
    auto next = NextMessage({window, first, last}, (removal & PM_REMOVE) != 0);
    if (!next) return 0;
    message = *next;
    return 1;
}

void WaitMessage() {
    const auto& wait = Machine::Current().user().inputWait();
    if (!wait) throw MessageLoopStalled();
    wait();
}

BOOL GetMessage(MSG& message, HWND window, UINT first, UINT last) {
    auto next = NextMessage({window, first, last}, true);
    for (; !next; next = NextMessage({window, first, last}, true)) WaitMessage();
    message = *next;
    return message.message == WM_QUIT ? 0 : 1;
}

// A key pressed with Alt makes a system character, which menus take.
BOOL TranslateMessage(const MSG& message) {
    if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) return 1;
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return 0;
    BYTE character = CharacterOfKey(static_cast<BYTE>(message.wParam), Machine::Current().user().keyboard().table());
    if (character != 0)
        PostMessage(message.hwnd, message.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, character, message.lParam);
    return 1;
}

LONG DispatchMessage(const MSG& message) {
    if (message.message == WM_TIMER && message.lParam != 0) {
        auto words = PascalArgumentWords(message.hwnd, WM_TIMER, message.wParam, GetTickCount());
        CallFarProcedure(static_cast<FARPROC>(message.lParam), words);
        return 0;
    }
    return SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
}

int DispatchWaitingMessages() {
    constexpr int kMostMessages = 1000000;
    MSG message;
    int dispatched = 0;
    while (PeekMessage(message, 0, 0, 0, PM_REMOVE) != 0) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<INT16>(message.wParam));
            break;
        }
        if (++dispatched > kMostMessages) throw std::runtime_error("the message loop does not settle");
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return dispatched;
}

BOOL GetMessage(SEGPTR message, HWND window, UINT first, UINT last) {
    FarBytes(message, kMsgSize);
    MSG taken;
    BOOL result = GetMessage(taken, window, first, last);
    WriteMsg(message, taken);
    return result;
}

BOOL PeekMessage(SEGPTR message, HWND window, UINT first, UINT last, UINT removal) {
    FarBytes(message, kMsgSize);
    MSG taken;
    if (PeekMessage(taken, window, first, last, removal) == 0) return 0;
    WriteMsg(message, taken);
    return 1;
}

BOOL TranslateMessage(SEGPTR message) { return TranslateMessage(ReadMsg(message)); }

LONG DispatchMessage(SEGPTR message) { return DispatchMessage(ReadMsg(message)); }

}  // namespace win16
