// MMControl's class: its nine buttons (Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject,
// in that order on the control), what each shows and takes, the command the program gives, the
// device it works and what that device answers. Each button has four events in a row: Click
// (Cancel As Integer), Completed (Errorcode As Long), GotFocus and LostFocus.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::mci {

using namespace vbapi;

constexpr int kButtonCount = 9;

#pragma pack(push, 1)
struct MmControlData {
    INT16 AutoEnable;
    INT16 buttonEnabled[kButtonCount];  // PrevEnabled, NextEnabled, ...
    INT16 buttonVisible[kButtonCount];  // PrevVisible, NextVisible, ...
    PropertyText DeviceType;
    PropertyText FileName;
    LONG Frames;
    LONG From;
    LONG To;
    INT16 hWndDisplay;
    INT16 Notify;
    BYTE Orientation;
    BYTE RecordMode;
    INT16 Shareable;
    INT16 Silent;
    LONG TimeFormat;
    LONG Track;
    INT16 UpdateInterval;
    INT16 Wait;
    // What the device did and said.
    INT16 DeviceID;  // 0: none is open
    LONG Error;
    INT16 NotifyValue;
    INT16 fromGiven;  // From and To hold for the next command only
    INT16 toGiven;
    INT16 playingNotifies;  // a play with Notify is under way: Done when it ends
    INT16 pressed;          // the button held down, from 1; 0 none
    INT16 focusButton;      // the button with the focus, from 0
    LONG shownMode;         // the mode the buttons were last drawn for
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }
// What the device answers, asked when the program reads it.
constexpr DWORD Answered(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyControlReads | kPropertyReadOnly);
}
constexpr BYTE EnabledAt(int button) { return static_cast<BYTE>(offsetof(MmControlData, buttonEnabled) + 2 * button); }
constexpr BYTE VisibleAt(int button) { return static_cast<BYTE>(offsetof(MmControlData, buttonVisible) + 2 * button); }

inline constexpr const char* kOrientations[] = {"0 - Horizontal", "1 - Vertical"};
inline constexpr const char* kRecordModes[] = {"0 - Insert", "1 - Overwrite"};

inline constexpr StandardPropertyCode kStandard[] = {Name,     Index,    Left,         Top,          Width,   Height,
                                                     Enabled,  Visible,  MousePointer, TabIndex,     TabStop, Parent,
                                                     DragMode, DragIcon, Tag,          HelpContextID};
inline constexpr PropertyDescription kProperties[] = {
    {"AutoEnable", Stored(Type::Boolean), offsetof(MmControlData, AutoEnable)},
    {"PrevEnabled", Stored(Type::Boolean), EnabledAt(0)},
    {"PrevVisible", Stored(Type::Boolean), VisibleAt(0)},
    {"NextEnabled", Stored(Type::Boolean), EnabledAt(1)},
    {"NextVisible", Stored(Type::Boolean), VisibleAt(1)},
    {"PlayEnabled", Stored(Type::Boolean), EnabledAt(2)},
    {"PlayVisible", Stored(Type::Boolean), VisibleAt(2)},
    {"PauseEnabled", Stored(Type::Boolean), EnabledAt(3)},
    {"PauseVisible", Stored(Type::Boolean), VisibleAt(3)},
    {"BackEnabled", Stored(Type::Boolean), EnabledAt(4)},
    {"BackVisible", Stored(Type::Boolean), VisibleAt(4)},
    {"StepEnabled", Stored(Type::Boolean), EnabledAt(5)},
    {"StepVisible", Stored(Type::Boolean), VisibleAt(5)},
    {"StopEnabled", Stored(Type::Boolean), EnabledAt(6)},
    {"StopVisible", Stored(Type::Boolean), VisibleAt(6)},
    {"RecordEnabled", Stored(Type::Boolean), EnabledAt(7)},
    {"RecordVisible", Stored(Type::Boolean), VisibleAt(7)},
    {"EjectEnabled", Stored(Type::Boolean), EnabledAt(8)},
    {"EjectVisible", Stored(Type::Boolean), VisibleAt(8)},
    {"CanEject", Answered(Type::Boolean), 0},
    {"CanPlay", Answered(Type::Boolean), 0},
    {"CanRecord", Answered(Type::Boolean), 0},
    {"CanStep", Answered(Type::Boolean), 0},
    {"Command", PropertyFlags(Type::Text, kEveryProperty | kPropertyHostReports | kPropertyControlReads), 0},
    {"DeviceID", Answered(Type::Integer), 0},
    {"DeviceType", Stored(Type::Text), offsetof(MmControlData, DeviceType)},
    {"Error", Answered(Type::Integer), 0},
    {"ErrorMessage", Answered(Type::Text), 0},
    {"FileName", Stored(Type::Text), offsetof(MmControlData, FileName)},
    {"Frames", Stored(Type::Long), offsetof(MmControlData, Frames)},
    {"From", Stored(Type::Long), offsetof(MmControlData, From)},
    {"hWndDisplay", Stored(Type::Integer), offsetof(MmControlData, hWndDisplay)},
    {"Length", Answered(Type::Long), 0},
    {"Mode", Answered(Type::Long), 0},
    {"Notify", Stored(Type::Boolean), offsetof(MmControlData, Notify)},
    {"NotifyMessage", Answered(Type::Text), 0},
    {"NotifyValue", Answered(Type::Integer), 0},
    {"Orientation", Stored(Type::Enumerated), offsetof(MmControlData, Orientation), kOrientations},
    {"Position", Answered(Type::Long), 0},
    {"RecordMode", Stored(Type::Enumerated), offsetof(MmControlData, RecordMode), kRecordModes},
    {"Shareable", Stored(Type::Boolean), offsetof(MmControlData, Shareable)},
    {"Silent", Stored(Type::Boolean), offsetof(MmControlData, Silent)},
    {"Start", Answered(Type::Long), 0},
    {"TimeFormat", Stored(Type::Long), offsetof(MmControlData, TimeFormat)},
    {"To", Stored(Type::Long), offsetof(MmControlData, To)},
    {"Track", Stored(Type::Long), offsetof(MmControlData, Track)},
    {"TrackLength", Answered(Type::Long), 0},
    {"TrackPosition", Answered(Type::Long), 0},
    {"Tracks", Answered(Type::Long), 0},
    {"UpdateInterval", Stored(Type::Integer), offsetof(MmControlData, UpdateInterval)},
    {"UsesWindows", Answered(Type::Boolean), 0},
    {"Wait", Stored(Type::Boolean), offsetof(MmControlData, Wait)},
};

using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {DragDrop, DragOver};
inline constexpr EventDescription kEvents[] = {
    {"PrevClick", "Cancel As Integer"},
    {"PrevCompleted", "Errorcode As Long"},
    {"PrevGotFocus"},
    {"PrevLostFocus"},
    {"NextClick", "Cancel As Integer"},
    {"NextCompleted", "Errorcode As Long"},
    {"NextGotFocus"},
    {"NextLostFocus"},
    {"PlayClick", "Cancel As Integer"},
    {"PlayCompleted", "Errorcode As Long"},
    {"PlayGotFocus"},
    {"PlayLostFocus"},
    {"PauseClick", "Cancel As Integer"},
    {"PauseCompleted", "Errorcode As Long"},
    {"PauseGotFocus"},
    {"PauseLostFocus"},
    {"BackClick", "Cancel As Integer"},
    {"BackCompleted", "Errorcode As Long"},
    {"BackGotFocus"},
    {"BackLostFocus"},
    {"StepClick", "Cancel As Integer"},
    {"StepCompleted", "Errorcode As Long"},
    {"StepGotFocus"},
    {"StepLostFocus"},
    {"StopClick", "Cancel As Integer"},
    {"StopCompleted", "Errorcode As Long"},
    {"StopGotFocus"},
    {"StopLostFocus"},
    {"RecordClick", "Cancel As Integer"},
    {"RecordCompleted", "Errorcode As Long"},
    {"RecordGotFocus"},
    {"RecordLostFocus"},
    {"EjectClick", "Cancel As Integer"},
    {"EjectCompleted", "Errorcode As Long"},
    {"EjectGotFocus"},
    {"EjectLostFocus"},
    {"Done", "NotifyCode As Integer"},
    {"StatusUpdate"},
};
}  // namespace lists

inline constexpr MemberLists kMmControlMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents,
                                               lists::kEvents};

// A button's events, from its Click.
enum class ButtonEvent : WORD { Click = 0, Completed = 1, GotFocus = 2, LostFocus = 3 };
constexpr WORD ButtonEventNumber(int button, ButtonEvent event) {
    return static_cast<WORD>(kMmControlMembers.EventNumber("PrevClick") + 4 * button + static_cast<WORD>(event));
}

inline constexpr ClassDescription kMmControlClass{"MMControl",
                                                  "MMControl",
                                                  nullptr,
                                                  kClassHostFlag02 | kClassWantsLoaded,
                                                  0,
                                                  sizeof(MmControlData),
                                                  1,
                                                  "MMCONTROLCTLPROC",
                                                  &kMmControlMembers,
                                                  kMmControlMembers.PropertyNumber("Command")};

}  // namespace vbx::mci
