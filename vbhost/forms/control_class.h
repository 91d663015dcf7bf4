// What the host knows of a class of controls: an intrinsic one of its own, or a custom one read
// out of a ControlModel record that the library registered. A property's or event's number is
// its position in the class's list.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vbapi/host_interface.h"
#include "vbhost/forms/standard_properties.h"
#include "win16/types.h"

namespace vbhost {

struct Control;

// A PropertyInfo record as the host read it.
struct CustomProperty {
    std::string name;
    win16::DWORD flags = 0;
    win16::BYTE dataOffset = 0;
    std::vector<std::string> enumeration;
    win16::BYTE highest = 0;
};

struct PropertyEntry {
    const StandardProperty* standard = nullptr;  // else `custom`
    CustomProperty custom;

    std::string_view Name() const { return standard != nullptr ? standard->name : std::string_view(custom.name); }
    PropertyKind Kind() const;
    PropertyAccess Access() const;
    // A custom property whose control answers its reads, and every element of an array.
    bool AnsweredByControl() const;
    bool IsArray() const;
    // Its form-file value is an entry of the stash that the control reads itself.
    bool LoadedByControl() const;
    // The highest value an enumerated property takes.
    int32_t HighestValue() const;
    // Bytes the value takes in the private data block (custom properties).
    win16::WORD DataBytes() const;
};

// An entry of a class's event list beyond its name: a standard code, or an EventInfo record.
struct CustomEvent {
    win16::INT16 standardCode = 0;  // 0: the class's own event
    win16::DWORD flags = 0;
    std::vector<vbapi::EventParameterType> parameterTypes;
    std::string parameters;  // "Value As Integer"
};

// What a ControlModel record says beyond the lists.
struct CustomModel {
    win16::SEGPTR record = 0;
    win16::HINSTANCE library = 0;  // whose VBINITCC registered it: its windows are that module's
    win16::DWORD classFlags = 0;
    win16::FARPROC controlProcedure = 0;
    win16::WORD classStyle = 0;
    win16::DWORD windowStyle = 0;
    win16::WORD privateDataSize = 0;
    win16::WORD toolboxBitmap = 0;
    std::string parentWindowClass;  // empty: none
    win16::BYTE defaultProperty = 0;
    win16::BYTE defaultEvent = 0;
    std::vector<CustomEvent> events;  // by event number, beside ControlClass::events' names
    // Known once the window class is registered, at the first instance.
    bool windowClassRegistered = false;
    win16::FARPROC parentProcedure = 0;
};

// A WM_COMMAND notification of an intrinsic control and the event it raises.
struct NotificationEvent {
    win16::WORD code;
    std::string_view event;
};

// What an intrinsic class does beyond its window: a value it keeps and shows (check boxes, option
// buttons, scroll bars), or a timer; or a graphical control, drawn on its container.
enum class IntrinsicKind {
    Plain,
    CheckBox,
    OptionButton,
    ScrollBar,
    Timer,
    Menu,
    DriveList,
    FolderList,
    FileList,
    MdiFrame,
    Image,
    Shape,
    Line
};

struct ControlClass {
    std::string name;  // as form files name it: "TextBox", "Clock"
    std::string windowClass;
    bool isForm = false;
    bool holdsControls = false;
    std::vector<PropertyEntry> properties;
    std::vector<std::string> events;
    std::vector<NotificationEvent> notifications;
    // Intrinsic classes: the window style for the control's property values.
    win16::DWORD (*styleOf)(const Control& control) = nullptr;
    // Starting values that differ from every class's (white on black, enabled, visible...).
    std::vector<std::pair<std::string_view, int32_t>> defaults;
    std::optional<CustomModel> custom;
    IntrinsicKind kind = IntrinsicKind::Plain;
    // What the control's name alone stands for in a program (Text1 = "x"); empty for none.
    std::string defaultProperty;

    // The property's number; none when the class has no property of that name (any case).
    std::optional<win16::WORD> FindProperty(std::string_view name) const;
    bool HasEvent(std::string_view event) const;
    // An Image, Shape or Line: no window of its own, drawn on its container's.
    bool IsGraphical() const {
        return kind == IntrinsicKind::Image || kind == IntrinsicKind::Shape || kind == IntrinsicKind::Line;
    }
};

// The class's own event of that name (any case), with its parameters; none for an intrinsic
// class or an event it lacks.
const CustomEvent* FindCustomEvent(const ControlClass& controlClass, std::string_view event);

// The class's event list holds the standard event of that code.
bool HasStandardEvent(const ControlClass& controlClass, vbapi::StandardEventCode code);

// The events of a person's keys, mouse and focus, and of repainting and resizing: raised for
// every control that has them, whether a program is there to take them or not.
bool IsInputOrRepaintEvent(std::string_view event);

}  // namespace vbhost
