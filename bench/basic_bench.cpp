// What the Visual Basic interpreter costs: checking a 10,000-line module and the memory its code
// takes, running a loop of ten million Integer additions, and an error trapped and resumed.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "vbhost/basic/checker.h"
#include "vbhost/basic/interpreter.h"
#include "vbhost/host.h"
#include "win16/machine.h"

namespace {

// Ten-line procedures with the statements programs are made of.
std::string TenThousandLines() {
    std::string text = "Global Total As Long\n";
    for (int procedure = 0; procedure < 1000; ++procedure) {
        std::string n = std::to_string(procedure);
        text += "Sub Step" + n + " (ByVal Count As Integer)\n";
        text += "  Dim i As Integer, s As String\n";
        text += "  For i = 1 To Count\n";
        text += "    If i Mod 3 = 0 Then s = s & Chr$(65 + i Mod 26) Else Total = Total + i * " + n + "\n";
        text += "  Next i\n";
        text += "  Select Case Len(s)\n";
        text += "    Case 0: Debug.Print \"none\"\n";
        text += "    Case Is > 10: Debug.Print Left$(s, 10); Format$(Total, \"#,##0\")\n";
        text += "  End Select\n";
        text += "End Sub\n";
    }
    return text;
}

void BM_CheckTenThousandLineModule(benchmark::State& state) {
    vbhost::basic::ProgramSource source{{{"BIG.BAS", TenThousandLines(), 1, std::nullopt}}, {}};
    for (auto _ : state) {
        vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
        if (!result.program) state.SkipWithError(result.diagnostics.front().ToText().c_str());
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * 10001);
}
BENCHMARK(BM_CheckTenThousandLineModule)->Unit(benchmark::kMillisecond);

// The heap the checked code of the module holds, a line.
void BM_TenThousandLineModuleMemory(benchmark::State& state) {
    vbhost::basic::ProgramSource source{{{"BIG.BAS", TenThousandLines(), 1, std::nullopt}}, {}};
    double bytes = 0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
        bytes = static_cast<double>(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(result);
    }
    state.counters["bytes_per_line"] = bytes / 10001;
}
BENCHMARK(BM_TenThousandLineModuleMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

class NoSurroundings : public vbhost::basic::Surroundings {
public:
    void DebugOutput(std::string_view text) override { printed += text; }
    int16_t MessageBox(std::string_view, int16_t, std::string_view) override { return 1; }
    std::optional<std::string> InputBox(std::string_view, std::string_view, std::string_view) override { return {}; }
    int16_t DoEvents() override { return 0; }
    void Beep() override {}
    vbhost::basic::Scalar GetProperty(const vbhost::basic::ObjectName&, std::string_view,
                                      std::span<const vbhost::basic::Scalar>) override {
        return int16_t{0};
    }
    void SetProperty(const vbhost::basic::ObjectName&, std::string_view, std::span<const vbhost::basic::Scalar>,
                     const vbhost::basic::Scalar&, vbhost::basic::Conversion) override {}
    void CallMethod(const vbhost::basic::ObjectName&, std::string_view,
                    std::span<const vbhost::basic::Scalar>) override {}
    void Print(const vbhost::basic::ObjectName&, const vbhost::basic::PrintList&) override {}
    void Load(const vbhost::basic::ObjectName&) override {}
    void Unload(const vbhost::basic::ObjectName&) override {}
    vbapi::ControlHandle HandleOf(const vbhost::basic::ObjectName&) override { return {}; }
    std::string printed;
};

// Runs the module's Sub Main on one machine, once an iteration; `items` a run.
void RunMain(benchmark::State& state, const char* text, int64_t items) {
    vbhost::basic::CompileResult result = vbhost::basic::Compile({{{"BENCH.BAS", text, 1, std::nullopt}}, {}});
    win16::Machine machine;
    vbhost::Host host(machine);
    NoSurroundings surroundings;
    for (auto _ : state) {
        vbhost::basic::Interpreter interpreter(host, surroundings, *result.program);
        vbhost::basic::RunOutcome outcome = interpreter.RunMain();
        if (outcome.ending != vbhost::basic::RunOutcome::Ending::Finished)
            state.SkipWithError(outcome.ToText().c_str());
    }
    state.SetItemsProcessed(state.iterations() * items);
}

// Ten million additions of Integers, in a Long loop; the sum wraps by hand to stay an Integer.
void BM_TenMillionIntegerAdditions(benchmark::State& state) {
    const char* text =
        "Sub Main ()\n"
        "  Dim i As Long, a As Integer, b As Integer\n"
        "  b = 3\n"
        "  For i = 1 To 10000000\n"
        "    a = a + b\n"
        "    If a > 30000 Then a = 0\n"
        "  Next i\n"
        "  Debug.Print a\n"
        "End Sub\n";
    RunMain(state, text, 10000000);
}
BENCHMARK(BM_TenMillionIntegerAdditions)->Unit(benchmark::kMillisecond);

// A hundred thousand errors raised by a division and trapped by On Error Resume Next, in a loop
// (whose own cost is in the time too).
void BM_TrappedError(benchmark::State& state) {
    const char* text =
        "Sub Main ()\n"
        "  Dim i As Long, n As Integer, z As Integer\n"
        "  On Error Resume Next\n"
        "  For i = 1 To 100000\n"
        "    n = 1 \\ z\n"
        "  Next i\n"
        "  Debug.Print Err\n"
        "End Sub\n";
    RunMain(state, text, 100000);
}
BENCHMARK(BM_TrappedError)->Unit(benchmark::kMillisecond);

}  // namespace
