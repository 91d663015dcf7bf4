// What USER costs to show and paint a window tree with nothing above it: N children side by side
// in one window, or N windows each inside the one before (deeper than a form file may nest). The
// cost should grow in step with N.
#include <benchmark/benchmark.h>

#include <memory>

#include "win16/machine.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

namespace {

using namespace win16;

class PaintedTree {
public:
    PaintedTree() {
        machine_.registers().ss = machine_.selectors().Allocate(0x4000, "stack");
        machine_.registers().sp = 0x4000;
        WindowClass plain;
        plain.name = "Plain";
        plain.procedure = MakeWindowProcedure(DefWindowProc);
        plain.background = static_cast<HBRUSH>(COLOR_WINDOW + 1);
        RegisterClass(plain);
    }

    static HWND Make(DWORD style, INT16 x, INT16 width, HWND parent) {
        return CreateWindow("Plain", "", style, x, 0, width, 20, parent, 0);
    }

    // Shows the hidden top-level window and paints everything that shows.
    static void ShowAndPaint(HWND top) {
        ShowWindow(top, SW_SHOWNORMAL);
        DispatchWaitingMessages();
    }

private:
    Machine machine_{{}, std::make_unique<VirtualClock>()};
};

void ChildrenSideBySide(benchmark::State& state) {
    for (auto _ : state) {
        PaintedTree tree;
        HWND top = PaintedTree::Make(WS_BORDER, 0, 640, 0);
        for (int64_t i = 0; i < state.range(0); ++i)
            PaintedTree::Make(WS_CHILD | WS_VISIBLE, static_cast<INT16>(i % 100 * 6), 6, top);
        PaintedTree::ShowAndPaint(top);
    }
    state.SetComplexityN(state.range(0));
}

void WindowsNested(benchmark::State& state) {
    for (auto _ : state) {
        PaintedTree tree;
        HWND top = PaintedTree::Make(WS_BORDER, 0, 640, 0);
        HWND parent = top;
        for (int64_t i = 0; i < state.range(0); ++i) parent = PaintedTree::Make(WS_CHILD | WS_VISIBLE, 0, 640, parent);
        PaintedTree::ShowAndPaint(top);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(ChildrenSideBySide)->Arg(1024)->Arg(3200)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(WindowsNested)->Arg(100)->Arg(200)->Arg(400)->Arg(800)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
