// The host's own classes: the form, and the intrinsic controls text box, list box, combo box,
// picture box, frame, label, command button, check box, option button, the two scroll bars, the
// timer, the menu, the drive, folder and file lists, and the graphical image, shape and line.
// Every intrinsic control but the timer, which is never seen, has Visible at number 10.
#pragma once
#include <span>
#include <string_view>

#include "vbhost/forms/control_class.h"

namespace vbhost {

// The host's window classes for forms, picture boxes and frames.
constexpr std::string_view kFormWindowClass = "ThunderForm";
constexpr std::string_view kMdiFormWindowClass = "ThunderMDIForm";
constexpr std::string_view kPictureWindowClass = "ThunderPicture";
constexpr std::string_view kFrameWindowClass = "ThunderFrame";
constexpr std::string_view kTimerWindowClass = "ThunderTimer";

// The form's class first.
std::span<const ControlClass> IntrinsicClasses();

}  // namespace vbhost
