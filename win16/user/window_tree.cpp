#include <algorithm>
#include <optional>
#include <stdexcept>

#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

INT16 Narrow(int value) { return static_cast<INT16>(value); }

struct FrameInsets {
    int sides = 0;
    int top = 0;
};

// The frame that the styles draw around the client area.
// A minimized window is its icon alone.
FrameInsets FrameOf(DWORD style) {
    FrameInsets insets;
    if ((style & WS_MINIMIZE) != 0) return insets;
    if ((style & WS_THICKFRAME) != 0) insets.sides = kFrameWidth;
    else if ((style & WS_CAPTION) == WS_DLGFRAME) insets.sides = kDialogFrameWidth;
    else if ((style & WS_BORDER) != 0) insets.sides = kBorderWidth;
    insets.top = insets.sides;
    if ((style & WS_CAPTION) == WS_CAPTION) insets.top += kCaptionHeight - kBorderWidth;
    return insets;
}

}  // namespace

RECT IntersectRects(const RECT& first, const RECT& second) {
    RECT result{std::max(first.left, second.left), std::max(first.top, second.top), std::min(first.right, second.right),
                std::min(first.bottom, second.bottom)};
    return RectIsEmpty(result) ? RECT{} : result;
}

RECT UnionRects(const RECT& first, const RECT& second) {
    if (RectIsEmpty(first)) return second;
    if (RectIsEmpty(second)) return first;
    return {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom)};
}

RECT OffsetRectBy(const RECT& rect, INT16 dx, INT16 dy) {
    return {Narrow(rect.left + dx), Narrow(rect.top + dy), Narrow(rect.right + dx), Narrow(rect.bottom + dy)};
}

bool RectIsEmpty(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

bool RectContains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

Window* WindowTree::Find(HWND handle) {
    auto found = windows_.find(handle);
    return found == windows_.end() ? nullptr : found->second.get();
}

const Window* WindowTree::Find(HWND handle) const {
    auto found = windows_.find(handle);
    return found == windows_.end() ? nullptr : found->second.get();
}

HWND WindowTree::NextHandle() {
    // Even handles, as local-heap handles are; the 32768 of them are more than memory allows.
    if (windows_.size() >= 0x7FFF) throw std::runtime_error("no window handles left");
    while (nextHandle_ == 0 || windows_.contains(nextHandle_)) nextHandle_ = static_cast<HWND>(nextHandle_ + 2);
    HWND handle = nextHandle_;
    nextHandle_ = static_cast<HWND>(nextHandle_ + 2);
    return handle;
}

Window& WindowTree::Add(Window window) {
    window.handle = NextHandle();
    HWND handle = window.handle;
    Window* parent = Find(window.parent);
    window.paintPlace = PlaceInPaintOrder(parent);
    if (parent != nullptr) parent->children.push_back(handle);
    else topLevel_.push_back(handle);
    auto& stored = windows_[handle] = std::make_unique<Window>(std::move(window));
    return *stored;
}

void WindowTree::Remove(HWND handle) {
    Window* window = Find(handle);
    if (window == nullptr) return;
    Window* parent = Find(window->parent);
    WindowList& siblings = parent != nullptr ? parent->children : topLevel_;
    if (auto place = std::ranges::find(siblings, handle); place != siblings.end()) siblings.erase(place);
    if (active_ == handle) active_ = 0;
    dueForPaint_.erase(window);
    paintOrder_.Erase(window->paintPlace);
    windows_.erase(handle);
}

void WindowTree::SetStyle(Window& window, DWORD style) {
    if (style == window.style) return;
    bool shownOrHidden = ((window.style ^ style) & WS_VISIBLE) != 0;
    window.style = style;
    ForgetPlacements(window);
    if (!shownOrHidden) return;
    for (HWND each : Subtree(window.handle)) PaintNeedChanged(*Find(each));
}

void WindowTree::SetRect(Window& window, const RECT& rect) {
    window.rect = rect;
    ForgetPlacements(window);
}

std::vector<HWND> WindowTree::Subtree(HWND handle) const {
    std::vector<HWND> order;
    AppendSubtree(handle, order);
    return order;
}

void WindowTree::AppendSubtree(HWND handle, std::vector<HWND>& order) const {
    const Window* window = Find(handle);
    if (window == nullptr) return;
    order.push_back(handle);
    for (HWND child : window->children) AppendSubtree(child, order);
}

// A new window is painted after everything already in its parent, or after every window for a
// top-level one.
PaintOrder::Place WindowTree::PlaceInPaintOrder(const Window* parent) {
    if (parent != nullptr) return paintOrder_.InsertAfter(LastInSubtree(*parent).paintPlace);
    if (topLevel_.empty()) return paintOrder_.InsertFirst();
    return paintOrder_.InsertAfter(LastInSubtree(*Find(topLevel_.back())).paintPlace);
}

const Window& WindowTree::LastInSubtree(const Window& window) const {
    const Window* last = &window;
    while (!last->children.empty()) last = Find(last->children.back());
    return *last;
}

void WindowTree::PaintNeedChanged(Window& window) {
    if (window.NeedsPaint() && IsVisible(window.handle)) dueForPaint_.insert(&window);
    else dueForPaint_.erase(&window);
}

bool WindowTree::IsDueForPaint(HWND handle) const {
    const Window* window = Find(handle);
    return window != nullptr && dueForPaint_.contains(window);
}

HWND WindowTree::FirstDueForPaint() const { return dueForPaint_.empty() ? 0 : (*dueForPaint_.begin())->handle; }

bool WindowTree::IsVisible(HWND handle) const {
    const Window* window = Find(handle);
    return window != nullptr && PlacementOf(*window).visible;
}

// The ancestors not yet placed are placed from the top down, so each is worked out once.
const ScreenPlacement& WindowTree::PlacementOf(const Window& window) const {
    if (window.placement) return *window.placement;
    std::vector<const Window*> unplaced{&window};
    for (const Window* above = Find(window.parent); above != nullptr && !above->placement; above = Find(above->parent))
        unplaced.push_back(above);
    for (auto each = unplaced.rbegin(); each != unplaced.rend(); ++each)
        (*each)->placement = PlaceBelow(**each, Find((*each)->parent));
    return *window.placement;
}

// `parent` is placed already, or null for a top-level window.
ScreenPlacement WindowTree::PlaceBelow(const Window& window, const Window* parent) const {
    ScreenPlacement placed;
    // A minimized window shows its icon, none of its children.
    placed.visible = (window.style & WS_VISIBLE) != 0 &&
                     (parent == nullptr || (parent->placement->visible && (parent->style & WS_MINIMIZE) == 0));
    POINT origin = parent != nullptr ? ClientOriginOnScreen(*parent) : POINT{};
    placed.windowOrigin = {Narrow(origin.x + window.rect.left), Narrow(origin.y + window.rect.top)};
    if (!placed.visible) return placed;
    placed.visibleClient = OffsetRectBy(ClientArea(window), placed.windowOrigin.x, placed.windowOrigin.y);
    if (parent != nullptr)
        placed.visibleClient = IntersectRects(placed.visibleClient, parent->placement->visibleClient);
    return placed;
}

// A placed window's parent is placed, so the walk stops where nothing is.
void WindowTree::ForgetPlacements(const Window& window) {
    std::vector<const Window*> pending{&window};
    while (!pending.empty()) {
        const Window* each = pending.back();
        pending.pop_back();
        if (!each->placement) continue;
        each->placement.reset();
        for (HWND child : each->children) pending.push_back(Find(child));
    }
}

RECT WindowTree::ClientArea(const Window& window) const {
    RECT area = AreaInsideFrame(window);
    if ((window.style & WS_CHILD) != 0 || window.menu == 0) return area;
    area.top = std::min<INT16>(Narrow(area.top + window.menuBarHeight), area.bottom);
    return area;
}

RECT WindowTree::AreaInsideFrame(const Window& window) const {
    FrameInsets insets = FrameOf(window.style);
    int width = window.rect.right - window.rect.left;
    int height = window.rect.bottom - window.rect.top;
    int right = std::max(insets.sides, width - insets.sides);
    int bottom = std::max(insets.top, height - insets.sides);
    return {Narrow(insets.sides), Narrow(insets.top), Narrow(right), Narrow(bottom)};
}

POINT WindowTree::WindowOriginOnScreen(const Window& window) const { return PlacementOf(window).windowOrigin; }

POINT WindowTree::ClientOriginOnScreen(const Window& window) const {
    POINT origin = WindowOriginOnScreen(window);
    RECT client = ClientArea(window);
    return {Narrow(origin.x + client.left), Narrow(origin.y + client.top)};
}

RECT WindowTree::WindowRectOnScreen(const Window& window) const {
    POINT origin = WindowOriginOnScreen(window);
    return {origin.x, origin.y, Narrow(origin.x + window.rect.right - window.rect.left),
            Narrow(origin.y + window.rect.bottom - window.rect.top)};
}

RECT WindowTree::ClientRectOnScreen(const Window& window) const {
    POINT origin = WindowOriginOnScreen(window);
    return OffsetRectBy(ClientArea(window), origin.x, origin.y);
}

RECT WindowTree::VisibleClientClip(const Window& window) const { return PlacementOf(window).visibleClient; }

RECT WindowTree::VisibleWindowClip(const Window& window) const {
    if (!PlacementOf(window).visible) return {};
    const Window* parent = Find(window.parent);
    RECT rect = WindowRectOnScreen(window);
    return parent == nullptr ? rect : IntersectRects(rect, PlacementOf(*parent).visibleClient);
}

HWND WindowTree::ChildFromPoint(const WindowList& siblings, POINT screen) const {
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        const Window& window = *Find(*it);
        if ((window.style & WS_VISIBLE) == 0 || !RectContains(WindowRectOnScreen(window), screen)) continue;
        if ((window.style & WS_DISABLED) != 0) return 0;
        if (RectContains(ClientRectOnScreen(window), screen)) {
            HWND child = ChildFromPoint(window.children, screen);
            if (child != 0) return child;
        }
        return window.handle;
    }
    return 0;
}

HWND WindowTree::WindowFromPoint(POINT screen) const { return ChildFromPoint(topLevel_, screen); }

std::vector<RECT> WindowTree::CoveringRects(const Window& window, bool clientArea) const {
    std::vector<RECT> covering;
    if (clientArea && (window.style & WS_CLIPCHILDREN) != 0)
        for (HWND child : window.children)
            if (const Window& below = *Find(child); (below.style & WS_VISIBLE) != 0)
                covering.push_back(WindowRectOnScreen(below));
    // What covers an ancestor covers the window too: a document window's controls lie under the
    // documents above it.
    const Window* level = &window;
    for (const Window* parent = Find(level->parent); parent != nullptr; level = parent, parent = Find(level->parent)) {
        if ((level->style & WS_CLIPSIBLINGS) == 0) continue;
        auto above = std::ranges::find(parent->children, level->handle);
        if (above == parent->children.end()) continue;
        for (++above; above != parent->children.end(); ++above)
            if (const Window& over = *Find(*above); (over.style & WS_VISIBLE) != 0)
                covering.push_back(WindowRectOnScreen(over));
    }
    const Window* top = level;
    auto above = std::ranges::find(topLevel_, top->handle);
    if (above == topLevel_.end()) return covering;
    for (++above; above != topLevel_.end(); ++above)
        if (const Window& over = *Find(*above); (over.style & WS_VISIBLE) != 0)
            covering.push_back(WindowRectOnScreen(over));
    return covering;
}

// The subtree takes new places after the last window of its parent's (or of the screen), keeping
// its own order; the windows due for painting are filed again under their new places.
void WindowTree::BringToTop(Window& window) {
    Window* parent = Find(window.parent);
    const WindowList& siblings = parent != nullptr ? parent->children : topLevel_;
    bool keepsBelowTopmost = parent == nullptr && (window.exStyle & WS_EX_TOPMOST) == 0;
    HWND below = 0;
    for (HWND sibling : siblings) {
        if (sibling == window.handle) continue;
        if (keepsBelowTopmost && (Find(sibling)->exStyle & WS_EX_TOPMOST) != 0) break;
        below = sibling;
    }
    PlaceAbove(window, below);
}

void WindowTree::PlaceAbove(Window& window, HWND below) {
    Window* parent = Find(window.parent);
    WindowList& siblings = parent != nullptr ? parent->children : topLevel_;
    auto at = std::ranges::find(siblings, window.handle);
    if (at == siblings.end() || below == window.handle) return;
    bool inPlace = below == 0 ? at == siblings.begin() : (at != siblings.begin() && *(at - 1) == below);
    if (inPlace) return;
    std::vector<HWND> moved = Subtree(window.handle);
    for (HWND each : moved) {
        Window& one = *Find(each);
        dueForPaint_.erase(&one);
        paintOrder_.Erase(one.paintPlace);
    }
    siblings.erase(at);
    auto position = below == 0 ? siblings.begin() : std::next(std::ranges::find(siblings, below));
    siblings.insert(position, window.handle);
    // Right after what is painted before it: its parent, or the sibling below with all it holds.
    std::optional<PaintOrder::Place> previous;
    if (below != 0) previous = LastInSubtree(*Find(below)).paintPlace;
    else if (parent != nullptr) previous = parent->paintPlace;
    for (HWND each : moved) {
        Window& one = *Find(each);
        one.paintPlace = previous ? paintOrder_.InsertAfter(*previous) : paintOrder_.InsertFirst();
        previous = one.paintPlace;
        PaintNeedChanged(one);
    }
}

}  // namespace win16
