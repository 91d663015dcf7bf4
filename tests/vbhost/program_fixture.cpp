#include "tests/vbhost/program_fixture.h"

#include <fstream>

#include "vbhost/forms/forms.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

void ProgramFixture::Write(const std::string& name, const std::string& text) const {
    std::ofstream(programFolder.path() / name, std::ios::binary) << text;
}

std::vector<std::string> ProgramFixture::Prepare(const std::string& file) {
    program.reset();  // one program at a time on a host
    host.forms().SetWarningHandler(
        [this](const vbhost::basic::Diagnostic& warning) { warnings.push_back(warning.ToText()); });
    vbhost::basic::Diagnostics diagnostics;
    vbhost::ProgramText text =
        vbhost::ReadProgram(programFolder.path() / file, diagnostics, machine.configuration().dos.drives);
    program = vbhost::RunningProgram::Prepare(
        host, std::move(text), *programDialogs, [this](std::string_view output) { debug += output; }, diagnostics);
    std::vector<std::string> problems;
    const std::string folder = programFolder.path().string() + "/";
    for (const auto& diagnostic : diagnostics) {
        std::string problem = diagnostic.ToText();
        if (problem.starts_with(folder)) problem.erase(0, folder.size());
        problems.push_back(problem);
    }
    return problems;
}

void ProgramFixture::Start(const std::string& file) {
    for (const std::string& problem : Prepare(file)) ADD_FAILURE() << problem;
    ASSERT_TRUE(program);
    program->Start();
    win16::DispatchWaitingMessages();
}

std::string ProgramFixture::Text(const std::string& name) { return win16::GetWindowText(Control(name).window); }

void ProgramFixture::Click(const std::string& control, int x, int y) {
    win16::POINT at = host.forms().ScreenPoint(
        Control(control), win16::POINT{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
    win16::MoveMouse(at);
    win16::PressMouseButton(at);
    win16::ReleaseMouseButton(at);
    win16::DispatchWaitingMessages();
    clock->Advance(std::chrono::milliseconds(1000));  // the next click is no double click
}

win16::COLORREF ProgramFixture::PixelOf(const std::string& control, int x, int y) {
    const win16::POINT screen = win16::ClientToScreen(
        Control(control).window, win16::POINT{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
    return machine.gdi().Pixel(screen.x, screen.y);
}

void ProgramFixture::ExpectPixels(const std::string& control, const std::vector<PixelCheck>& pixels,
                                  const std::string& what) {
    for (const PixelCheck& pixel : pixels)
        EXPECT_EQ(PixelOf(control, pixel.x, pixel.y), pixel.colour) << what << " at " << pixel.x << "," << pixel.y;
}

std::string ProgramFixture::OutcomeText() const {
    auto outcome = program->outcome();
    if (!outcome) return "";
    std::string text = outcome->ToText();
    const std::string folder = programFolder.path().string() + "/";
    if (text.starts_with(folder)) text.erase(0, folder.size());
    return text;
}
