// Programs from their files on a fresh machine with the host: the files are written into a
// folder of their own, read and prepared as `vudazo run` prepares them, with Debug.Print
// collected and the user's answers to MsgBox and InputBox$ given from lists.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "tests/support/temporary_folder.h"
#include "vbhost/running/running_program.h"

class AnsweringDialogs : public vbhost::ProgramDialogs {
public:
    int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) override {
        asked.push_back(std::string(title) + ": " + std::string(text));
        (void)buttons;
        if (answers.empty()) return 1;
        int16_t answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view initial) override {
        asked.push_back(std::string(title) + ": " + std::string(prompt));
        if (inputs.empty()) return std::string(initial);
        auto input = inputs.front();
        inputs.pop_front();
        return input;
    }

    std::vector<std::string> asked;  // "TITLE: TEXT"
    std::deque<int16_t> answers;
    std::deque<std::optional<std::string>> inputs;
};

// A pixel of a client area the test expects to have a colour.
struct PixelCheck {
    int x, y;
    win16::COLORREF colour;
};

class ProgramFixture : public DriveFixture {
protected:
    ProgramFixture() = default;
    explicit ProgramFixture(const std::function<void(win16::MachineConfiguration&)>& configure)
        : DriveFixture(configure) {}

    void Write(const std::string& name, const std::string& text) const;
    // Reads and prepares the program; its problems as FILE:LINE: message lines (file names
    // without the folder).
    std::vector<std::string> Prepare(const std::string& file);
    // Prepares (failing the test on any problem) and starts it.
    void Start(const std::string& file);
    vbhost::Control& Control(const std::string& name) { return host.forms().Get(name); }
    std::string Text(const std::string& name);
    // A press and release of the left button at a point of the control's client area.
    void Click(const std::string& control, int x = 5, int y = 5);
    std::string OutcomeText() const;
    // A pixel of the control's client area, as the screen shows it.
    win16::COLORREF PixelOf(const std::string& control, int x, int y);
    void ExpectPixels(const std::string& control, const std::vector<PixelCheck>& pixels, const std::string& what);

    TemporaryFolder programFolder;
    AnsweringDialogs dialogs;
    // What the programs prepared from now on ask: the answers above, or boxes in the machine's windows.
    vbhost::ProgramDialogs* programDialogs = &dialogs;
    std::string debug;
    std::vector<std::string> warnings;
    std::unique_ptr<vbhost::RunningProgram> program;
};
