#include "vbhost/running/program_forms.h"

#include <algorithm>
#include <vector>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/source_text.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace vbhost {

namespace {

int32_t& VisibleOf(Control& control) { return control.values[*control.controlClass->FindProperty("Visible")].number; }

}  // namespace

void ProgramForms::Check(basic::Diagnostics& diagnostics) {
    for (const ProgramForm& form : program_.forms)
        for (const FormFileError& problem : forms_.Check(form.parsed, form.file))
            diagnostics.push_back({problem.file(), problem.line(), problem.message()});
}

Form* ProgramForms::Find(std::string_view name, int16_t instance) {
    for (const auto& form : forms_.forms())
        if (SameName(form->self().name, name) && form->instance == instance) return form.get();
    return nullptr;
}

Form& ProgramForms::Loaded(std::string_view name, int16_t instance) {
    if (Form* form = Find(name, instance)) return *form;
    if (closing_) basic::Raise(basic::ErrorNumber::kObjectWasUnloaded);
    auto text =
        std::ranges::find_if(program_.forms, [&](const ProgramForm& form) { return SameName(form.name(), name); });
    if (text == program_.forms.end()) basic::Raise(basic::ErrorNumber::kObjectRequired);
    // An MDI child needs its MDI form, which loads first; with AutoShowChildren it shows at once.
    Form* frame = IsMdiChild(text->parsed) ? &Loaded(MdiFormName()) : nullptr;
    Form& form = forms_.Load(text->parsed, text->file, Forms::Showing::Hidden, frame);
    form.instance = instance;
    const std::string loaded = form.self().name;
    forms_.RaiseEvent(form.self(), "Load");
    // Form_Load may have unloaded it again.
    if (Form* still = Find(loaded, instance)) {
        if (frame != nullptr && StoredNumber(frame->self(), "AutoShowChildren") != 0)
            Show(*still, false, [] { return false; });
        return *still;
    }
    basic::Raise(basic::ErrorNumber::kObjectWasUnloaded);
}

bool ProgramForms::IsMdiChild(const FormFile& parsed) {
    for (const PropertyLine& line : parsed.form.properties)
        if (SameName(line.name, "MDIChild"))
            return Trim(line.value).starts_with("-1") || SameName(Trim(line.value).substr(0, 4), "True");
    return false;
}

// A project has one MDI form; an MDI child without one cannot load.
std::string ProgramForms::MdiFormName() const {
    for (const ProgramForm& form : program_.forms)
        if (SameName(form.parsed.form.className, "MDIForm")) return form.name();
    basic::Raise(basic::ErrorNumber::kObjectRequired);
}

void ProgramForms::Show(Form& form, bool modal, const std::function<bool()>& over) {
    Control& self = form.self();
    const win16::HWND window = self.window;
    if (form.mdiFrame != nullptr) {
        ShowChild(form, over);
        return;
    }
    // Resize comes first, then Activate and the focus.
    if (VisibleOf(self) == 0) {
        VisibleOf(self) = -1;
        constexpr win16::INT16 kShowings[] = {win16::SW_SHOWNOACTIVATE, win16::SW_SHOWMINNOACTIVE,
                                              win16::SW_SHOWMAXIMIZED};
        win16::ShowWindow(window, kShowings[StoredNumber(self, "WindowState")]);
        if (!std::exchange(form.shown, true)) forms_.RaiseEvent(self, "Resize");
    }
    if (win16::IsWindow(window) == 0) return;
    win16::SetActiveWindow(window);
    if (!modal) return;
    std::vector<win16::HWND> disabled;
    for (const auto& other : forms_.forms())
        if (other.get() != &form && win16::IsWindowEnabled(other->self().window) != 0)
            disabled.push_back(other->self().window);
    for (win16::HWND other : disabled) win16::EnableWindow(other, 0);
    while (win16::IsWindow(window) != 0 && win16::IsWindowVisible(window) != 0 && !over()) {
        win16::MSG message;
        if (win16::PeekMessage(message, 0, 0, 0, win16::PM_REMOVE) == 0) {
            win16::WaitMessage();
            continue;
        }
        if (message.message == win16::WM_QUIT) {
            win16::PostQuitMessage(static_cast<win16::INT16>(message.wParam));
            break;
        }
        win16::TranslateMessage(message);
        win16::DispatchMessage(message);
    }
    for (win16::HWND other : disabled)
        if (win16::IsWindow(other) != 0) win16::EnableWindow(other, 1);
}

// An MDI child shows in its MDI form, which shows with it, and becomes its active child.
void ProgramForms::ShowChild(Form& child, const std::function<bool()>& over) {
    Control& self = child.self();
    Form& frame = *child.mdiFrame;
    if (VisibleOf(frame.self()) == 0) Show(frame, false, over);
    if (VisibleOf(self) == 0) {
        VisibleOf(self) = -1;
        constexpr win16::INT16 kShowings[] = {win16::SW_SHOWNOACTIVATE, win16::SW_SHOWMINNOACTIVE,
                                              win16::SW_SHOWMAXIMIZED};
        win16::ShowWindow(self.window, kShowings[StoredNumber(self, "WindowState")]);
        if (!std::exchange(child.shown, true)) forms_.RaiseEvent(self, "Resize");
    }
    if (win16::IsWindow(self.window) == 0) return;
    forms_.ActivateChild(child);
    win16::SetActiveWindow(frame.self().window);
}

void ProgramForms::Hide(Form& form) {
    VisibleOf(form.self()) = 0;
    win16::ShowWindow(form.self().window, win16::SW_HIDE);
}

// An MDI form asks its own QueryUnload, then its children's (UnloadMode 4), and unloads them
// before itself.
bool ProgramForms::Unload(Form& form, UnloadMode mode) {
    const std::string name = form.self().name;
    const int16_t instance = form.instance;
    return OnceAtATime(form, [&] { return UnloadAsked(name, instance, mode); });
}

bool ProgramForms::OnceAtATime(Form& form, const std::function<bool()>& unload) {
    const std::pair<std::string, int16_t> key{form.self().name, form.instance};
    if (!unloading_.insert(key).second) return false;
    bool unloaded = false;
    try {
        unloaded = unload();
    } catch (...) {
        unloading_.erase(key);
        throw;
    }
    unloading_.erase(key);
    return unloaded;
}

bool ProgramForms::UnloadAsked(const std::string& name, int16_t instance, UnloadMode mode) {
    Form& form = *Find(name, instance);
    if (form.version != "1.00") {
        int32_t query[] = {0, static_cast<int32_t>(mode)};
        forms_.RaiseEvent(form.self(), "QueryUnload", query);
        Form* still = Find(name, instance);
        if (still == nullptr || (query[0] != 0 && !closing_)) return still == nullptr;
    }
    if (IsMdiFrame(*Find(name, instance)) && !UnloadChildren(*Find(name, instance))) return false;
    if (Find(name, instance) == nullptr) return true;
    return UnloadWithoutQuery(*Find(name, instance));
}

bool ProgramForms::UnloadWithoutQuery(Form& form) {
    const std::string name = form.self().name;
    const int16_t instance = form.instance;
    int32_t cancel[] = {0};
    forms_.RaiseEvent(form.self(), "Unload", cancel);
    Form* still = Find(name, instance);  // Form_Unload may have unloaded it itself
    if (still == nullptr || (cancel[0] != 0 && !closing_)) return still == nullptr;
    Unmake(*still);
    return true;
}

// From the bottom of the pile up, so that the active child, on top, goes last and none is
// activated on the way.
bool ProgramForms::UnloadChildren(Form& frame) {
    std::vector<std::pair<std::string, int16_t>> children;
    for (win16::HWND window = win16::GetWindow(frame.mdiClient, win16::GW_CHILD); window != 0;
         window = win16::GetWindow(window, win16::GW_HWNDNEXT))
        for (const auto& each : forms_.forms())
            if (each->mdiFrame == &frame && each->self().window == window)
                children.emplace(children.begin(), each->self().name, each->instance);
    for (const auto& [name, instance] : children) {
        Form* child = Find(name, instance);
        if (child == nullptr || child->version == "1.00") continue;
        int32_t query[] = {0, static_cast<int32_t>(UnloadMode::MdiForm)};
        forms_.RaiseEvent(child->self(), "QueryUnload", query);
        if (query[0] != 0 && !closing_) return false;
    }
    for (const auto& [name, instance] : children)
        if (Form* child = Find(name, instance);
            child != nullptr && !OnceAtATime(*child, [&] { return UnloadWithoutQuery(*child); }))
            return false;
    return true;
}

// The last loaded first; MDI children go with their MDI form.
void ProgramForms::UnloadAll() {
    closing_ = true;
    while (AnyLoaded()) {
        const auto& loaded = forms_.forms();
        auto last =
            std::find_if(loaded.rbegin(), loaded.rend(), [](const auto& form) { return form->mdiFrame == nullptr; });
        Unload(last != loaded.rend() ? **last : *loaded.back(), UnloadMode::Windows);
    }
}

// Windows activates the next window when the active one goes.
void ProgramForms::Unmake(Form& form) { forms_.Unload(form); }

}  // namespace vbhost
