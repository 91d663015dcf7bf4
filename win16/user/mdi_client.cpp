#include "win16/user/mdi_client.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win16/machine.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_order.h"
#include "win16/user/window_procedures.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

INT16 Narrow(int value) { return static_cast<INT16>(value); }

WindowTree& Windows() { return Machine::Current().user().windows(); }

void EnsureClass() {
    if (GetClassInfo(kMdiClientClass)) return;
    WindowClass client;
    client.name = std::string(kMdiClientClass);
    client.procedure = MakeWindowProcedure(&DefWindowProc);
    client.background = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    RegisterClass(client);
}

// The children that show, bottom of the order first; minimized ones apart.
std::vector<HWND> Children(HWND client, bool minimized) {
    std::vector<HWND> children;
    const Window* found = Windows().Find(client);
    if (found == nullptr) return children;
    for (HWND child : found->children) {
        const DWORD style = static_cast<DWORD>(GetWindowLong(child, GWL_STYLE));
        if ((style & WS_VISIBLE) != 0 && ((style & WS_MINIMIZE) != 0) == minimized) children.push_back(child);
    }
    return children;
}

void Place(HWND child, int x, int y, int width, int height) {
    if (IsZoomed(child) != 0) ShowWindow(child, SW_RESTORE);
    MoveWindow(child, Narrow(x), Narrow(y), Narrow(std::max(width, 1)), Narrow(std::max(height, 1)), 1);
}

void ShowCaption(HWND child) {
    if (IsWindow(child) != 0 && IsIconic(child) == 0 && Windows().IsVisible(child)) PaintFrame(child);
}

}  // namespace

HWND CreateMdiClient(HWND frame, const RECT& place) {
    EnsureClass();
    return CreateWindow(std::string(kMdiClientClass), "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, place.left,
                        place.top, Narrow(place.right - place.left), Narrow(place.bottom - place.top), frame, 0);
}

bool IsMdiClient(HWND window) { return window != 0 && GetClassName(window) == kMdiClientClass; }

HWND MdiChildOf(HWND window) {
    for (; window != 0; window = GetParent(window))
        if ((GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0 && IsMdiClient(GetParent(window))) return window;
    return 0;
}

void MdiActivate(HWND client, HWND child) {
    Window* found = Windows().Find(client);
    if (found == nullptr || (child != 0 && GetParent(child) != client)) return;
    const HWND previous = found->activeChild;
    if (Window* raised = Windows().Find(child)) Windows().BringToTop(*raised);
    if (child != 0) InvalidateWholeWindow(child);
    if (previous == child) return;
    found->activeChild = child;
    ShowCaption(previous);
    if (IsWindow(previous) != 0) SendMessage(previous, WM_MDIACTIVATE, 0, static_cast<LPARAM>(child));
    if (IsWindow(child) != 0) SendMessage(child, WM_MDIACTIVATE, 1, static_cast<LPARAM>(previous));
}

HWND MdiActiveChild(HWND client) {
    const Window* found = Windows().Find(client);
    return found == nullptr || IsWindow(found->activeChild) == 0 ? HWND{0} : found->activeChild;
}

void MdiNext(HWND client) {
    std::vector<HWND> children = Children(client, false);
    for (HWND icon : Children(client, true)) children.push_back(icon);
    if (children.size() < 2) return;
    // The one beneath the active child comes forward and the active one goes to the bottom, so
    // that going on visits each in turn.
    const HWND active = MdiActiveChild(client);
    auto at = std::ranges::find(children, active);
    const HWND next = at == children.end() || at == children.begin() ? children.back() : *(at - 1);
    MdiActivate(client, next);
    if (IsWindow(active) != 0) SetWindowPos(active, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Each child a caption's height below and to the right of the one before, the active one last.
void MdiCascade(HWND client) {
    const RECT area = GetClientRect(client);
    const std::vector<HWND> children = Children(client, false);
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    const int count = static_cast<int>(children.size());
    const int width = area.right - (count - 1) * step;
    const int height = area.bottom - (count - 1) * step;
    for (int i = 0; i < count; ++i) Place(children[static_cast<size_t>(i)], i * step, i * step, width, height);
    MdiArrangeIcons(client);
}

void MdiTile(HWND client, bool horizontal) {
    RECT area = GetClientRect(client);
    // The icons keep a row of their own along the bottom.
    if (!Children(client, true).empty()) area.bottom = Narrow(area.bottom - GetSystemMetrics(SM_CYICONSPACING));
    const std::vector<HWND> children = Children(client, false);
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const HWND child = children[static_cast<size_t>(count - 1 - i)];
        if (horizontal)
            Place(child, 0, area.bottom * i / count, area.right,
                  area.bottom * (i + 1) / count - area.bottom * i / count);
        else
            Place(child, area.right * i / count, 0, area.right * (i + 1) / count - area.right * i / count, area.bottom);
    }
    MdiArrangeIcons(client);
}

// The icons from the bottom left, a spacing apart, in their order.
void MdiArrangeIcons(HWND client) {
    const RECT area = GetClientRect(client);
    const int spacing = GetSystemMetrics(SM_CXICONSPACING);
    const int icon = GetSystemMetrics(SM_CXICON);
    const int perRow = std::max(1, area.right / spacing);
    const std::vector<HWND> icons = Children(client, true);
    for (size_t i = 0; i < icons.size(); ++i) {
        const int slot = static_cast<int>(i);
        const int x = (slot % perRow) * spacing + (spacing - icon) / 2;
        const int y = area.bottom - (slot / perRow + 1) * GetSystemMetrics(SM_CYICONSPACING) + (spacing - icon) / 4;
        MoveWindow(icons[i], Narrow(x), Narrow(y), Narrow(icon), Narrow(icon), 1);
    }
}

}  // namespace win16
