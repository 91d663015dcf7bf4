#include "vbhost/forms/forms.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "vbapi/host_interface.h"
#include "vbhost/cleanup.h"
#include "vbhost/file_text.h"
#include "vbhost/forms/control_device_contexts.h"
#include "vbhost/forms/custom_classes.h"
#include "vbhost/forms/era_classes.h"
#include "vbhost/forms/form_stash.h"
#include "vbhost/forms/intrinsic_classes.h"
#include "vbhost/forms/menu_shortcuts.h"
#include "vbhost/forms/pending_control.h"
#include "vbhost/forms/persistent_image.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/forms/property_value.h"
#include "vbhost/service_dispatcher.h"
#include "vbhost/source_text.h"
#include "win16/gdi/objects.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/pascal_call.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/combobox.h"
#include "win16/user/controls/listbox.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_classes.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::HWND;
using win16::WORD;

namespace {

// Handles count up from here: far from small numbers that a wrong argument would be.
constexpr win16::DWORD kFirstControlHandle = 0x7C010001;

constexpr win16::COLORREF kWhite = 0x00FFFFFF;

// What a control may read of its own entry in the stash: one segment.
constexpr size_t kLargestStashedEntry = 0xFFF0;

// Files of the later versions name the system's colours with the high bit and the colour's number.
int32_t ColourOf(int32_t value) {
    constexpr int32_t kSystemColour = static_cast<int32_t>(0x80000000);
    constexpr int32_t kLastSystemColour = win16::COLOR_BTNHIGHLIGHT;
    const int32_t number = value & 0xFF;
    if ((value & kSystemColour) == 0 || (value & 0x7FFFFF00) != 0 || number > kLastSystemColour) return value;
    return static_cast<int32_t>(win16::GetSysColor(static_cast<win16::INT16>(number)));
}

// Every class starts with these where it has the property.
const std::pair<std::string_view, int32_t> kCommonDefaults[] = {
    {"BackColor", static_cast<int32_t>(kWhite)},
    {"Enabled", -1},
    {"Visible", -1},
    {"Width", 1200},
    {"Height", 480},
    {"FontSize", 8},
    {"FontBold", -1},
    {"LinkTimeout", 50},
    {"HideSelection", -1},
    {"BackStyle", 1},
    {"TabStop", -1},
};

}  // namespace

Forms::Forms(const FormsContext& context)
    : machine_(context.machine),
      services_(context.services),
      library_(context.library),
      program_(context.program),
      texts_(context.machine.selectors()),
      nextHandle_(kFirstControlHandle) {
    RegisterHostClasses();
}

Forms::~Forms() {
    while (!forms_.empty()) Unload(*forms_.back());
    for (const auto& [file, instance] : controlLibraries_)
        if (instance != 0) machine_.loader().FreeLibrary(instance);
}

const ControlClass* Forms::FindClass(std::string_view name) {
    for (const ControlClass& intrinsic : IntrinsicClasses())
        if (SameName(intrinsic.name, name)) return &intrinsic;
    ReadCustomClasses();
    for (const auto& custom : customClasses_)
        if (SameName(custom->name, name)) return custom.get();
    const EraClass* known = FindEraClass(name);
    if (known == nullptr || known->library.empty() || controlLibraries_.contains(UpperCase(known->library)))
        return nullptr;
    return LoadControlLibrary(known->library) ? FindClass(name) : nullptr;
}

bool Forms::LoadControlLibrary(std::string_view file) {
    auto [known, isNew] = controlLibraries_.try_emplace(UpperCase(file), 0);
    if (!isNew) return known->second != 0;
    win16::HINSTANCE instance = machine_.loader().LoadLibrary(known->first);
    if (instance < 32) return false;
    known->second = instance;
    // As the run-time of Visual Basic 3.0 initialises the libraries of its toolbox.
    constexpr win16::INT16 kVisualBasic3 = 0x0300;
    ReadCustomClasses();
    InitialiseControls(instance, kVisualBasic3, 1);
    ReadCustomClasses();
    return true;
}

void Forms::InitialiseControls(win16::HINSTANCE instance, win16::INT16 version, win16::INT16 runtime) {
    win16::FARPROC entry = machine_.loader().GetProcAddress(instance, "VBINITCC");
    if (entry != 0) win16::CallFarProcedure(entry, win16::PascalArgumentWords(version, runtime));
}

void Forms::ReadCustomClasses() {
    if (!initialisedCustomClasses_) {
        initialisedCustomClasses_ = true;
        InitialiseControls(library_, 0, 0);
    }
    for (const RegisteredModel& registered : services_.models()) {
        if (!readModels_.insert(registered.model).second) continue;
        auto controlClass = std::make_unique<ControlClass>(ReadControlModel(registered.model));
        controlClass->custom->library = registered.instance;
        customClasses_.push_back(std::move(controlClass));
    }
}

std::string Forms::UnknownClassMessage(std::string_view name) const {
    std::string message = "unknown control class " + std::string(name);
    if (const EraClass* known = FindEraClass(name))
        return message + (known->library.empty() ? ", built into Visual Basic, not yet into this host"
                                                 : ", from " + std::string(known->library));
    // Else one of the libraries the program named that the loader lacks, most likely the one
    // named after it (Tack of TACK.VBX).
    std::vector<std::string> missing;
    for (const auto& [file, instance] : controlLibraries_)
        if (instance == 0) missing.push_back(file);
    auto namedAfter = std::ranges::find_if(missing, [&](const std::string& file) {
        const std::string stem = file.substr(0, file.find('.'));
        return UpperCase(name).starts_with(stem) || stem.starts_with(UpperCase(name));
    });
    if (namedAfter != missing.end()) return message + ", from " + *namedAfter;
    if (missing.empty()) return message;
    message += ", perhaps from ";
    for (size_t i = 0; i < missing.size(); ++i) message += (i == 0 ? "" : " or ") + missing[i];
    return message;
}

Control* Forms::Find(std::string_view name) {
    std::optional<int16_t> index;
    if (size_t open = name.find('('); open != std::string_view::npos && name.ends_with(')')) {
        int value = 0;
        std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || value < -32768 || value > 32767)
            return nullptr;
        index = static_cast<int16_t>(value);
        name = name.substr(0, open);
    }
    for (const auto& form : forms_)
        if (Control* control = form->Find(name, index)) return control;
    return nullptr;
}

Control& Forms::Get(std::string_view name) {
    Control* control = Find(name);
    if (control == nullptr)
        throw std::invalid_argument(forms_.empty() ? "no form is loaded, so there is no control " + std::string(name)
                                                   : "no loaded form has a control named " + std::string(name));
    return *control;
}

Control* Forms::FromHandle(ControlHandle handle) {
    auto found = byHandle_.find(handle);
    return found == byHandle_.end() ? nullptr : found->second;
}

Control* Forms::FromWindow(HWND window) {
    auto found = byWindow_.find(window);
    return found == byWindow_.end() ? nullptr : found->second;
}

void Forms::RaiseEvent(Control& control, std::string_view event, std::span<int32_t> arguments) {
    if (!eventHandler_) return;
    std::vector<int32_t> given;
    if (control.index) given.push_back(*control.index);
    given.insert(given.end(), arguments.begin(), arguments.end());
    eventHandler_(control, control.ProcedurePrefix() + "_" + std::string(event), given);
    std::copy(given.end() - static_cast<std::ptrdiff_t>(arguments.size()), given.end(), arguments.begin());
}

int Forms::PixelsPerInch() const { return machine_.configuration().gdi.pixelsPerInch; }

win16::INT16 Forms::Pixels(int32_t twips) const {
    const int32_t twipsPerPixel = 1440 / machine_.configuration().gdi.pixelsPerInch;
    return static_cast<win16::INT16>(twips / twipsPerPixel);
}

// Loading ----------------------------------------------------------------------------------

Form& Forms::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the form file " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (std::optional<std::string> problem = NotTextProblem(bytes.str(), "form"))
        throw FormFileError(path.string(), 1, *problem);
    return Load(FileText(bytes.str()), path.string());
}

Form& Forms::Load(std::string_view text, const std::string& file) { return Load(ParseFormFile(text, file), file); }

Form& Forms::Load(const FormFile& parsed, const std::string& file, Showing showing, Form* frame) {
    auto form = std::make_unique<Form>();
    form->file = file;
    form->version = parsed.version;
    form->mdiFrame = frame;
    std::vector<Pending> plan;
    std::map<std::string, NameUse> names;
    Cleanup unmake([&] { Destroy(*form); });
    stash_.emplace(file, parsed.stash);
    Cleanup forgetStash([&] { stash_.reset(); });
    Build(*form, parsed.form, nullptr, plan, names);
    for (Pending& pending : plan) {
        pending.file = file;
        CreateWindowOf(pending);
    }
    if (IsMdiFrame(*form)) MakeMdiClient(*form);
    if (frame != nullptr) PlaceNewChild(*form);
    ShowMenus(*form);
    unmake.Dismiss();
    forms_.push_back(std::move(form));
    Form& loaded = *forms_.back();
    Control& self = loaded.self();
    FitClientArea(self);
    if (showing == Showing::Hidden) self.values[*self.controlClass->FindProperty("Visible")].number = 0;
    else if (StoredNumber(self, "Visible") != 0) {
        win16::ShowWindow(self.window, win16::SW_SHOWNORMAL);
        win16::SetActiveWindow(self.window);
    }
    return loaded;
}

// What the form's controls of one name have been so far: one control, or the elements of an array.
struct Forms::NameUse {
    std::string written;
    const ControlClass* controlClass;
    std::set<int16_t> indexes;  // empty for a control that is no array's element
};

std::vector<FormFileError> Forms::Check(const FormFile& parsed, const std::string& file) {
    Form form;
    form.file = file;
    form.version = parsed.version;
    std::vector<Pending> plan;
    std::map<std::string, NameUse> names;
    std::vector<FormFileError> problems;
    collecting_ = &problems;
    stash_.emplace(file, parsed.stash);
    Cleanup forget([&] {
        collecting_ = nullptr;
        stash_.reset();
        Destroy(form);
    });
    Build(form, parsed.form, nullptr, plan, names);
    return problems;
}

void Forms::Refuse(const std::string& file, int line, const std::string& message) {
    if (collecting_ == nullptr) throw FormFileError(file, line, message);
    collecting_->emplace_back(file, line, message);
}

namespace {

// Visual Basic's menus lie on the form or in a menu, five deep at most; a menu holds menus alone.
std::string MisplacedMenu(const ControlClass* controlClass, const Control* container) {
    constexpr int kDeepestMenu = 5;
    if (controlClass == nullptr || container == nullptr) return {};
    const bool isMenu = controlClass->kind == IntrinsicKind::Menu;
    const bool inMenu = container->controlClass->kind == IntrinsicKind::Menu;
    if (!isMenu && inMenu) return "a Menu holds menus only, not a " + controlClass->name;
    if (!isMenu) return {};
    if (!inMenu && !container->IsForm()) return "a menu lies on the form or in another menu";
    int depth = 1;
    for (const Control* above = container; above != nullptr && above->controlClass->kind == IntrinsicKind::Menu;
         above = above->container)
        ++depth;
    if (depth > kDeepestMenu) return "menus lie at most " + std::to_string(kDeepestMenu) + " deep";
    return {};
}

}  // namespace

void Forms::Build(Form& form, const ControlBlock& block, Control* container, std::vector<Pending>& plan,
                  std::map<std::string, NameUse>& names) {
    const std::string& file = form.file.string();
    const ControlClass* controlClass = FindClass(block.className);
    if (const std::string wrong = MisplacedMenu(controlClass, container); !wrong.empty()) {
        Refuse(file, block.line, wrong);
        return;
    }
    if (controlClass == nullptr || (container != nullptr && controlClass->isForm)) {
        Refuse(file, block.line,
               controlClass == nullptr ? UnknownClassMessage(block.className) : "a form cannot lie on a form");
        // A check goes on with the controls inside it.
        for (const ControlBlock& child : block.children) Build(form, child, container, plan, names);
        return;
    }

    auto owned = std::make_unique<Control>();
    Control& control = *owned;
    control.name = block.name;
    control.controlClass = controlClass;
    control.form = &form;
    control.container = container;
    control.values.resize(controlClass->properties.size());
    form.controls.push_back(std::move(owned));
    StoreDefaults(control);

    // Child window ids count the controls of the form from 1, in the order of the file.
    Pending pending{&control, static_cast<WORD>(form.controls.size() - 1), block.line, file, {}};
    ReadProperties(form, block, control, pending);
    CheckName(form, block, control, names);
    plan.push_back(std::move(pending));
    for (const ControlBlock& child : block.children) {
        if (!controlClass->holdsControls) Refuse(file, child.line, "a " + controlClass->name + " cannot hold controls");
        Build(form, child, controlClass->holdsControls ? &control : container, plan, names);
    }
}

void Forms::ReadProperties(Form& form, const ControlBlock& block, Control& control, Pending& pending) {
    const std::string& file = form.file.string();
    const ControlClass& controlClass = *control.controlClass;
    for (const PropertyLine& line : block.properties) {
        if (ReadListLine(form, control, line, pending)) continue;
        std::optional<WORD> number = controlClass.FindProperty(line.name);
        if (!number && form.version != "1.00") {
            const std::string lacked = controlClass.name + " has no property " + line.name + " in this host";
            const basic::Diagnostic warning{file, line.line, "warning: " + lacked + "; skipped", lacked};
            if (warningHandler_ && warned_.insert(warning.ToText()).second) warningHandler_(warning);
            continue;
        }
        if (!number) {
            Refuse(file, line.line, controlClass.name + " has no property " + line.name);
            continue;
        }
        const PropertyEntry& property = controlClass.properties[*number];
        if (property.Access() == PropertyAccess::ReadOnly) {
            Refuse(file, line.line,
                   property.Name() == "Name" ? "the Begin line gives the name" : line.name + " cannot be set");
            continue;
        }
        try {
            std::optional<StashReference> stashed = ParseStashReference(line.value);
            PropertyValue value = stashed ? StashedValue(control, property, *stashed)
                                          : ParsePropertyValue(property, line.value, ValueSyntax::FormFile);
            if (property.Kind() == PropertyKind::Colour) value = ColourOf(std::get<int32_t>(value));
            if (property.Name() == "Shortcut" && !ParseShortcut(std::get<std::string>(value)))
                throw PropertyError(kInvalidPropertyValue, "'" + line.value + "' names no key a menu can take");
            if (property.standard != nullptr) {
                Store(control, *number, value);
                pending.fontAssigned = pending.fontAssigned || property.Name().starts_with("Font");
                if (property.Name() == "Index") control.index = static_cast<int16_t>(std::get<int32_t>(value));
            }
            if (controlClass.custom) pending.assignments.emplace_back(*number, std::move(value));
        } catch (const PropertyError& error) {
            Refuse(file, line.line, error.what());
        }
    }
}

// A list box's or combo box's items (List) and their numbers (ItemData) are in the stash: no
// property holds them but the list itself.
bool Forms::ReadListLine(const Form& form, const Control& control, const PropertyLine& line, Pending& pending) {
    const bool items = SameName(line.name, "List");
    const bool numbers = SameName(line.name, "ItemData");
    const std::string& kind = control.controlClass->name;
    if ((!items && !numbers) || control.controlClass->custom || (kind != "ListBox" && kind != "ComboBox")) return false;
    try {
        std::optional<StashReference> reference = ParseStashReference(line.value);
        if (!reference)
            throw PropertyError(kInvalidPropertyValue, line.name + " takes its values from the form's .FRX file");
        if (items) pending.items = stash_->List(*reference);
        else pending.itemData = stash_->Numbers(*reference);
    } catch (const PropertyError& error) {
        Refuse(form.file.string(), line.line, error.what());
    }
    return true;
}

void Forms::FillList(Control& list, const Pending& pending) {
    const bool combo = list.controlClass->name == "ComboBox";
    for (size_t i = 0; i < pending.items.size(); ++i) {
        PropertyText text = texts_.Create(pending.items[i]);
        const win16::LRESULT at = win16::SendMessage(list.window, combo ? win16::CB_ADDSTRING : win16::LB_ADDSTRING, 0,
                                                     static_cast<win16::LPARAM>(texts_.Characters(text)));
        texts_.Release(text);
        if (i < pending.itemData.size() && at >= 0)
            win16::SendMessage(list.window, combo ? win16::CB_SETITEMDATA : win16::LB_SETITEMDATA,
                               static_cast<win16::WPARAM>(at), pending.itemData[i]);
    }
}

// A picture is its file's bytes; a text box's text is written in the stash otherwise than the
// other texts.
PropertyValue Forms::StashedValue(const Control& control, const PropertyEntry& property,
                                  const StashReference& reference) {
    if (property.LoadedByControl()) return stash_->From(reference, kLargestStashedEntry);
    switch (property.Kind()) {
    case PropertyKind::Picture:
        if (std::optional<std::string> file = stash_->Picture(reference)) return *file;
        return int32_t{0};
    case PropertyKind::Text:
        return property.Name() == "Text" && !control.controlClass->custom ? stash_->BoxText(reference)
                                                                          : stash_->Block(reference);
    default:
        throw PropertyError(kInvalidPropertyValue,
                            std::string(property.Name()) + " takes no value from the form's .FRX file in this host");
    }
}

// One name is one control, or the elements of one control array: of one class, each with an
// Index of its own.
void Forms::CheckName(const Form& form, const ControlBlock& block, const Control& control,
                      std::map<std::string, NameUse>& names) {
    const std::string& file = form.file.string();
    auto [use, isNew] = names.try_emplace(UpperCase(block.name), NameUse{block.name, control.controlClass, {}});
    if (isNew) {
        if (control.index) use->second.indexes.insert(*control.index);
        return;
    }
    NameUse& known = use->second;
    if (!control.index || known.indexes.empty())
        Refuse(file, block.line, "the form has a control named " + known.written + " already");
    else if (known.controlClass != control.controlClass)
        Refuse(file, block.line,
               "the elements of the control array " + known.written + " are of one class, " + known.controlClass->name +
                   ", not " + control.controlClass->name);
    else if (!known.indexes.insert(*control.index).second)
        Refuse(file, block.line, known.written + "(" + std::to_string(*control.index) + ") is on the form already");
}

void Forms::StoreDefaults(Control& control) {
    const ControlClass& controlClass = *control.controlClass;
    auto set = [&](std::string_view name, int32_t value) {
        std::optional<WORD> number = controlClass.FindProperty(name);
        if (!number) return;
        const bool single = controlClass.properties[*number].Kind() == PropertyKind::Single;
        control.values[*number].number = single ? SingleBits(static_cast<float>(value)) : value;
    };
    for (const auto& [name, value] : kCommonDefaults) set(name, value);
    for (const auto& [name, value] : controlClass.defaults) set(name, value);
    if (std::optional<WORD> number = controlClass.FindProperty("FontName")) control.values[*number].text = "Helv";
}

void Forms::CreateWindowOf(Pending& pending) {
    Control& control = *pending.control;
    const ControlClass& controlClass = *control.controlClass;
    win16::DWORD style;
    if (controlClass.custom) {
        for (const auto& custom : customClasses_)
            if (custom.get() == &controlClass) EnsureWindowClass(*custom);
        // A class without Visible or Enabled in its list is always visible and enabled.
        style = controlClass.custom->windowStyle | win16::WS_CHILD;
        const bool hiddenWhileRunning = (controlClass.custom->classFlags & vbapi::kClassInvisibleAtRun) != 0 &&
                                        services_.mode == vbapi::kHostModeRunning;
        if ((!controlClass.FindProperty("Visible") || StoredNumber(control, "Visible") != 0) && !hiddenWhileRunning)
            style |= win16::WS_VISIBLE;
        if (controlClass.FindProperty("Enabled") && StoredNumber(control, "Enabled") == 0) style |= win16::WS_DISABLED;
        control.dataSelector = machine_.selectors().Allocate(
            std::max<win16::DWORD>(controlClass.custom->privateDataSize, 1), "control data");
    } else if (controlClass.kind == IntrinsicKind::Menu) {
        // A menu is an item of the form's menus, its command the form's number for it.
        control.menuId = pending.id;
        control.handle = ControlHandle{nextHandle_++};
        byHandle_[control.handle] = &control;
        return;
    } else if (controlClass.IsGraphical()) {
        control.handle = ControlHandle{nextHandle_++};
        byHandle_[control.handle] = &control;
        StartGraphical(control);
        return;
    } else {
        style = controlClass.styleOf(control);
    }
    control.handle = ControlHandle{nextHandle_++};
    byHandle_[control.handle] = &control;
    win16::RECT place = StoredRect(control);
    std::string text =
        controlClass.FindProperty("Caption") ? StoredText(control, "Caption") : StoredText(control, "Text");
    HWND parent = control.container != nullptr ? control.container->window : 0;
    // An MDI child is a window of its MDI form's client area.
    if (control.IsForm() && control.form->mdiFrame != nullptr) {
        parent = control.form->mdiFrame->mdiClient;
        style = (style & ~win16::WS_POPUP) | win16::WS_CHILD | win16::WS_CLIPSIBLINGS;
    }
    HWND window = 0;
    {
        creating_ = &control;
        Cleanup unbind([this] { creating_ = nullptr; });
        window = win16::CreateWindow(controlClass.windowClass, text, style, place.left, place.top,
                                     static_cast<win16::INT16>(place.right - place.left),
                                     static_cast<win16::INT16>(place.bottom - place.top), parent, pending.id,
                                     controlClass.custom ? controlClass.custom->library : program_);
    }
    if (window == 0)
        throw FormFileError(
            pending.file, pending.line,
            "the window of " + control.name + " (window class " + controlClass.windowClass + ") could not be made");
    control.window = window;
    byWindow_[window] = &control;
    // The built-in classes' windows get the host's procedure in front of their own, for events.
    if (!controlClass.custom && !controlClass.holdsControls && controlClass.kind != IntrinsicKind::Timer) {
        control.classProcedure = static_cast<win16::FARPROC>(win16::GetWindowLong(window, win16::GWL_WNDPROC));
        win16::SetWindowLong(window, win16::GWL_WNDPROC, static_cast<win16::LONG>(intrinsicProcedure_));
        for (HWND part = win16::GetWindow(window, win16::GW_CHILD); part != 0;
             part = win16::GetWindow(part, win16::GW_HWNDNEXT))
            if (controlClass.windowClass == "combobox" && win16::GetClassName(part) == "edit") {
                control.editWindow = part;
                control.editProcedure = static_cast<win16::FARPROC>(win16::GetWindowLong(part, win16::GWL_WNDPROC));
                win16::SetWindowLong(part, win16::GWL_WNDPROC, static_cast<win16::LONG>(intrinsicProcedure_));
                byWindow_[part] = &control;
            }
    }
    if (pending.fontAssigned) ApplyFont(control);
    ApplyTextLimits(control);
    FitToCaption(control);
    FitPicture(control);
    FillList(control, pending);
    switch (controlClass.kind) {
    case IntrinsicKind::CheckBox:
    case IntrinsicKind::OptionButton:
    case IntrinsicKind::ScrollBar: ShowValue(control, false); break;
    case IntrinsicKind::Timer: StartOrStopTimer(control); break;
    case IntrinsicKind::DriveList:
    case IntrinsicKind::FolderList:
    case IntrinsicKind::FileList: StartFileList(control); break;
    case IntrinsicKind::Plain:
    case IntrinsicKind::MdiFrame:
    case IntrinsicKind::Menu:
    case IntrinsicKind::Image:
    case IntrinsicKind::Shape:
    case IntrinsicKind::Line: break;
    }
    if (!controlClass.custom) return;
    if ((controlClass.custom->classFlags & vbapi::kClassWantsInitialise) != 0)
        win16::SendMessage(window, vbapi::kControlInitialiseMessage, 0, 0);
    try {
        for (const auto& [number, value] : pending.assignments) Assign(control, number, value);
    } catch (const PropertyError& refused) {
        throw FormFileError(pending.file, pending.line, refused.what());
    }
    if ((controlClass.custom->classFlags & vbapi::kClassWantsLoaded) != 0)
        win16::SendMessage(window, vbapi::kControlLoadedMessage, 0, 0);
}

void Forms::EnsureWindowClass(ControlClass& controlClass) {
    CustomModel& model = *controlClass.custom;
    if (model.windowClassRegistered) return;
    win16::WindowClass windowClass;
    windowClass.name = controlClass.windowClass;
    windowClass.style = model.classStyle;
    windowClass.procedure = customProcedure_;
    windowClass.instance = model.library;
    if (!model.parentWindowClass.empty()) {
        std::optional<win16::WindowClass> parent = win16::GetClassInfo(model.parentWindowClass);
        if (!parent)
            throw std::runtime_error("the window class " + model.parentWindowClass + ", which " + controlClass.name +
                                     " controls subclass, is not registered");
        windowClass.classExtra = parent->classExtra;
        windowClass.windowExtra = parent->windowExtra;
        windowClass.background = parent->background;
        windowClass.cursor = parent->cursor;
        model.parentProcedure = parent->procedure;
    }
    if (win16::RegisterClass(windowClass) == 0)
        throw std::runtime_error("the window class " + controlClass.windowClass + " could not be registered");
    model.windowClassRegistered = true;
}

void Forms::Unload(Form& form) {
    Destroy(form);
    std::erase_if(forms_, [&](const std::unique_ptr<Form>& each) { return each.get() == &form; });
}

void Forms::Destroy(Form& form) {
    // The windows go first, so that the control procedures still find their controls.
    if (!form.controls.empty()) DestroyMenus(form);
    if (!form.controls.empty() && form.self().window != 0) win16::DestroyWindow(form.self().window);
    for (const auto& control : form.controls) Forget(*control);
}

void Forms::Forget(Control& control) {
    const ControlClass& controlClass = *control.controlClass;
    if (control.dataSelector != 0) {
        for (const PropertyEntry& property : controlClass.properties)
            if (property.standard == nullptr && property.Kind() == PropertyKind::Text)
                texts_.Release(win16::FarReadRecord<PropertyText>(
                    win16::MAKESEGPTR(control.dataSelector, property.custom.dataOffset)));
        machine_.selectors().Free(control.dataSelector);
    }
    for (const StoredValue& value : control.values) texts_.Release(value.reported);
    if (control.backgroundBrush != 0) win16::DeleteObject(control.backgroundBrush);
    ReleasePersistentImage(control);
    if (control.windowContext.dc != 0) {
        ReleaseKeptObjects(control.windowContext);
        win16::ReleaseDC(control.window, control.windowContext.dc);
    }
    if (control.font != 0) win16::DeleteObject(control.font);
    byHandle_.erase(control.handle);
    byWindow_.erase(control.window);
    byWindow_.erase(control.editWindow);
}

}  // namespace vbhost
