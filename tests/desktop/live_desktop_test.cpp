// The machine live in a window of an X server of the test's own: what the window shows against
// the machine's screen, and a person's keys, lock keys, drags and the passing of real time
// reaching the library's controls on the demo form. Each test waits for what it expects, up to a
// generous limit, never for a fixed time.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "desktop/live_desktop.h"
#include "desktop/screen_window.h"
#include "tests/desktop/x_server.h"
#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"
#include "tools/vudazo/call_command.h"
#include "tools/vudazo/session.h"
#include "vbhost/forms/forms.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace {

using desktop::LiveDesktop;

const std::string kControlsForm = VUDAZO_DEMO_FORMS "/controls.frm";
const std::string kTitle = "The library's controls";
constexpr std::chrono::seconds kPatience{20};

std::string NoServer(const std::string& why) {
    return "no X server could be started here (" + why + "): the live window is not tested";
}

std::string ScaleName(const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "One" : "Two"; }

class LiveDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        server = XServer::Start(1600, 1200, why);
        if (!server) GTEST_SKIP() << NoServer(why);
    }

    // The demo form in a window that has the keyboard, shown once.
    void Open(int scale = 1) {
        cli::Options options;
        options.form = kControlsForm;
        session = std::make_unique<cli::Session>(options, errors, events);
        desktop = std::make_unique<LiveDesktop>(session->host, desktop::DesktopOptions{scale, true, ""}, errors);
        window = server->WindowNamed(kTitle);
        server->Xdotool({"windowfocus", "--sync", window});
        ASSERT_TRUE(RunUntil([] { return true; }));
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return desktop->RunUntil(condition, std::chrono::steady_clock::now() + kPatience) == LiveDesktop::Ending::Done;
    }

    int Scale() const { return desktop->window().scale(); }
    win16::RECT ScreenRectOf(const std::string& control) {
        return win16::GetWindowRect(session->host.forms().Get(control).window);
    }
    // What the window shows of a part of the machine's screen.
    std::vector<win16::COLORREF> Shown(const win16::RECT& part) {
        return server->Grab(window, part.left * Scale(), part.top * Scale(), (part.right - part.left) * Scale(),
                            (part.bottom - part.top) * Scale());
    }
    // What the machine's screen holds there, each pixel as the window scales it.
    std::vector<win16::COLORREF> Screen(const win16::RECT& part) {
        std::vector<win16::COLORREF> pixels;
        for (int y = part.top * Scale(); y < part.bottom * Scale(); ++y)
            for (int x = part.left * Scale(); x < part.right * Scale(); ++x)
                pixels.push_back(session->machine.gdi().Pixel(static_cast<win16::INT16>(x / Scale()),
                                                              static_cast<win16::INT16>(y / Scale())));
        return pixels;
    }
    // A point of a control in window pixels, as xdotool words.
    std::vector<std::string> At(const std::string& control, int x, int y) {
        win16::RECT rect = ScreenRectOf(control);
        return {"mousemove", "--window", window, std::to_string((rect.left + x) * Scale()),
                std::to_string((rect.top + y) * Scale())};
    }
    std::string Text(const std::string& control) {
        return win16::GetWindowText(session->host.forms().Get(control).window);
    }
    std::string Call(const std::string& name) { return cli::CallExport(*session, std::vector{name}, false); }

    std::unique_ptr<XServer> server;
    std::ostringstream errors;
    std::ostringstream events;
    std::unique_ptr<cli::Session> session;
    std::unique_ptr<LiveDesktop> desktop;
    std::string window;
};

class WindowPixelsTest : public LiveDesktopTest, public ::testing::WithParamInterface<int> {};

TEST_P(WindowPixelsTest, TheWindowShowsTheMachinesScreenPixelForPixel) {
    Open(GetParam());
    win16::RECT whole{0, 0, 640, 480};
    std::vector<win16::COLORREF> shown = Shown(whole);
    std::vector<win16::COLORREF> screen = Screen(whole);
    ASSERT_EQ(shown.size(), screen.size());
    auto differing = std::mismatch(shown.begin(), shown.end(), screen.begin());
    EXPECT_TRUE(differing.first == shown.end())
        << "window pixel " << (differing.first - shown.begin()) % (640 * GetParam()) << ", "
        << (differing.first - shown.begin()) / (640 * GetParam()) << " differs";
}

INSTANTIATE_TEST_SUITE_P(Scale, WindowPixelsTest, ::testing::Values(1, 2), ScaleName);

TEST_F(LiveDesktopTest, TypedKeysReachTheExtendedEditThroughItsFilters) {
    Open();
    server->Xdotool(At("XtdEd1", 10, 10));
    server->Xdotool({"click", "1", "type", "12a3"});
    EXPECT_TRUE(RunUntil([&] { return Text("XtdEd1") == "123"; })) << Text("XtdEd1");
    EXPECT_NE(events.str().find("XtdEd1_Changing"), std::string::npos);
}

TEST_F(LiveDesktopTest, TextBeyondTheKeysArrivesAsTheWindowsCharacterOnce) {
    server->AddKeys({"eacute", "EuroSign"});
    Open();
    server->Xdotool(At("Text1", 10, 10));
    server->Xdotool({"click", "1", "key", "End", "x", "eacute", "EuroSign"});
    EXPECT_TRUE(RunUntil([&] { return Text("Text1") == "A text boxx\xE9\x80"; })) << Text("Text1");
}

TEST_F(LiveDesktopTest, LockKeysStartAsTheDesktopsAndToggleWithItsKeys) {
    server->Xdotool({"key", "Num_Lock"});
    Open();
    EXPECT_TRUE(RunUntil([&] { return Call("KEYLOCKN") == "KEYLOCKN = -1\n"; })) << "Num Lock was on at the start";
    EXPECT_EQ(Call("KEYLOCKC"), "KEYLOCKC = 0\n");
    win16::RECT panel = ScreenRectOf("KBStat1");
    std::vector<win16::COLORREF> before = Shown(panel);
    server->Xdotool({"key", "Caps_Lock", "key", "Insert"});
    EXPECT_TRUE(RunUntil([&] { return Call("KEYLOCKC") == "KEYLOCKC = -1\n" && Shown(panel) != before; }));
    EXPECT_EQ(Call("KEYLOCKI"), "KEYLOCKI = -1\n") << "Insert toggles as in Windows";
    EXPECT_TRUE(Shown(panel) == Screen(panel)) << "the panel shows what KBStat drew";
}

class ScaledDragTest : public LiveDesktopTest, public ::testing::WithParamInterface<int> {};

TEST_P(ScaledDragTest, DraggingTheScrollBoxChangesTheValueAndRaisesChanging) {
    Open(GetParam());
    win16::RECT bar = ScreenRectOf("EHScroll1");
    int thickness = bar.bottom - bar.top;
    events.str("");
    std::vector<std::string> drag = At("EHScroll1", thickness + thickness / 2, thickness / 2);
    drag.push_back("mousedown");
    drag.push_back("1");
    for (std::string& word : At("EHScroll1", thickness + thickness / 2 + 90, thickness / 2)) drag.push_back(word);
    drag.push_back("mouseup");
    drag.push_back("1");
    server->Xdotool(drag);
    vbhost::Forms& forms = session->host.forms();
    vbhost::Control& scroll = forms.Get("EHScroll1");
    auto value = [&] { return std::get<int32_t>(forms.GetProperty(scroll, forms.PropertyNumber(scroll, "Value"))); };
    EXPECT_TRUE(RunUntil([&] { return value() > 0 && win16::GetCapture() == 0; })) << value();
    EXPECT_NE(events.str().find("EHScroll1_Changing"), std::string::npos);
    EXPECT_EQ(events.str().find("EHScroll1_Change\""), std::string::npos) << "a drag ends without Change";
}

INSTANTIATE_TEST_SUITE_P(Scale, ScaledDragTest, ::testing::Values(1, 2), ScaleName);

TEST_F(LiveDesktopTest, TheClockTicksInRealTime) {
    Open();
    win16::RECT clock = ScreenRectOf("Clock1");
    std::vector<win16::COLORREF> first = Shown(clock);
    EXPECT_TRUE(RunUntil([&] { return Shown(clock) != first; })) << "the next second shows";
    EXPECT_TRUE(Shown(clock) == Screen(clock));
}

TEST_F(LiveDesktopTest, ClosingTheWindowEndsTheRun) {
    Open();
    server->AskToClose(window);
    EXPECT_EQ(desktop->RunUntil(nullptr, std::chrono::steady_clock::now() + kPatience), LiveDesktop::Ending::Closed);
}

TEST(LiveDisplayTest, AWideDisplayDoublesTheScale) {
    std::string why;
    std::unique_ptr<XServer> server = XServer::Start(1920, 1080, why);
    if (!server) GTEST_SKIP() << NoServer(why);
    cli::Options options;
    options.form = kControlsForm;
    std::ostringstream quiet;
    cli::Session session(options, quiet, quiet);
    LiveDesktop desktop(session.host, desktop::DesktopOptions{0, true, ""}, quiet);
    EXPECT_EQ(desktop.window().scale(), 2);
}

// The program (a form file written for the test) run by the command while a person acts on its
// window with xdotool, once the window titled `title` is up, and then ends it as `ending` says.
class ProgramOnTheDesktop : public ::testing::Test {
protected:
    enum class Ending { ByTheProgram, CtrlC, CloseBox };

    void SetUp() override {
        std::string why;
        server = XServer::Start(1600, 1200, why);
        if (!server) GTEST_SKIP() << NoServer(why);
    }

    Output Run(const std::string& form, const std::string& title, const std::string& actions, Ending ending) {
        const std::string program = (folder.path() / "PROGRAM.FRM").string();
        std::ofstream(program) << form;
        pid_t person = fork();
        if (person == 0) {
            // A busy machine may take long to bring the window up; a person who gave up ends the
            // run, so that the test fails rather than waits for ever. The actions may end the
            // program before xdotool has let go of its window: what they did shows in its output.
            const std::string window = "xdotool search --sync --onlyvisible --name \"^" + title + "$\" ";
            int acted = std::system(("timeout 90 " + window + ">/dev/null").c_str());
            if (acted == 0 && !actions.empty()) std::system((window + actions + " >/dev/null 2>&1").c_str());
            if (ending == Ending::CtrlC || acted != 0) kill(getppid(), SIGINT);
            if (ending == Ending::CloseBox) server->AskToClose(server->WindowNamed(title));
            _exit(acted);
        }
        Output run = Vudazo({"run", program, "--mute"});
        int acted = -1;
        waitpid(person, &acted, 0);
        EXPECT_TRUE(WIFEXITED(acted) && WEXITSTATUS(acted) == 0) << "the window was up";
        return run;
    }

    std::unique_ptr<XServer> server;
    TemporaryFolder folder;
};

const std::string kWaitingForm =
    "VERSION 1.00\nBegin Form Waiting\n   Caption = \"Waiting\"\nEnd\n"
    "Sub Form_Load ()\n    Debug.Print \"loaded\"\nEnd Sub\n"
    "Sub Form_Unload (Cancel As Integer)\n    Debug.Print \"unloaded\"\nEnd Sub\n";
const std::string kLoopOnClick = "Sub Form_Click ()\n    Do\n    Loop\nEnd Sub\n";

// Ctrl+C and the window's close box alike: the form unloads once with its Form_Unload; a
// program busy in a loop is stopped and runs no more. Closed, the run has ended well; stopped by
// the signal, it ends as a shell reports a process the signal ended.
TEST_F(ProgramOnTheDesktop, CtrlCOrClosingTheWindowUnloadsTheForms) {
    for (Ending ending : {Ending::CtrlC, Ending::CloseBox}) {
        SCOPED_TRACE(ending == Ending::CtrlC ? "Ctrl+C" : "the close box");
        const int status = ending == Ending::CtrlC ? 128 + SIGINT : 0;
        Output run = Run(kWaitingForm, "Waiting", "", ending);
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_EQ(run.out, "loaded\nunloaded\n");
        run = Run(kWaitingForm + kLoopOnClick, "Waiting", "mousemove --window %1 100 100 click 1", ending);
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_EQ(run.out, "loaded\n") << "a loop is stopped, and runs no more";
    }
}

// Without an audio device to play on, one line says so in vudazo's words, and nothing of what the
// sound libraries print as they look; muted, nothing looks.
TEST_F(ProgramOnTheDesktop, NoAudioDeviceIsOneLineOfOurOwn) {
    const std::string program = (folder.path() / "QUIET.FRM").string();
    std::ofstream(program) << "VERSION 1.00\nBegin Form Quiet\nEnd\nSub Form_Load ()\n    End\nEnd Sub\n";
    auto errors = [&](const std::string& options) {
        std::string command = "SDL_AUDIODRIVER=alsa AUDIODEV=nosuch '" VUDAZO_CLI "' run '" + program + "' " + options +
                              " 2>&1 >/dev/null";
        std::string text;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
        pclose(pipe);
        return text;
    };
    EXPECT_EQ(errors(""), "vudazo: no sound: there is no audio device to play it on (--mute does not look for one)\n");
    EXPECT_EQ(errors("--mute"), "");
}

// Another client destroys the window: the program ends as when it is closed, not with Xlib's
// report of the window it can no longer find.
TEST_F(ProgramOnTheDesktop, AWindowDestroyedFromOutsideEndsAsClosingIt) {
    Output run = Run(kWaitingForm, "Waiting", "windowclose", Ending::ByTheProgram);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "loaded\nunloaded\n");
    EXPECT_EQ(run.err, "");
}

// The program's message box in the window, answered from the desktop's keyboard: Tab moves from
// the default Yes to No, Enter presses it. The keys go as a keyboard sends them, to the window that
// has the focus: sent to the window itself, the release of Enter would find it gone.
TEST_F(ProgramOnTheDesktop, AMessageBoxInTheWindowIsAnsweredWithTheKeyboard) {
    Output run =
        Run("VERSION 1.00\nBegin Form Asking\n   Caption = \"Asking\"\nEnd\n"
            "Sub Form_Load ()\n    Debug.Print MsgBox(\"Sure?\", 4)\n    End\nEnd Sub\n",
            "Asking", "windowfocus --sync && xdotool key Tab Return", Ending::ByTheProgram);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, " 7 \n");
}

TEST(RunCommandTest, WithoutADisplayItSaysSoAndSuggestsAScript) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Output run = Vudazo({"run", kControlsForm});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("vudazo run " + kControlsForm + " --script FILE"), std::string::npos) << run.err;
}

TEST(RunCommandTest, ADisplayThatNamesNoServerIsSaidAndEndsWithStatusTwo) {
    unsetenv("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":65533", 1);
    Output run = Vudazo({"run", kControlsForm, "--mute"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot reach a display to open a window on (DISPLAY=:65533"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--script FILE"), std::string::npos) << run.err;
}

}  // namespace
