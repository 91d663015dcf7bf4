// The host's forms: loading form files into windows, the intrinsic and custom control classes,
// the controls' property values, their events, and the host services that reach controls.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/basic/diagnostics.h"
#include "vbhost/forms/control.h"
#include "vbhost/forms/form_file.h"
#include "vbhost/forms/form_stash.h"
#include "vbhost/forms/pictures.h"
#include "vbhost/forms/property_texts.h"
#include "win16/gdi/objects.h"
#include "win16/types.h"

namespace win16 {
class Machine;
}

namespace vbhost {

class ServiceDispatcher;
struct DosDrive;

// A property whose assignment changes how a form or picture box draws (drawing_properties.cpp).
bool IsDrawingProperty(const Control& control, const PropertyEntry& property);

// Who the forms work for: the machine, the loaded library, and the service dispatcher that
// collects the class records VBINITCC registers.
struct FormsContext {
    win16::Machine& machine;
    ServiceDispatcher& services;
    win16::HINSTANCE library;
    win16::HINSTANCE program;
};

// Whether the form is an MDI form.
bool IsMdiFrame(const Form& form);

class Forms {
public:
    explicit Forms(const FormsContext& context);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // Throws FormFileError naming the file and line, or std::runtime_error for a file that
    // cannot be read. The form shows when its Visible says so, or stays hidden.
    enum class Showing { AsItsFileSays, Hidden };
    Form& LoadFile(const std::filesystem::path& path);
    Form& Load(std::string_view text, const std::string& file);
    // `frame`: the MDI form an MDI child lies in.
    Form& Load(const FormFile& parsed, const std::string& file, Showing showing = Showing::AsItsFileSays,
               Form* frame = nullptr);
    // Every problem that Load would throw at the first of, without making any window.
    std::vector<FormFileError> Check(const FormFile& parsed, const std::string& file);
    void Unload(Form& form);
    // Control arrays (control_arrays.cpp): the element with the lowest Index of that name, or
    // none; a new element copied from it; an element Load made taken away (PropertyError 362
    // for one the form file made).
    Control* LowestElement(Form& form, std::string_view name);
    Control& LoadElement(Control& lowest, int16_t index);
    void UnloadElement(Control& element);
    const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }

    // An intrinsic class, or a custom one (VBINITCC is called the first time one is asked for),
    // of the library or of a control library loaded; a class of a library of the time that
    // nobody loaded yet loads its library, when the loader has it.
    const ControlClass* FindClass(std::string_view name);
    // A control library that a project names (its .VBX line, "THREED.VBX"), asked of the loader
    // by that file name: its VBINITCC registers its classes beside the library's. False when the
    // loader has no module of that name (then a form's use of its classes names the file).
    bool LoadControlLibrary(std::string_view file);
    // Calls VBINITCC if nobody has, and reads every class record registered so far.
    void ReadCustomClasses();
    // In the order registered.
    const std::vector<std::unique_ptr<ControlClass>>& customClasses() const { return customClasses_; }

    // What a form file of a later version sets that this host lacks is skipped, with a warning
    // ("FILE:LINE: warning: ...") for this handler, once however often the form loads.
    using WarningHandler = std::function<void(const basic::Diagnostic& warning)>;
    void SetWarningHandler(WarningHandler handler) { warningHandler_ = std::move(handler); }

    // "Text1", "Option1(2)" or "Form1"; nullptr when no loaded form has it.
    Control* Find(std::string_view name);
    // Throws std::invalid_argument naming what is missing.
    Control& Get(std::string_view name);
    Control* FromHandle(ControlHandle handle);
    Control* FromWindow(win16::HWND window);

    // Throws PropertyError for a property the class lacks, one that cannot be assigned now, or a
    // value that does not fit.
    win16::WORD PropertyNumber(const Control& control, std::string_view name) const;
    PropertyValue GetProperty(Control& control, win16::WORD number);
    void SetProperty(Control& control, win16::WORD number, const PropertyValue& value);
    // An element of an array property (Outline1.List(3)), as its control answers for it.
    PropertyValue GetElement(Control& control, win16::WORD number, int16_t index);
    void SetElement(Control& control, win16::WORD number, int16_t index, const PropertyValue& value);
    // The Move method: Left, Top, Width and Height as far as given, the window moved once.
    void Move(Control& control, std::span<const int32_t> place);

    // The program's event procedures: called with the control, "Clock1_Alarm" and the event's
    // arguments (KeyAscii, Button, X in twips...), with a control array's Index first; changed
    // ones come back in `arguments`.
    using EventHandler =
        std::function<void(Control& control, const std::string& procedure, std::span<int32_t> arguments)>;
    void SetEventHandler(EventHandler handler) { eventHandler_ = std::move(handler); }
    void RaiseEvent(Control& control, std::string_view event, std::span<int32_t> arguments = {});
    // What closing a form's window does (its control-menu box's Close, Alt+F4); without a
    // handler the form is unloaded.
    using CloseHandler = std::function<void(Form& form)>;
    void SetCloseHandler(CloseHandler handler) { closeHandler_ = std::move(handler); }

    // The host services that act on controls (their numbers in the dispatcher).
    win16::SEGPTR DerefControl(ControlHandle handle);
    win16::LRESULT DefControlProc(ControlHandle handle, win16::HWND window, win16::UINT message, win16::WPARAM wParam,
                                  win16::LPARAM lParam);
    // `parameters`: far pointers to the event's values, the last parameter's first.
    win16::WORD FireEvent(ControlHandle handle, win16::WORD event, win16::SEGPTR parameters);
    win16::WORD SetPropertyService(ControlHandle handle, win16::WORD number, win16::DWORD value);
    win16::WORD GetPropertyService(ControlHandle handle, win16::WORD number, win16::SEGPTR result);
    win16::SEGPTR DerefPropertyText(PropertyText text) const { return texts_.Characters(text); }
    win16::HWND ControlWindow(ControlHandle handle);
    // A control's bitmap taken as a picture of the host's: its handle, 0 for no bitmap.
    win16::WORD CreatePicture(win16::HBITMAP bitmap);
    win16::WORD DescribePicture(win16::WORD handle, win16::SEGPTR info);

    win16::INT16 Pixels(int32_t twips) const;
    // The font the control's Font properties describe.
    win16::LOGFONT FontOf(const Control& control) const;

    Pictures& pictures() { return pictures_; }
    int PixelsPerInch() const;

    // MDI forms (mdi_forms.cpp): the active child, a child made the active one, Arrange.
    Form* ActiveChild(Form& frame);
    void ActivateChild(Form& child);
    void Arrange(Form& frame, int how);

    // A file list's selected file, its FileName.
    std::string SelectedFileName(Control& list);

    // PopupMenu: the menu's own menus dropped at a point of its form's client area (or at the
    // mouse); the chosen one's Click runs before it returns. Throws PropertyError for no menu.
    void PopupMenu(Control& menu, std::optional<win16::POINT> at, win16::UINT flags);

    // The graphical controls (graphical_controls.cpp): those on the container drawn over `area` of
    // its client area, the lowest first; the topmost Image that takes the mouse at a point there.
    void PaintGraphicalControls(Control& container, const win16::RECT& area);
    Control* ImageAt(Control& container, win16::POINT point);
    // A point of the control's own area on the screen: of its window's client area, or of the
    // place a graphical control has on its container.
    win16::POINT ScreenPoint(const Control& control, win16::POINT inside) const;
    // The ZOrder method: 0 puts the control above its siblings, 1 below; a graphical control
    // among the graphical ones, which all lie below windows.
    void ZOrder(Control& control, int16_t position);
    // What a program reads as the hDC of a form or picture box (control_device_contexts.cpp): the
    // persistent bitmap's device context with AutoRedraw, else one of its window.
    win16::HDC DeviceContextOf(Control& control);

    // The Drag method (drag_drop.cpp): 0 cancels the control's drag, 1 begins it, 2 drops it where
    // the mouse is.
    void Drag(Control& source, int16_t action);

    // Screen.MousePointer (mouse_pointers.cpp): 0, or the shape over all the program's windows.
    int16_t screenMousePointer() const { return screenMousePointer_; }
    void SetScreenMousePointer(int16_t pointer);

    // The focus to the form's first control that takes the keyboard, or to the form.
    void FocusFirst(Form& form);
    // WM_ACTIVATE of a form: its Activate or Deactivate, and its focus given back.
    void OnActivate(Control& self, bool active);

private:
    struct Pending;
    struct NameUse;
    // `names`: the names the form's controls have so far, by upper case.
    void Build(Form& form, const ControlBlock& block, Control* container, std::vector<Pending>& plan,
               std::map<std::string, NameUse>& names);
    void ReadProperties(Form& form, const ControlBlock& block, Control& control, Pending& pending);
    PropertyValue StashedValue(const Control& control, const PropertyEntry& property, const StashReference& reference);
    bool ReadListLine(const Form& form, const Control& control, const PropertyLine& line, Pending& pending);
    void FillList(Control& list, const Pending& pending);
    void CheckName(const Form& form, const ControlBlock& block, const Control& control,
                   std::map<std::string, NameUse>& names);
    // Throws, or while a check collects them, keeps the problem and goes on.
    void Refuse(const std::string& file, int line, const std::string& message);
    std::string UnknownClassMessage(std::string_view name) const;
    // VBINITCC(version, runtime) of the library, when it has one.
    void InitialiseControls(win16::HINSTANCE instance, win16::INT16 version, win16::INT16 runtime);
    void StoreDefaults(Control& control);
    void CreateWindowOf(Pending& pending);
    void EnsureWindowClass(ControlClass& controlClass);
    void Destroy(Form& form);
    void Forget(Control& control);

    // SetProperty without asking whether the property may be set now.
    void Assign(Control& control, win16::WORD number, const PropertyValue& value);
    void Store(Control& control, win16::WORD number, const PropertyValue& value);
    void ApplyStandard(Control& control, const PropertyEntry& property);
    void WriteCustom(Control& control, const PropertyEntry& property, const PropertyValue& value);
    PropertyValue ReadCustom(Control& control, const PropertyEntry& property);
    win16::DWORD RawValue(Control& control, win16::WORD number);
    win16::DWORD Handed(Control& control, win16::WORD number, const PropertyValue& value);
    void ReportChange(Control& control, win16::WORD number, win16::DWORD value);
    PropertyValue AskControl(Control& control, win16::WORD number, int16_t index);
    void LoadIntoControl(Control& control, win16::WORD number, const std::string& bytes);
    // A control's answer that is an error number refuses what was asked of it.
    void SendToControl(Control& control, win16::WORD message, win16::WORD number, win16::DWORD lParam);
    PropertyValue PictureOrValue(const PropertyEntry& property, const PropertyValue& value);
    void MoveToStoredPlace(Control& control);
    void ShowWindowState(Control& form);
    void FollowTheWindow(Control& form);
    void ApplyFont(Control& control);
    // The later versions' properties that act on the window (later_effects.cpp).
    void FitClientArea(Control& form);
    void ApplyTextLimits(Control& textBox);
    void FitToCaption(Control& label);
    void ApplyDrawing(Control& control, const PropertyEntry& property);
    void FitPicture(Control& control);
    void PaintIcon(Control& form, win16::HDC dc);
    void TakePicture(Control& control);
    win16::RECT StoredRect(const Control& control) const;
    // The form's controls aligned to its top or bottom, placed again for its new size.
    void PlaceAligned(Control& form);

    void MakeMdiClient(Form& frame);
    void LayOutFrame(Form& frame);
    void PlaceNewChild(Form& child);
    void ShowFrameMenus(Form& frame);
    bool TakeChildKey(Control& control, win16::UINT message, win16::WPARAM key);

    // The graphical controls' places and changes (graphical_controls.cpp).
    void StartGraphical(Control& control);
    win16::RECT GraphicalArea(const Control& control) const;
    void ShowGraphicalChange(Control& control);
    void ApplyGraphical(Control& control, const PropertyEntry& property);
    void FitImageToPicture(Control& image);
    // The mouse over an Image goes to it, and stays with it while a button pressed on it is held.
    bool TakeGraphicalMouse(Control& container, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam);

    // Drag and drop (drag_drop.cpp): true when the drag took the mouse message.
    bool DragsItself(const Control& control) const;
    void BeginDrag(Control& source);
    void ShowOutline(bool show);
    bool TakeDragMouse(Control& control, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam);
    void DragTo(win16::POINT screen);
    void EndDrag(bool drop, win16::POINT screen);
    Control* DropTargetAt(win16::POINT screen);
    void RaiseDragEvent(Control& target, win16::POINT screen, std::optional<int32_t> state);

    bool TakeSetCursor(Control& control, win16::HWND under);

    // Menus (menu_controls.cpp).
    void ShowMenus(Form& form);
    void FillMenu(Form& form, win16::WORD menu, const Control* parent);
    bool ListsWindows(Form& form, const Control& menu);
    void AddWindowList(Form& form, win16::WORD menu);
    void DestroyMenus(Form& form);
    void OnMenuCommand(Form& form, win16::WORD id);
    void OnMenuDrops(Form& form, win16::WORD popup);
    bool TakeShortcut(Control& control, win16::UINT message, win16::WPARAM key);

    // The drive, folder and file lists (file_lists.cpp, file_list_drawing.cpp).
    void StartFileList(Control& list);
    void FillFileList(Control& list);
    std::string DriveText(const DosDrive& drive);
    void SetDrive(Control& list, const std::string& text);
    void SetPath(Control& list, const std::string& text);
    void SetPattern(Control& list, const std::string& pattern);
    void SetFileName(Control& list, const std::string& name);
    bool AssignFileListProperty(Control& list, const PropertyEntry& property, const PropertyValue& value);
    bool OnFileListNotification(Control& list, win16::WORD code);
    void DrawFileListItem(win16::LPARAM drawItem);
    void OpenSelectedFolder(Control& list);

    // Check boxes, option buttons, scroll bars and timers (value_controls.cpp).
    void CheckRangedValue(const Control& control, const PropertyEntry& property, const PropertyValue& value) const;
    void ShowValue(Control& control, bool raisesEvents);
    void OnChoiceClicked(Control& control);
    void OnIntrinsicScroll(Control& control, win16::WORD code, win16::INT16 position);
    void StartOrStopTimer(Control& control);

    // A person's input (input_events.cpp, focus_order.cpp): true when the program's KeyPress or
    // KeyDown took the key away.
    bool RaiseInputEvents(Control& control, win16::UINT message, win16::WPARAM& wParam, win16::LPARAM lParam);
    // The keys the form answers before any control sees them (form_keys.cpp): true when taken.
    bool TakeFormKey(Control& control, win16::UINT message, win16::WPARAM wParam);
    bool TakeAccessKey(Form& form, char letter);
    void StepOption(Control& option, bool backwards);
    void ClickButton(Control& button);
    void PressFromCode(Control& button);
    void MakeTheOnlyDefault(Control& button);
    Control* ButtonMarked(Form& form, std::string_view property);
    void ShowDefaultButton(Form& form);
    // The focus to the control after this one in the tab order (a label's access key).
    void FocusAfter(const Control& control);
    bool RaiseKeyEvent(Control& control, win16::UINT message, win16::WPARAM& wParam);
    // `at`: pixels of the control's own area.
    void RaiseMouseEvent(Control& control, win16::UINT message, win16::WPARAM wParam, win16::POINT at);
    void RaiseFocusEvent(Control& control, win16::UINT message, win16::WPARAM other);
    void MoveFocus(Control& from, bool backwards);

    // Window procedures (control_windows.cpp).
    Control* Bound(win16::HWND window);
    win16::LRESULT CustomProcedure(win16::HWND window, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam);
    win16::LRESULT ContainerProcedure(win16::HWND window, win16::UINT message, win16::WPARAM wParam,
                                      win16::LPARAM lParam);
    win16::LRESULT IntrinsicProcedure(win16::HWND window, win16::UINT message, win16::WPARAM wParam,
                                      win16::LPARAM lParam);
    win16::LRESULT OnContainerInput(Control& control, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam);
    void PaintContainer(Control& control);
    void RaiseClicks(Control& control, win16::UINT message);
    win16::LRESULT OnCommand(win16::LPARAM lParam);
    win16::LRESULT OnScroll(win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam);
    win16::LRESULT OnControlColour(win16::HWND window, win16::WPARAM dc, win16::LPARAM lParam);
    win16::LRESULT OnEraseBackground(Control& control, win16::HDC dc);
    void PaintFrame(Control& control);
    win16::HBRUSH BrushFor(Control& control);
    void RegisterHostClasses();

    win16::Machine& machine_;
    ServiceDispatcher& services_;
    win16::HINSTANCE library_;
    win16::HINSTANCE program_;
    PropertyTexts texts_;
    Pictures pictures_;
    bool initialisedCustomClasses_ = false;
    // The control libraries asked for, by upper-case file name: their instances, 0 for none such.
    std::map<std::string, win16::HINSTANCE> controlLibraries_;
    std::set<win16::SEGPTR> readModels_;
    std::vector<std::unique_ptr<ControlClass>> customClasses_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::map<ControlHandle, Control*> byHandle_;
    std::map<win16::HWND, Control*> byWindow_;
    Control* creating_ = nullptr;
    win16::DWORD nextElementId_ =
        0x4000;  // window ids of elements loaded at run time  // its window is being made: the first message binds it
    win16::DWORD nextHandle_;
    win16::FARPROC customProcedure_ = 0;
    win16::FARPROC containerProcedure_ = 0;
    win16::FARPROC intrinsicProcedure_ = 0;
    EventHandler eventHandler_;
    CloseHandler closeHandler_;
    WarningHandler warningHandler_;
    std::set<std::string> warned_;
    std::vector<FormFileError>* collecting_ = nullptr;
    std::optional<FormStash> stash_;  // the .FRX file of the form being read
    // The layers the graphical controls take: new ones go on top.
    int32_t topLayer_ = 0;
    int32_t bottomLayer_ = 0;
    ControlHandle heldImage_{};  // the Image a mouse button was pressed on, while it is held
    // The control being dragged, the one it is over, where the mouse holds it (from its top left
    // corner) and its outline on the screen.
    ControlHandle dragSource_{};
    ControlHandle dragTarget_{};
    win16::POINT grab_{};
    win16::RECT outline_{};
    bool outlineShown_ = false;
    int16_t screenMousePointer_ = 0;
};

}  // namespace vbhost
