// The forms of a running program, as Visual Basic keeps them: a form is loaded the first time
// the program names it (Load, Show, or any of its properties or controls), runs Form_Load then,
// shows with Show (Form_Resize the first time; Show 1 waits, modal, until it is hidden or
// unloaded), and unloads after Form_Unload (Cancel As Integer), which may keep it.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "vbhost/forms/forms.h"
#include "vbhost/running/program_text.h"

namespace vbhost {

class ProgramForms {
public:
    ProgramForms(Forms& forms, const ProgramText& program) : forms_(forms), program_(program) {}

    // Every form checked, its classes and properties, without making its windows.
    void Check(basic::Diagnostics& diagnostics);

    // The loaded form of that name (and `instance`, one New made); loaded (Form_Load runs) when it
    // is not. Error 364 once the program is closing.
    Form& Loaded(std::string_view name, int16_t instance = 0);
    Form* Find(std::string_view name, int16_t instance = 0);
    bool AnyLoaded() const { return !forms_.forms().empty(); }

    // `over`: the program has ended or been told to stop, which ends a modal wait.
    void Show(Form& form, bool modal, const std::function<bool()>& over);
    void Hide(Form& form);
    // How a form comes to be unloaded: QueryUnload's UnloadMode.
    enum class UnloadMode : int32_t { ControlMenu = 0, Code = 1, Windows = 2, MdiForm = 4 };
    // Form_QueryUnload (Cancel, UnloadMode) of a form of version 2.00 on, then Form_Unload
    // (Cancel); false when either cancelled. Unload of a form whose unloading is under way (its
    // Form_Unload unloading itself) does nothing.
    bool Unload(Form& form, UnloadMode mode = UnloadMode::Code);
    // At the end of the program: every form, the last loaded first, as when Windows ends; its
    // QueryUnload and Form_Unload run while the
    // program does, and cannot keep its form.
    void UnloadAll();

private:
    void Unmake(Form& form);
    bool UnloadAsked(const std::string& name, int16_t instance, UnloadMode mode);
    // `unload` of a form, unless that form's unloading is already under way.
    bool OnceAtATime(Form& form, const std::function<bool()>& unload);
    bool UnloadWithoutQuery(Form& form);
    bool UnloadChildren(Form& frame);
    void ShowChild(Form& child, const std::function<bool()>& over);
    static bool IsMdiChild(const FormFile& parsed);
    std::string MdiFormName() const;

    Forms& forms_;
    const ProgramText& program_;
    bool closing_ = false;
    std::set<std::pair<std::string, int16_t>> unloading_;  // the forms whose events are running
};

}  // namespace vbhost
