#include "win16/user/user_system.h"

#include "win16/commdlg/windowed_dialogs.h"

#include "win16/machine.h"

namespace win16 {

User::User(Machine& machine)
    : configuration_(machine.configuration().user),
      procedures_(machine.thunks()),
      timers_(configuration_.timerLimit),
      facts_(machine.time().Now()) {
    RegisterBuiltInClasses(classes_, procedures_);
    windowedDialogs_ = MakeWindowedCommonDialogs();
    for (BYTE key : configuration_.toggledAtStart) keyboard_.table()[key] = kKeyToggled;
}

User::~User() = default;

void User::BeginMode(std::unique_ptr<InputMode> mode) {
    EndMode();
    mode_ = std::move(mode);
}

void User::EndMode() {
    if (mode_) ended_ = std::move(mode_);
}

}  // namespace win16
