// Property values of controls: the host keeps the standard ones, a custom control's own ones
// live in its private data block; assigning one acts on the window as Visual Basic does.
#include <algorithm>
#include <cstring>

#include "vbapi/host_interface.h"
#include "vbhost/forms/forms.h"
#include "vbhost/forms/intrinsic_classes.h"
#include "vbhost/forms/picture_files.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/forms/property_value.h"
#include "vbhost/service_dispatcher.h"
#include "win16/gdi/objects.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/global_heap.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

namespace {

bool Is(const PropertyEntry& property, std::string_view name) {
    return property.standard != nullptr && property.Name() == name;
}

bool IsFont(const PropertyEntry& property) {
    return property.standard != nullptr && property.Name().starts_with("Font");
}

// A form or picture box draws with its ForeColor only what the program prints next.
bool DrawsItsOwnText(const Control& control) {
    return control.IsForm() || control.controlClass->windowClass == kPictureWindowClass;
}

bool IsGeometry(const PropertyEntry& property) {
    return Is(property, "Left") || Is(property, "Top") || Is(property, "Width") || Is(property, "Height");
}

}  // namespace

WORD Forms::PropertyNumber(const Control& control, std::string_view name) const {
    std::optional<WORD> number = control.controlClass->FindProperty(name);
    if (!number)
        throw PropertyError(kPropertyNotFound, control.name + " (" + control.controlClass->name + ") has no property " +
                                                   std::string(name));
    return *number;
}

PropertyValue Forms::GetProperty(Control& control, WORD number) {
    const PropertyEntry& property = control.controlClass->properties.at(number);
    if (property.AnsweredByControl()) return AskControl(control, number, 0);
    if (property.standard == nullptr) return ReadCustom(control, property);
    if (Is(property, "Name")) return control.name;
    if (Is(property, "Parent")) return static_cast<int32_t>(control.form->self().handle);
    // What a person types or a control's own code changes is in the window.
    if ((Is(property, "Text") || Is(property, "Caption")) && control.window != 0)
        return win16::GetWindowText(control.window);
    if (Is(property, "FileName") && control.controlClass->kind == IntrinsicKind::FileList && control.window != 0)
        return SelectedFileName(control);
    // A person may have minimized or maximized it; a hidden form keeps what it will show with.
    if (Is(property, "WindowState") && control.window != 0 && win16::IsWindowVisible(control.window) != 0)
        return win16::IsIconic(control.window) != 0 ? 1 : win16::IsZoomed(control.window) != 0 ? 2 : 0;
    const StoredValue& stored = control.values[number];
    if (property.Kind() == PropertyKind::Text) return stored.text;
    return stored.number;
}

void Forms::SetProperty(Control& control, WORD number, const PropertyValue& value) {
    const PropertyEntry& property = control.controlClass->properties.at(number);
    if (property.Access() == PropertyAccess::ReadOnly)
        throw PropertyError(kPropertyCannotBeSet, std::string(property.Name()) + " is read-only");
    if (property.Access() == PropertyAccess::LoadOnly)
        throw PropertyError(kPropertyCannotBeSet, std::string(property.Name()) + " can be set only in the form file");
    Assign(control, number, value);
}

PropertyValue Forms::GetElement(Control& control, WORD number, int16_t index) {
    if (!control.controlClass->properties.at(number).IsArray())
        throw PropertyError(kInvalidPropertyValue, "the property is no array");
    return AskControl(control, number, index);
}

void Forms::SetElement(Control& control, WORD number, int16_t index, const PropertyValue& value) {
    const PropertyEntry& property = control.controlClass->properties.at(number);
    if (!property.IsArray()) throw PropertyError(kInvalidPropertyValue, "the property is no array");
    if (property.Access() != PropertyAccess::ReadWrite)
        throw PropertyError(kPropertyCannotBeSet, std::string(property.Name()) + " is read-only");
    CheckValueFits(property, value);
    win16::StackLocal request(sizeof(vbapi::PropertyRequest));
    const DWORD handed = Handed(control, number, PictureOrValue(property, value));
    win16::FarWriteRecord(request.address(), vbapi::PropertyRequest{handed, index});
    SendToControl(control, vbapi::kPropertyChangedMessage, number, request.address());
}

// The stash's bytes in a block of their own, for as long as the control reads them.
void Forms::LoadIntoControl(Control& control, WORD number, const std::string& bytes) {
    const win16::HGLOBAL block =
        win16::GlobalAlloc(win16::GMEM_MOVEABLE, std::max<DWORD>(1, static_cast<DWORD>(bytes.size())));
    if (block == 0) throw PropertyError(kOutOfMemory, "no room for " + control.name + "'s entry of the stash");
    const win16::SEGPTR at = win16::GlobalLock(block);
    if (!bytes.empty())
        std::memcpy(win16::FarBytes(at, static_cast<DWORD>(bytes.size())).data(), bytes.data(), bytes.size());
    win16::StackLocal request(sizeof(vbapi::StashedBytes));
    win16::FarWriteRecord(request.address(), vbapi::StashedBytes{at, static_cast<WORD>(bytes.size())});
    try {
        SendToControl(control, vbapi::kPropertyLoadMessage, number, request.address());
    } catch (...) {
        win16::GlobalFree(block);
        throw;
    }
    win16::GlobalFree(block);
}

// The control fills in the value, a text as a HostString of its own making.
PropertyValue Forms::AskControl(Control& control, WORD number, int16_t index) {
    const PropertyEntry& property = control.controlClass->properties.at(number);
    win16::StackLocal request(sizeof(vbapi::PropertyRequest));
    win16::FarWriteRecord(request.address(), vbapi::PropertyRequest{0, index});
    SendToControl(control, vbapi::kPropertyReadMessage, number, request.address());
    const DWORD value = win16::FarReadRecord<vbapi::PropertyRequest>(request.address()).value;
    switch (property.Kind()) {
    case PropertyKind::Text: return services_.TakeString(static_cast<HostString>(value));
    case PropertyKind::Integer:
    case PropertyKind::Boolean: return static_cast<int32_t>(static_cast<win16::INT16>(win16::LOWORD(value)));
    case PropertyKind::Enumerated:
    case PropertyKind::Picture: return static_cast<int32_t>(win16::LOWORD(value));
    default: return static_cast<int32_t>(value);
    }
}

void Forms::SendToControl(Control& control, WORD message, WORD number, DWORD lParam) {
    if (control.window == 0) return;
    const win16::LRESULT error =
        win16::SendMessage(control.window, message, number, static_cast<win16::LPARAM>(lParam));
    if (error != 0)
        throw PropertyError(static_cast<WORD>(error), control.name + " answered " +
                                                          std::string(control.controlClass->properties[number].Name()) +
                                                          " with error " + std::to_string(error));
}

// A picture from the form's stash comes as its file's bytes: the host holds it, and the control
// gets its handle.
PropertyValue Forms::PictureOrValue(const PropertyEntry& property, const PropertyValue& value) {
    const std::string* file = std::get_if<std::string>(&value);
    if (property.Kind() != PropertyKind::Picture || file == nullptr) return value;
    std::optional<Picture> picture =
        ReadPicture(std::span<const win16::BYTE>(reinterpret_cast<const win16::BYTE*>(file->data()), file->size()));
    if (!picture)
        throw PropertyError(kInvalidPicture, "the picture of " + std::string(property.Name()) +
                                                 " in the .FRX file is none Windows 3.1 reads");
    return static_cast<int32_t>(pictures_.Add(std::move(*picture)));
}

void Forms::Assign(Control& control, WORD number, const PropertyValue& given) {
    const PropertyEntry& property = control.controlClass->properties.at(number);
    if (const std::string* stashed = std::get_if<std::string>(&given); stashed && property.LoadedByControl())
        return LoadIntoControl(control, number, *stashed);
    CheckValueFits(property, given);
    const PropertyValue value = PictureOrValue(property, given);
    CheckRangedValue(control, property, value);
    if (AssignFileListProperty(control, property, value)) return;
    if (property.standard == nullptr) {
        const bool stores = (property.custom.flags & vbapi::kPropertyHostStores) != 0;
        if (stores) WriteCustom(control, property, value);
        if ((property.custom.flags & vbapi::kPropertyHostReports) != 0)
            ReportChange(control, number, stores ? RawValue(control, number) : Handed(control, number, value));
        return;
    }
    Store(control, number, value);
    ApplyStandard(control, property);
    if (control.controlClass->custom) ReportChange(control, number, RawValue(control, number));
}

void Forms::Move(Control& control, std::span<const int32_t> place) {
    constexpr std::string_view kPlaces[] = {"Left", "Top", "Width", "Height"};
    std::vector<WORD> numbers;
    for (size_t i = 0; i < place.size() && i < std::size(kPlaces); ++i) {
        const WORD number = PropertyNumber(control, kPlaces[i]);
        CheckValueFits(control.controlClass->properties[number], place[i]);
        numbers.push_back(number);
    }
    for (size_t i = 0; i < numbers.size(); ++i) Store(control, numbers[i], place[i]);
    if (control.window != 0) MoveToStoredPlace(control);
    if (control.controlClass->IsGraphical()) ShowGraphicalChange(control);
    if (control.controlClass->custom)
        for (WORD number : numbers) ReportChange(control, number, RawValue(control, number));
}

// A value that the host does not store, as the control gets it to store itself.
DWORD Forms::Handed(Control& control, WORD number, const PropertyValue& value) {
    if (const int32_t* numeric = std::get_if<int32_t>(&value)) return static_cast<DWORD>(*numeric);
    StoredValue& stored = control.values[number];
    texts_.Release(stored.reported);
    stored.reported = texts_.Create(std::get<std::string>(value));
    return static_cast<DWORD>(stored.reported);
}

void Forms::Store(Control& control, WORD number, const PropertyValue& value) {
    const PropertyEntry& property = control.controlClass->properties[number];
    StoredValue& stored = control.values[number];
    if (property.Kind() == PropertyKind::Picture) {
        stored.number = std::get<int32_t>(PictureOrValue(property, value));
    } else if (property.Kind() == PropertyKind::Text) {
        stored.text = std::get<std::string>(value);
    } else if (property.Kind() == PropertyKind::Boolean) {
        stored.number = std::get<int32_t>(value) != 0 ? -1 : 0;
    } else {
        stored.number = std::get<int32_t>(value);
    }
}

void Forms::ApplyStandard(Control& control, const PropertyEntry& property) {
    if (control.controlClass->kind == IntrinsicKind::Menu) {
        if (!Is(property, "Tag") && !Is(property, "HelpContextID")) ShowMenus(*control.form);
        return;
    }
    if (control.controlClass->IsGraphical()) {
        ApplyGraphical(control, property);
        return;
    }
    win16::HWND window = control.window;
    if (window == 0) return;
    if (IsDrawingProperty(control, property)) ApplyDrawing(control, property);
    else if (IsGeometry(property)) MoveToStoredPlace(control);
    else if (Is(property, "WindowState")) ShowWindowState(control);
    else if (control.controlClass->kind == IntrinsicKind::FileList && property.Kind() == PropertyKind::Boolean)
        FillFileList(control);  // the attributes it shows
    else if (Is(property, "Visible"))
        win16::ShowWindow(window, StoredNumber(control, "Visible") != 0 ? win16::SW_SHOW : win16::SW_HIDE);
    else if (Is(property, "Enabled") && control.controlClass->kind == IntrinsicKind::Timer) StartOrStopTimer(control);
    else if (Is(property, "Enabled")) win16::EnableWindow(window, StoredNumber(control, "Enabled") != 0 ? 1 : 0);
    else if (Is(property, "Interval")) StartOrStopTimer(control);
    else if (Is(property, "Value") && control.controlClass->name == "CommandButton") PressFromCode(control);
    else if (Is(property, "Value") || Is(property, "Min") || Is(property, "Max")) ShowValue(control, true);
    else if (Is(property, "Default") && StoredNumber(control, "Default") != 0) MakeTheOnlyDefault(control);
    else if (Is(property, "Default")) ShowDefaultButton(*control.form);
    else if (Is(property, "Text") || Is(property, "Caption"))
        win16::SetWindowText(window, StoredText(control, property.Name()));
    else if (Is(property, "BackColor") || (Is(property, "ForeColor") && !DrawsItsOwnText(control)))
        win16::InvalidateRect(window, 0, 1);
    else if (IsFont(property)) ApplyFont(control);
    else if (Is(property, "MaxLength") || Is(property, "PasswordChar")) ApplyTextLimits(control);
    if (Is(property, "Caption") || Is(property, "AutoSize") || Is(property, "WordWrap") || IsFont(property))
        FitToCaption(control);
}

// The window draws its text in the font its Font properties describe; the form's font stays with
// the form, which draws no text.
void Forms::ApplyFont(Control& control) {
    if (control.IsForm() || !control.controlClass->FindProperty("FontName")) return;
    win16::HFONT previous = control.font;
    control.font = win16::CreateFontIndirect(FontOf(control));
    win16::SendMessage(control.window, win16::WM_SETFONT, control.font, 1);
    if (previous != 0) win16::DeleteObject(previous);
}

win16::LOGFONT Forms::FontOf(const Control& control) const {
    win16::LOGFONT logical;
    logical.lfHeight = static_cast<win16::INT16>(-static_cast<int32_t>(
        StoredPoints(control) * static_cast<float>(machine_.configuration().gdi.pixelsPerInch) / 72));
    logical.lfWeight = StoredNumber(control, "FontBold") != 0 ? win16::FW_BOLD : win16::FW_NORMAL;
    logical.lfItalic = StoredNumber(control, "FontItalic") != 0 ? 1 : 0;
    logical.lfUnderline = StoredNumber(control, "FontUnderline") != 0 ? 1 : 0;
    logical.lfStrikeOut = StoredNumber(control, "FontStrikethru") != 0 ? 1 : 0;
    logical.lfFaceName = win16::FaceName(StoredText(control, "FontName"));
    return logical;
}

// The value in the block, in the width of its data type; a text is a PropertyText there.
void Forms::WriteCustom(Control& control, const PropertyEntry& property, const PropertyValue& value) {
    SEGPTR at = win16::MAKESEGPTR(control.dataSelector, property.custom.dataOffset);
    win16::FarBytes(at, property.DataBytes());
    if (property.Kind() == PropertyKind::Text) {
        texts_.Release(win16::FarReadRecord<PropertyText>(at));
        win16::FarWriteRecord(at, texts_.Create(std::get<std::string>(value)));
        return;
    }
    auto number = static_cast<DWORD>(std::get<int32_t>(value));
    switch (property.DataBytes()) {
    case 1: win16::FarWriteByte(at, static_cast<win16::BYTE>(number)); break;
    case 2: win16::FarWriteWord(at, static_cast<WORD>(number)); break;
    default: win16::FarWriteDword(at, number); break;
    }
}

PropertyValue Forms::ReadCustom(Control& control, const PropertyEntry& property) {
    SEGPTR at = win16::MAKESEGPTR(control.dataSelector, property.custom.dataOffset);
    switch (property.Kind()) {
    case PropertyKind::Text: return texts_.Read(win16::FarReadRecord<PropertyText>(at));
    case PropertyKind::Enumerated: return static_cast<int32_t>(win16::FarReadByte(at));
    case PropertyKind::Picture: return static_cast<int32_t>(win16::FarReadWord(at));
    case PropertyKind::Integer:
    case PropertyKind::Boolean: return static_cast<int32_t>(static_cast<win16::INT16>(win16::FarReadWord(at)));
    default: return static_cast<int32_t>(win16::FarReadDword(at));
    }
}

// The value as a host service hands it over: a number, or a PropertyText for a text.
DWORD Forms::RawValue(Control& control, WORD number) {
    const PropertyEntry& property = control.controlClass->properties.at(number);
    if (property.standard == nullptr && !property.AnsweredByControl() && property.Kind() == PropertyKind::Text)
        return win16::FarReadDword(win16::MAKESEGPTR(control.dataSelector, property.custom.dataOffset));
    return Handed(control, number, GetProperty(control, number));
}

// A control that answers with an error number refuses what was asked of it (a dialog cancelled),
// the value staying assigned.
void Forms::ReportChange(Control& control, WORD number, DWORD value) {
    SendToControl(control, vbapi::kPropertyChangedMessage, number, value);
}

// A control aligned to the top or the bottom of its form spans the form's width there, whatever
// its Left, Top and Width say.
win16::RECT Forms::StoredRect(const Control& control) const {
    auto x = Pixels(StoredNumber(control, "Left"));
    auto y = Pixels(StoredNumber(control, "Top"));
    const win16::RECT stored{x, y, static_cast<win16::INT16>(x + Pixels(StoredNumber(control, "Width"))),
                             static_cast<win16::INT16>(y + Pixels(StoredNumber(control, "Height")))};
    const int32_t align = control.controlClass->FindProperty("Align") ? StoredNumber(control, "Align") : 0;
    if (align == 0 || control.container == nullptr || !control.container->IsForm() || control.container->window == 0)
        return stored;
    const win16::RECT client = win16::GetClientRect(control.container->window);
    const auto height = static_cast<win16::INT16>(stored.bottom - stored.top);
    if (align == 1) return {0, 0, client.right, height};
    return {0, static_cast<win16::INT16>(client.bottom - height), client.right, client.bottom};
}

void Forms::PlaceAligned(Control& form) {
    for (const auto& control : form.form->controls)
        if (control->container == &form && control->window != 0 && control->controlClass->FindProperty("Align") &&
            StoredNumber(*control, "Align") != 0)
            MoveToStoredPlace(*control);
}

// A form shown takes its WindowState at once; a hidden one when it is shown.
void Forms::ShowWindowState(Control& form) {
    if (win16::IsWindowVisible(form.window) == 0) return;
    constexpr win16::INT16 kCommands[] = {win16::SW_RESTORE, win16::SW_MINIMIZE, win16::SW_MAXIMIZE};
    win16::ShowWindow(form.window, kCommands[StoredNumber(form, "WindowState")]);
}

// A form a person moved or sized (or minimized, maximized) has the place its window has, in
// twips; one still where its stored values put it keeps them to the twip.
void Forms::FollowTheWindow(Control& form) {
    if (win16::IsIconic(form.window) != 0) return;
    win16::RECT place = win16::GetWindowRect(form.window);
    // An MDI child's place is in its MDI form's client area.
    if (const win16::HWND parent = win16::GetParent(form.window);
        parent != 0 && (win16::GetWindowLong(form.window, win16::GWL_STYLE) & win16::WS_CHILD) != 0) {
        const win16::POINT origin = win16::ClientToScreen(parent, win16::POINT{0, 0});
        place = win16::OffsetRectBy(place, static_cast<win16::INT16>(-origin.x), static_cast<win16::INT16>(-origin.y));
    }
    if (place == StoredRect(form)) return;
    const int32_t twips = 1440 / PixelsPerInch();
    const std::pair<std::string_view, int32_t> values[] = {{"Left", place.left * twips},
                                                           {"Top", place.top * twips},
                                                           {"Width", (place.right - place.left) * twips},
                                                           {"Height", (place.bottom - place.top) * twips}};
    for (const auto& [name, value] : values) form.values[*form.controlClass->FindProperty(name)].number = value;
}

void Forms::MoveToStoredPlace(Control& control) {
    win16::RECT place = StoredRect(control);
    win16::MoveWindow(control.window, place.left, place.top, static_cast<win16::INT16>(place.right - place.left),
                      static_cast<win16::INT16>(place.bottom - place.top), 1);
}

}  // namespace vbhost
