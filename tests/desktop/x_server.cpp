#include "tests/desktop/x_server.h"

#include <gtest/gtest.h>
// After gtest: Xlib defines None and others as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

extern char** environ;

namespace {

constexpr int kStartingMilliseconds = 30000;

// Runs a program with the words, its standard output into `output` and its standard error into
// `errors` unless they are -1.
int Spawn(const std::vector<std::string>& words, int output, int errors = -1) {
    std::vector<char*> argv;
    for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (errors >= 0) posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    pid_t pid = -1;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

}  // namespace

std::unique_ptr<XServer> XServer::Start(int width, int height, std::string& why) {
    int ready[2];
    if (pipe(ready) != 0) {
        why = "no pipe for Xvfb";
        return nullptr;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    int devnull = open("/dev/null", O_WRONLY);
    pid_t pid = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", screen, "-nolisten", "tcp"},
                      devnull, devnull);
    close(devnull);
    close(ready[1]);
    // Xvfb writes its display number once it takes connections.
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&wait, 1, kStartingMilliseconds) == 1) {
        char c;
        if (read(ready[0], &c, 1) != 1) break;
        number += c;
    }
    close(ready[0]);
    if (pid < 0 || number.find('\n') == std::string::npos) {
        why = pid < 0 ? "Xvfb is not installed" : "Xvfb did not start";
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        return nullptr;
    }
    number.pop_back();
    std::unique_ptr<XServer> server(new XServer(pid, ":" + number));
    if (server->connection_ == nullptr) {
        why = "Xvfb started but takes no connection";
        return nullptr;
    }
    setenv("DISPLAY", server->display_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return server;
}

XServer::XServer(int pid, std::string display)
    : pid_(pid), display_(std::move(display)), connection_(XOpenDisplay(display_.c_str())) {}

XServer::~XServer() {
    if (connection_ != nullptr) XCloseDisplay(connection_);
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

std::string XServer::Xdotool(const std::vector<std::string>& words) const {
    int output[2];
    EXPECT_EQ(pipe(output), 0);
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    pid_t pid = Spawn(command, output[1]);
    close(output[1]);
    std::string printed = ReadAll(output[0]);
    close(output[0]);
    int status = -1;
    if (pid > 0) waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "xdotool " << words.front() << " failed";
    return printed;
}

std::string XServer::WindowNamed(const std::string& title) const {
    std::string pattern = "^" + std::regex_replace(title, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + "$";
    std::string found = Xdotool({"search", "--sync", "--name", pattern});
    return found.substr(0, found.find('\n'));
}

std::vector<win16::COLORREF> XServer::Grab(const std::string& window, int left, int top, int width, int height) const {
    return GrabOn(connection_, window, left, top, width, height);
}

std::vector<win16::COLORREF> XServer::GrabApart(const std::string& window, int left, int top, int width,
                                                int height) const {
    Display* own = XOpenDisplay(display_.c_str());
    if (own == nullptr) return {};
    // A window gone meanwhile is no pixels rather than the end of the process.
    XErrorHandler before = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    std::vector<win16::COLORREF> pixels = GrabOn(own, window, left, top, width, height);
    XSetErrorHandler(before);
    XCloseDisplay(own);
    return pixels;
}

std::vector<win16::COLORREF> XServer::GrabOn(struct _XDisplay* connection, const std::string& window, int left, int top,
                                             int width, int height) {
    XImage* image = XGetImage(connection, std::stoul(window), left, top, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    std::vector<win16::COLORREF> pixels;
    if (image == nullptr) return pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            auto channel = [pixel](unsigned long mask) {
                int shift = __builtin_ctzl(mask);
                return static_cast<win16::BYTE>((pixel & mask) >> shift);
            };
            pixels.push_back(
                win16::RGB(channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)));
        }
    }
    XDestroyImage(image);
    return pixels;
}

void XServer::AskToClose(const std::string& window) const {
    // A connection of its own, so that a forked person may ask while this process waits.
    Display* own = XOpenDisplay(display_.c_str());
    ASSERT_NE(own, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(window);
    event.xclient.message_type = XInternAtom(own, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(own, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(own, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(own);
}

void XServer::AddKeys(const std::vector<std::string>& keysyms) const {
    int first = 0;
    int last = 0;
    XDisplayKeycodes(connection_, &first, &last);
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(connection_, static_cast<KeyCode>(first), last - first + 1, &perCode);
    size_t next = 0;
    for (int code = last; code >= first && next < keysyms.size(); --code) {
        KeySym* entry = map + (code - first) * perCode;
        if (std::any_of(entry, entry + perCode, [](KeySym each) { return each != NoSymbol; })) continue;
        KeySym added[2] = {XStringToKeysym(keysyms[next].c_str()), XStringToKeysym(keysyms[next].c_str())};
        XChangeKeyboardMapping(connection_, code, 2, added, 1);
        ++next;
    }
    XFree(map);
    XSync(connection_, False);
}
