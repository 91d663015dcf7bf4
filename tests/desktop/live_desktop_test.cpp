// The machine live in a window of an X server of the test's own: what the window shows against
// the machine's screen, and a person's keys, lock keys, drags and the passing of real time
// reaching the library's controls on the demo form; and programs of the tests' own run by the
// command, worked with their menus, Alt+F4 and message boxes. Each test waits for what it
// expects, up to a generous limit, never for a fixed time.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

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
    // The first line a shell command printed, empty when it failed.
    static std::string Printed(const std::string& command) {
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return "";
        char line[64] = {};
        const bool read = fgets(line, sizeof line, pipe) != nullptr;
        if (pclose(pipe) != 0 || !read) return "";
        return std::string(line, strcspn(line, "\n"));
    }

    enum class Ending { ByTheProgram, CtrlC, CloseBox };
    static constexpr int kGaveUp = 124;  // timeout's status
    static constexpr int kFailed = 125;
    static constexpr int kStuck = 126;

    void SetUp() override {
        std::string why;
        server = XServer::Start(1600, 1200, why);
        if (!server) GTEST_SKIP() << NoServer(why);
    }

    // `then`, when given, acts further on the window (its id) once `actions` are done, and tells
    // whether it saw what it looked for.
    Output Run(const std::string& form, const std::string& title, const std::string& actions, Ending ending,
               const std::function<bool(const std::string&)>& then = {}) {
        const std::string program = (folder.path() / "PROGRAM.FRM").string();
        std::ofstream(program) << form;
        int ended[2];
        EXPECT_EQ(pipe(ended), 0);
        pid_t person = fork();
        if (person == 0) {
            close(ended[1]);
            // A busy machine may take long to bring the window up; a person who gave up ends the
            // run, so that the test fails rather than waits for ever.
            // The actions may end the program before xdotool has let go of its window: what they did
            // shows in its output.
            const std::string search = "timeout 90 xdotool search --sync --onlyvisible --name \"^" + title + "$\" ";
            const int status = std::system((search + actions + " >/dev/null 2>&1").c_str());
            int acted = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
            if (acted == 0 && (ending == Ending::CloseBox || then)) {
                // A search fails when some other window goes while it looks; the person looks again.
                std::string found;
                for (int tries = 0; tries < 5 && found.empty(); ++tries) found = Printed(search);
                if (found.empty() || (then && !then(found))) acted = kFailed;
                else if (ending == Ending::CloseBox) server->AskToClose(found);
            }
            if (ending == Ending::CtrlC && acted == 0) kill(getppid(), SIGINT);
            // The run closes the pipe as it ends; a program that does not end in time is stopped.
            pollfd run{ended[0], POLLIN, 0};
            if (acted == 0 && poll(&run, 1, 60000) == 0) acted = kStuck;
            if (acted != 0) kill(getppid(), SIGINT);
            _exit(acted);
        }
        close(ended[0]);
        Output run = Vudazo({"run", program, "--mute", "--scale", "1"});
        close(ended[1]);
        // A program that ends by itself may end while xdotool still holds its window, which
        // xdotool takes for a failure; the person's Ctrl+C then comes too late to matter.
        struct sigaction ignore {
        }, before{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGINT, &ignore, &before);
        int acted = -1;
        waitpid(person, &acted, 0);
        sigaction(SIGINT, &before, nullptr);
        const int code = WIFEXITED(acted) ? WEXITSTATUS(acted) : kFailed;
        EXPECT_NE(code, kGaveUp) << "the window was up in time";
        EXPECT_NE(code, kStuck) << "the program ended in time";
        EXPECT_TRUE(code == 0 || (ending == Ending::ByTheProgram && code != kFailed))
            << "the person acted and saw what was looked for";
        return run;
    }

    // Keys typed on the keyboard of the server, to the window that has the focus, as a person's.
    static std::function<bool(const std::string&)> Typing(const std::string& keys) {
        return
            [keys](const std::string&) { return std::system(("xdotool key " + keys + " 2>/dev/null").c_str()) == 0; };
    }

    // Looks at the window again and again until `shows` holds, for as long as a person would.
    static bool Sees(const std::function<bool()>& shows) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!shows()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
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
            "Asking", "windowfocus --sync", Ending::ByTheProgram, Typing("Tab Return"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, " 7 \n");
}

// Alt and the letters underlined: with Alt held, or Alt pressed alone and then the letters.
TEST_F(ProgramOnTheDesktop, AMenuIsWorkedWithAltAndItsLetters) {
    const std::string form =
        "VERSION 2.00\nBegin Form Menus\n   Caption = \"Menus\"\n"
        "   Begin Menu mnuFile\n      Caption = \"&File\"\n"
        "      Begin Menu mnuHello\n         Caption = \"&Hello\"\n      End\n   End\nEnd\n"
        "Sub mnuHello_Click ()\n    Debug.Print \"hello\"\n    End\nEnd Sub\n";
    for (const char* keys : {"alt+f h", "alt f h"}) {
        SCOPED_TRACE(keys);
        Output run = Run(form, "Menus", "windowfocus --sync", Ending::ByTheProgram, Typing(keys));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, "hello\n");
    }
}

// Alt+F4 asks the form first: QueryUnload cancels the first time and lets it go the second.
TEST_F(ProgramOnTheDesktop, AltF4RunsQueryUnloadWhichMayKeepTheForm) {
    Output run =
        Run("VERSION 2.00\nBegin Form Asked\n   Caption = \"Asked\"\nEnd\nDim Asked As Integer\n"
            "Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)\n"
            "    Asked = Asked + 1\n    Debug.Print \"query\"; UnloadMode\n    Cancel = Asked = 1\nEnd Sub\n"
            "Sub Form_Unload (Cancel As Integer)\n    Debug.Print \"unloaded\"\nEnd Sub\n",
            "Asked", "windowfocus --sync", Ending::ByTheProgram, Typing("alt+F4 alt+F4"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "query 0 \nquery 0 \nunloaded\n");
}

// Once the message box is answered, the part of the form it covered shows the form again, and
// what the program changed after the answer shows too.
TEST_F(ProgramOnTheDesktop, AfterAMessageBoxIsAnsweredTheFormAndItsChangesArePainted) {
    constexpr win16::COLORREF kCyan = win16::RGB(0, 255, 255);
    constexpr win16::COLORREF kRed = win16::RGB(255, 0, 0);
    const std::string form =
        "VERSION 2.00\nBegin Form Answer\n   BackColor = &H00FFFF00&\n   Caption = \"Answer\"\n"
        "   Left = 0\n   Top = 0\n   Width = 9600\n   Height = 7200\n"
        "   Begin Label Done\n      Left = 120\n      Top = 120\n      Width = 1200\n      Height = 300\n"
        "      BackColor = &H00FFFF00&\n   End\nEnd\n"
        "Sub Form_Click ()\n    MsgBox \"Ready?\"\n    Done.BackColor = &HFF&\nEnd Sub\n";
    auto all = [](const std::vector<win16::COLORREF>& pixels, win16::COLORREF colour) {
        return !pixels.empty() && std::ranges::all_of(pixels, [&](win16::COLORREF pixel) { return pixel == colour; });
    };
    Output run =
        Run(form, "Answer", "mousemove --window %1 320 400 click 1", Ending::CloseBox, [&](const std::string& window) {
            auto middle = [&] { return server->GrabApart(window, 280, 220, 80, 40); };
            auto label = [&] { return server->GrabApart(window, 20, 40, 40, 10); };
            if (!Sees([&] { return !middle().empty() && !all(middle(), kCyan); })) return false;
            std::system(("xdotool windowfocus --sync " + window + " key Return").c_str());
            return Sees([&] { return all(middle(), kCyan) && all(label(), kRed); });
        });
    EXPECT_EQ(run.status, 0) << run.err;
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
