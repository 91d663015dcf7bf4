// What a fresh world costs, as a test or a fuzzer input builds one: a bare machine, a machine
// with the host, the command's session, a loaded form with its text drawn, and a temporary folder
// mapped as drive C:.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "tests/support/temporary_folder.h"
#include "tools/vudazo/session.h"
#include "vbhost/forms/forms.h"
#include "vbhost/host.h"
#include "win16/machine.h"
#include "win16/user/message_queue.h"

namespace {

const std::filesystem::path kDemoForm = std::filesystem::path(VUDAZO_SOURCE_DIR) / "demo/forms/boxes.frm";

win16::MachineConfiguration WithDriveC(const std::filesystem::path& folder) {
    win16::MachineConfiguration configuration;
    win16::DriveMapping c;
    c.folder = folder;
    configuration.dos.drives.push_back(c);
    return configuration;
}

void BareMachine(benchmark::State& state) {
    for (auto _ : state) {
        win16::Machine machine({}, std::make_unique<win16::VirtualClock>());
        benchmark::DoNotOptimize(&machine);
    }
}

void MachineAndHost(benchmark::State& state) {
    for (auto _ : state) {
        win16::Machine machine({}, std::make_unique<win16::VirtualClock>());
        vbhost::Host host(machine);
        benchmark::DoNotOptimize(&host);
    }
}

void CommandSession(benchmark::State& state) {
    const TemporaryFolder folder;
    cli::MachineOptions options;
    options.configuration = WithDriveC(folder.path());
    for (auto _ : state) {
        cli::Session session(options, std::cerr);
        benchmark::DoNotOptimize(&session);
    }
}

void LoadedForm(benchmark::State& state) {
    for (auto _ : state) {
        win16::Machine machine({}, std::make_unique<win16::VirtualClock>());
        vbhost::Host host(machine);
        host.forms().LoadFile(kDemoForm);
        win16::DispatchWaitingMessages();
        benchmark::DoNotOptimize(&host);
    }
}

// A form of N labels side by side, or N picture boxes each inside the one before (as deep as a
// form file may nest), loaded and drawn: the cost should grow in step with N.
std::string FlatForm(int64_t controls) {
    std::string text = "VERSION 1.00\nBegin Form Form1\n";
    for (int64_t i = 0; i < controls; ++i)
        text += "Begin Label Label" + std::to_string(i) + "\nLeft = " + std::to_string(i % 100 * 10) + "\nEnd\n";
    return text + "End\n";
}

std::string DeepForm(int64_t levels) {
    std::string text = "VERSION 1.00\nBegin Form Form1\n";
    for (int64_t i = 0; i < levels; ++i) text += "Begin PictureBox Picture" + std::to_string(i) + "\n";
    for (int64_t i = 0; i < levels; ++i) text += "End\n";
    return text + "End\n";
}

void LoadForm(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        win16::Machine machine({}, std::make_unique<win16::VirtualClock>());
        vbhost::Host host(machine);
        host.forms().Load(text, "bench.frm");
        win16::DispatchWaitingMessages();
        benchmark::DoNotOptimize(&host);
    }
    state.SetComplexityN(state.range(0));
}

void FlatFormLoad(benchmark::State& state) { LoadForm(state, FlatForm(state.range(0))); }
void DeepFormLoad(benchmark::State& state) { LoadForm(state, DeepForm(state.range(0))); }

void TemporaryDriveC(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        win16::Machine machine(WithDriveC(folder.path()), std::make_unique<win16::VirtualClock>());
        vbhost::Host host(machine);
        benchmark::DoNotOptimize(&host);
    }
}

BENCHMARK(BareMachine)->Unit(benchmark::kMicrosecond);
BENCHMARK(MachineAndHost)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommandSession)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadedForm)->Unit(benchmark::kMicrosecond);
BENCHMARK(TemporaryDriveC)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatFormLoad)->Arg(1024)->Arg(3200)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(DeepFormLoad)->DenseRange(10, 50, 20)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
