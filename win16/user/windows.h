// The window tree: windows with their class, procedure, styles, parent, rectangles and text.
// A child's window rectangle is kept in its parent's client coordinates, a top-level window's on
// the screen; the client area lies inside the frame that the window's styles give it.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "win16/types.h"
#include "win16/user/paint_order.h"

namespace win16 {

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// A top-level window's caption buttons share their bits with the group and tab stop of controls.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;

// A top-level window that stays above every other that is not one too.
constexpr DWORD WS_EX_TOPMOST = 0x00000008;

constexpr INT16 GWL_WNDPROC = -4;
constexpr INT16 GWL_HINSTANCE = -6;
constexpr INT16 GWL_HWNDPARENT = -8;
constexpr INT16 GWL_ID = -12;
constexpr INT16 GWL_STYLE = -16;
constexpr INT16 GWL_EXSTYLE = -20;
constexpr INT16 GWW_HINSTANCE = -6;
constexpr INT16 GWW_HWNDPARENT = -8;
constexpr INT16 GWW_ID = -12;

constexpr INT16 SW_HIDE = 0;
constexpr INT16 SW_SHOWNORMAL = 1;
constexpr INT16 SW_SHOWNOACTIVATE = 4;
constexpr INT16 SW_SHOW = 5;
constexpr INT16 SW_SHOWNA = 8;

constexpr INT16 CW_USEDEFAULT = static_cast<INT16>(0x8000);

// Siblings, bottom of the order first. A deque, as a window's children are destroyed from the
// front.
using WindowList = std::deque<HWND>;

// Where a window lies on the screen, worked out from its parent's.
struct ScreenPlacement {
    bool visible = false;  // the window and every ancestor have WS_VISIBLE
    POINT windowOrigin;    // the window rectangle's top left corner
    RECT visibleClient;    // the client area cut by every ancestor's; empty when not visible
};

struct Window {
    HWND handle = 0;
    ATOM classAtom = 0;
    FARPROC procedure = 0;
    DWORD style = 0;  // changed through WindowTree::SetStyle
    DWORD exStyle = 0;
    HWND parent = 0;  // for child windows
    HWND owner = 0;   // for top-level windows
    WORD id = 0;
    WORD menu = 0;            // a top-level window's menu bar (an HMENU)
    WORD systemMenu = 0;      // its control-menu box's menu, once asked for
    HWND activeChild = 0;     // an MDI client's active document window
    INT16 menuBarHeight = 0;  // what the bar takes of the window, kept by the menu bar
    HINSTANCE instance = 0;
    std::string text;
    // The window rectangle: parent's client coordinates, or the screen's. Changed through
    // WindowTree::SetRect.
    RECT rect;
    std::vector<BYTE> extra;
    WindowList children;
    bool destroying = false;

    // Painting: the update area as a bounding rectangle in client coordinates.
    bool updatePending = false;
    RECT update;
    bool eraseNeeded = false;
    bool frameNeedsPaint = false;
    bool NeedsPaint() const { return updatePending || frameNeedsPaint; }
    // FlashWindow's state: the caption shows the look opposite to its active state.
    bool captionInverted = false;
    // A caption button held down (HTMINBUTTON or HTMAXBUTTON), drawn pressed, or the control-menu
    // box (HTSYSMENU) while its menu is open, drawn inverted; 0 for none.
    UINT pressedCaptionButton = 0;
    // Where a minimized or maximized window lies when it is restored.
    RECT normalRect;

    // Kept by the tree. The placement is worked out when first asked for, and forgotten when the
    // window or an ancestor moves or changes style.
    PaintOrder::Place paintPlace;
    mutable std::optional<ScreenPlacement> placement;
};

class WindowTree {
public:
    Window* Find(HWND handle);
    const Window* Find(HWND handle) const;
    // Gives the new window its handle and places it on top of its siblings.
    Window& Add(Window window);
    void Remove(HWND handle);

    // Changes that reach the window's descendants: where they lie on the screen and, for showing
    // or hiding, which of them are due for painting.
    void SetStyle(Window& window, DWORD style);
    void SetRect(Window& window, const RECT& rect);

    const WindowList& topLevel() const { return topLevel_; }
    size_t count() const { return windows_.size(); }
    // The window itself first, then its descendants in paint order: parents before their
    // children, each level bottom of the order first.
    std::vector<HWND> Subtree(HWND handle) const;

    // A window is due for painting while it is visible and has something to repaint. Painting
    // tells the tree of every change to what a window has to repaint.
    void PaintNeedChanged(Window& window);
    bool IsDueForPaint(HWND handle) const;
    // The first window due in paint order, or 0.
    HWND FirstDueForPaint() const;

    // The window and every ancestor have WS_VISIBLE.
    bool IsVisible(HWND handle) const;

    // The client area within the window rectangle's own coordinates.
    RECT ClientArea(const Window& window) const;
    // The same without the menu bar: what lies inside the frame and below the caption.
    RECT AreaInsideFrame(const Window& window) const;
    POINT WindowOriginOnScreen(const Window& window) const;
    POINT ClientOriginOnScreen(const Window& window) const;
    RECT WindowRectOnScreen(const Window& window) const;
    RECT ClientRectOnScreen(const Window& window) const;
    // What drawing on the window's client area (or whole window) may reach: its rectangle cut by
    // every ancestor's client area; empty for a window that cannot be seen.
    RECT VisibleClientClip(const Window& window) const;
    RECT VisibleWindowClip(const Window& window) const;
    // The deepest visible, enabled window whose rectangle holds the screen point; 0 for none.
    HWND WindowFromPoint(POINT screen) const;
    // What lies over the window on the screen, which drawing on it leaves alone: the top-level
    // windows above its own, the siblings above it and above each ancestor that has
    // WS_CLIPSIBLINGS, and (for its client area, with WS_CLIPCHILDREN) its visible children.
    std::vector<RECT> CoveringRects(const Window& window, bool clientArea) const;
    // The window and its descendants above its siblings, painted after them; a top-level window
    // stays below those that are WS_EX_TOPMOST unless it is one itself.
    void BringToTop(Window& window);
    // The window and its descendants just above the sibling `below` (0: beneath them all).
    void PlaceAbove(Window& window, HWND below);

    HWND active() const { return active_; }
    void SetActive(HWND handle) { active_ = handle; }

private:
    HWND NextHandle();
    void AppendSubtree(HWND handle, std::vector<HWND>& order) const;
    PaintOrder::Place PlaceInPaintOrder(const Window* parent);
    // The window of the subtree painted last.
    const Window& LastInSubtree(const Window& window) const;
    const ScreenPlacement& PlacementOf(const Window& window) const;
    ScreenPlacement PlaceBelow(const Window& window, const Window* parent) const;
    void ForgetPlacements(const Window& window);
    HWND ChildFromPoint(const WindowList& siblings, POINT screen) const;

    struct EarlierInPaintOrder {
        bool operator()(const Window* first, const Window* second) const {
            return PaintOrder::Before(first->paintPlace, second->paintPlace);
        }
    };

    std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
    WindowList topLevel_;
    PaintOrder paintOrder_;
    std::set<const Window*, EarlierInPaintOrder> dueForPaint_;
    HWND nextHandle_ = 0x0100;
    HWND active_ = 0;
};

// Rectangle arithmetic in 16-bit coordinates.
RECT IntersectRects(const RECT& first, const RECT& second);
RECT UnionRects(const RECT& first, const RECT& second);
RECT OffsetRectBy(const RECT& rect, INT16 dx, INT16 dy);
bool RectIsEmpty(const RECT& rect);
bool RectContains(const RECT& rect, POINT point);

// WM_SIZE's lParam: the client area's width and height.
LPARAM ClientSizeParameter(HWND window);
// WM_MOVE's lParam: the client area's top left corner in the parent's client coordinates.
LPARAM ClientPositionParameter(const Window& window);

// The Windows API. Names and text are far pointers to zero-terminated characters. Creation lays
// the CREATESTRUCT of WM_NCCREATE and WM_CREATE on the caller's stack, and the text overloads for
// the host lay their text there, so the machine needs a stack (SS:SP) for them.
HWND CreateWindow(SEGPTR className, SEGPTR windowName, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height,
                  HWND parent, WORD menuOrId, HINSTANCE instance, SEGPTR parameter);
HWND CreateWindowEx(DWORD exStyle, SEGPTR className, SEGPTR windowName, DWORD style, INT16 x, INT16 y, INT16 width,
                    INT16 height, HWND parent, WORD menuOrId, HINSTANCE instance, SEGPTR parameter);
HWND CreateWindow(const std::string& className, const std::string& windowName, DWORD style, INT16 x, INT16 y,
                  INT16 width, INT16 height, HWND parent, WORD id, HINSTANCE instance = 0, SEGPTR parameter = 0);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND parent, INT16 id);
// The window's siblings, top-level windows those of each other: GW_HWNDFIRST the topmost,
// GW_HWNDLAST the lowest, GW_HWNDNEXT the one below it, GW_HWNDPREV the one above; GW_OWNER its
// owner; GW_CHILD its topmost child (of the desktop, the topmost top-level window). 0 for none.
constexpr WORD GW_HWNDFIRST = 0;
constexpr WORD GW_HWNDLAST = 1;
constexpr WORD GW_HWNDNEXT = 2;
constexpr WORD GW_HWNDPREV = 3;
constexpr WORD GW_OWNER = 4;
constexpr WORD GW_CHILD = 5;
HWND GetWindow(HWND window, WORD relation);

// The desktop: the screen behind the top-level windows, whose handle GetDesktopWindow gives. It is
// a window to IsWindow, GetWindow, GetDC and the rectangles, and paints as the screen's background.
constexpr HWND kDesktopWindow = 0x0060;

LONG GetWindowLong(HWND window, INT16 index);
LONG SetWindowLong(HWND window, INT16 index, LONG value);
WORD GetWindowWord(HWND window, INT16 index);
WORD SetWindowWord(HWND window, INT16 index, WORD value);

void GetClientRect(HWND window, SEGPTR rect);
void GetWindowRect(HWND window, SEGPTR rect);
RECT GetClientRect(HWND window);
RECT GetWindowRect(HWND window);
void ClientToScreen(HWND window, SEGPTR point);
void ScreenToClient(HWND window, SEGPTR point);
POINT ClientToScreen(HWND window, POINT point);
POINT ScreenToClient(HWND window, POINT point);
HWND WindowFromPoint(POINT screen);

void MoveWindow(HWND window, INT16 x, INT16 y, INT16 width, INT16 height, BOOL repaint);
// Returns whether the window was visible before.
BOOL ShowWindow(HWND window, INT16 command);
BOOL IsWindowVisible(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
// The active window is going (hidden or destroyed): the top-most other window with a caption
// that can take the activation takes it.
void ActivateTheNextWindow(HWND leaving);

INT16 GetClassName(HWND window, SEGPTR buffer, INT16 bufferSize);
std::string GetClassName(HWND window);
void SetWindowText(HWND window, SEGPTR text);
void SetWindowText(HWND window, const std::string& text);
INT16 GetWindowText(HWND window, SEGPTR buffer, INT16 bufferSize);
std::string GetWindowText(HWND window);
INT16 GetWindowTextLength(HWND window);

}  // namespace win16
