#include "vbhost/running/running_program.h"

#include <algorithm>
#include <vector>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/forms/forms.h"
#include "vbhost/running/program_check.h"
#include "vbhost/source_text.h"
#include "win16/kernel/system_info.h"

namespace vbhost {

std::unique_ptr<RunningProgram> RunningProgram::Prepare(Host& host, ProgramText text, ProgramDialogs& dialogs,
                                                        ProgramSurroundings::Output debugOutput,
                                                        basic::Diagnostics& diagnostics) {
    std::unique_ptr<basic::CompiledProgram> compiled = CheckProgram(host, text, diagnostics);
    if (!compiled) return nullptr;
    return std::unique_ptr<RunningProgram>(
        new RunningProgram(host, std::move(text), std::move(compiled), dialogs, std::move(debugOutput)));
}

RunningProgram::RunningProgram(Host& host, ProgramText text, std::unique_ptr<basic::CompiledProgram> compiled,
                               ProgramDialogs& dialogs, ProgramSurroundings::Output debugOutput)
    : host_(host), text_(std::move(text)), compiled_(std::move(compiled)), forms_(host.forms(), text_) {
    surroundings_ = std::make_unique<ProgramSurroundings>(host.forms(), forms_, text_, dialogs, std::move(debugOutput));
    surroundings_->SetOver([this] { return Stopping(); });
    interpreter_ = std::make_unique<basic::Interpreter>(host, *surroundings_, *compiled_);
    host.forms().SetEventHandler([this](Control& control, const std::string& procedure, std::span<int32_t> arguments) {
        RunEvent(control, procedure, arguments);
    });
    // The control-menu box's Close, Alt+F4: the form is unloaded as the program would unload it.
    host.forms().SetCloseHandler([this](Form& form) { forms_.Unload(form, ProgramForms::UnloadMode::ControlMenu); });
}

RunningProgram::~RunningProgram() {
    // The forms outlive the program on the host: they call into it no more, and go with it.
    Forms& forms = host_.forms();
    forms.SetEventHandler(nullptr);
    forms.SetCloseHandler(nullptr);
    while (!forms.forms().empty()) forms.Unload(*forms.forms().back());
}

// The event's numbers go in as Long and come back as the procedure left them; a control's String
// argument is its HostString, whose characters go in and come back.
void RunningProgram::RunEvent(Control& control, const std::string& procedure, std::span<int32_t> arguments) {
    std::vector<basic::Scalar> values(arguments.begin(), arguments.end());
    std::vector<size_t> texts;
    if (const CustomEvent* event =
            FindCustomEvent(*control.controlClass, std::string_view(procedure).substr(procedure.find('_') + 1))) {
        const size_t first = arguments.size() - event->parameterTypes.size();  // after a control array's Index
        for (size_t i = 0; i < event->parameterTypes.size(); ++i)
            if (event->parameterTypes[i] == vbapi::EventParameterType::String) texts.push_back(first + i);
    }
    StringSpace& strings = host_.strings();
    for (size_t at : texts) values[at] = strings.Read(static_cast<HostString>(arguments[at]));
    if (!interpreter_->RunEvent(control.form->self().name, procedure, values, control.form->instance)) return;
    for (size_t i = 0; i < arguments.size(); ++i) {
        try {
            if (std::ranges::find(texts, i) != texts.end())
                strings.Set(static_cast<HostString>(arguments[i]), basic::ToText(values[i]));
            else arguments[i] = basic::ToLong(values[i]);
        } catch (const basic::RuntimeError&) {
            // a value the event cannot take back leaves the argument as it was
        }
    }
}

void RunningProgram::Start() {
    started_ = true;
    win16::MakeWindowsDirectories();
    try {
        if (interpreter_->HasMain()) {
            inMain_ = true;
            interpreter_->RunMain();
            inMain_ = false;
        } else if (!text_.forms.empty()) {
            Form& form = forms_.Loaded(text_.forms.front().name());
            if (!Stopping()) forms_.Show(form, false, [this] { return Stopping(); });
        }
    } catch (const basic::RuntimeError& error) {
        // No statement of the program loaded the start-up form: the place is its Begin Form line.
        const ProgramForm& startup = text_.forms.front();
        failure_ = basic::RunOutcome{basic::RunOutcome::Ending::Error, startup.file, startup.parsed.form.line,
                                     error.number(), error.what()};
    } catch (const std::exception& error) {
        failure_ = basic::RunOutcome{basic::RunOutcome::Ending::Fault, "", 0, 0, error.what()};
    }
}

bool RunningProgram::Stopping() const { return stopAsked_ || interpreter_->ended() || failure_; }

bool RunningProgram::Over() const { return Stopping() || (started_ && !inMain_ && !forms_.AnyLoaded()); }

std::optional<basic::RunOutcome> RunningProgram::outcome() const {
    if (failure_) return failure_;
    return interpreter_->ended();
}

void RunningProgram::RequestStop() {
    stopAsked_ = true;
    interpreter_->RequestStop();
}

void RunningProgram::Close() { forms_.UnloadAll(); }

}  // namespace vbhost
