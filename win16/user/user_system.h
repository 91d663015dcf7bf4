// The machine's USER state: window classes, the window tree, the message queue, timers, the
// keyboard and mouse, and what the system records for tests to read.
#pragma once
#include <functional>
#include <memory>

#include "win16/commdlg/common_dialogs.h"
#include "win16/types.h"
#include "win16/user/controls/controls.h"
#include "win16/user/input_mode.h"
#include "win16/user/keyboard.h"
#include "win16/user/menus.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"
#include "win16/user/system_facts.h"
#include "win16/user/system_parameters.h"
#include "win16/user/timers.h"
#include "win16/user/user_configuration.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/windows.h"

namespace win16 {

class Machine;

class User {
public:
    explicit User(Machine& machine);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    const UserConfiguration& configuration() const { return configuration_; }
    WindowClassTable& classes() { return classes_; }
    NativeWindowProcedures& procedures() { return procedures_; }
    WindowTree& windows() { return windows_; }
    MessageQueue& queue() { return queue_; }
    TimerTable& timers() { return timers_; }
    Keyboard& keyboard() { return keyboard_; }
    Mouse& mouse() { return mouse_; }
    SystemFacts& facts() { return facts_; }
    SystemParameters& parameters() { return parameters_; }
    Controls& controls() { return controls_; }
    MenuTable& menus() { return menus_; }

    // The mode that takes the input now, or none. A mode that ends while it takes a message is
    // destroyed once it has returned.
    InputMode* mode() const { return mode_.get(); }
    void BeginMode(std::unique_ptr<InputMode> mode);
    void EndMode();
    void LetEndedModeGo() { ended_.reset(); }

    // What WaitMessage does: whoever shows the machine (the live window) brings input and lets
    // time pass until a timer is due. None headless, where nothing can arrive.
    const std::function<void()>& inputWait() const { return inputWait_; }
    void SetInputWait(std::function<void()> wait) { inputWait_ = std::move(wait); }

    // Who presents the common dialogs: the machine's own windows, unless another takes them over
    // (a script, headless); nullptr gives them back to the windows.
    CommonDialogPresenter& commonDialogs() { return presenter_ != nullptr ? *presenter_ : *windowedDialogs_; }
    void SetCommonDialogs(CommonDialogPresenter* presenter) { presenter_ = presenter; }

private:
    const UserConfiguration& configuration_;
    WindowClassTable classes_;
    NativeWindowProcedures procedures_;
    WindowTree windows_;
    MessageQueue queue_;
    TimerTable timers_;
    Keyboard keyboard_;
    Mouse mouse_;
    SystemFacts facts_;
    SystemParameters parameters_;
    Controls controls_;
    MenuTable menus_;
    std::unique_ptr<InputMode> mode_;
    std::unique_ptr<InputMode> ended_;
    std::function<void()> inputWait_;
    std::unique_ptr<CommonDialogPresenter> windowedDialogs_;
    CommonDialogPresenter* presenter_ = nullptr;
};

}  // namespace win16
