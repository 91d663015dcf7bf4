// Programs run on a fresh machine, with a C: drive of their own and a fake of the forms and the
// user: Debug.Print collects its text, MsgBox records its texts and answers from a list, and
// objects are properties in a map.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "vbhost/basic/checker.h"
#include "vbhost/basic/interpreter.h"

class FakeSurroundings : public vbhost::basic::Surroundings {
public:
    void DebugOutput(std::string_view text) override { debug += text; }
    int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view, std::string_view initial) override;
    int16_t DoEvents() override;
    void Beep() override {
        ++beeps;
        if (onBeep) onBeep();
    }
    void Busy() override {
        ++looks;
        if (onBusy) onBusy();
    }
    vbhost::basic::Scalar GetProperty(const vbhost::basic::ObjectName& object, std::string_view name,
                                      std::span<const vbhost::basic::Scalar> indexes) override;
    void SetProperty(const vbhost::basic::ObjectName& object, std::string_view name,
                     std::span<const vbhost::basic::Scalar> indexes, const vbhost::basic::Scalar& value,
                     vbhost::basic::Conversion conversion) override;
    void CallMethod(const vbhost::basic::ObjectName& object, std::string_view name,
                    std::span<const vbhost::basic::Scalar> arguments) override;
    void Print(const vbhost::basic::ObjectName& object, const vbhost::basic::PrintList& list) override;
    // "FORM1.PICTURE1 Line (1,2)-Step(3,4) [255] BF": points, then the values, _ for one left out.
    void Draw(const vbhost::basic::ObjectName& object, const vbhost::basic::GraphicsCall& call) override;
    // "LoadPicture BYTES"; every picture's handle is 7, and its file "picture N".
    int16_t LoadPicture(std::string_view bytes) override;
    std::string PictureFile(int16_t picture) override;
    void Load(const vbhost::basic::ObjectName& object) override { calls.push_back("Load " + Key(object, "")); }
    void Unload(const vbhost::basic::ObjectName& object) override { calls.push_back("Unload " + Key(object, "")); }
    vbapi::ControlHandle HandleOf(const vbhost::basic::ObjectName& object) override;

    // "FORM1.TEXT1(2).TEXT": the key of a property; an empty name is the default property.
    static std::string Key(const vbhost::basic::ObjectName& object, std::string_view property);

    std::string debug;
    std::vector<std::string> messages;
    std::deque<int16_t> answers;  // MsgBox answers; 1 (OK) when none are left
    std::deque<std::optional<std::string>> inputs;
    std::map<std::string, vbhost::basic::Scalar> properties;
    std::map<std::string, vbapi::ControlHandle> handles;
    std::vector<std::string> calls;  // methods, Load and Unload, Print on objects
    std::function<void()> onDoEvents;
    std::function<void()> onBeep;
    std::function<void()> onBusy;
    int beeps = 0;
    int looks = 0;  // Busy calls
};

class BasicFixture : public DriveFixture {
protected:
    explicit BasicFixture(const std::function<void(win16::MachineConfiguration&)>& configure = {})
        : DriveFixture(configure) {}

    // Checks and runs the module (file TEST.BAS) from Sub Main; gives what Debug.Print wrote.
    // A module that does not check fails the test.
    std::string RunModule(const std::string& text, const std::vector<vbhost::basic::FormOutline>& forms = {});
    // Sub Main with these statements.
    std::string Run(const std::string& body) { return RunModule("Sub Main ()\n" + body + "\nEnd Sub\n"); }
    // The diagnostics of a module that does not check, as FILE:LINE: message lines.
    std::vector<std::string> Problems(const std::string& text,
                                      const std::vector<vbhost::basic::FormOutline>& forms = {});
    // "run-time error N: text" of the last run, or "" when it ended without one.
    std::string RunError() const;

    FakeSurroundings surroundings;
    // Which language the module is checked as: Visual Basic 1.0 unless a test asks for 3.0.
    vbhost::basic::Language language = vbhost::basic::Language::VisualBasic1;
    vbhost::basic::RunOutcome outcome;
    std::unique_ptr<vbhost::basic::CompiledProgram> program;
    std::unique_ptr<vbhost::basic::Interpreter> interpreter;
};
