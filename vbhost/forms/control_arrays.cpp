// Elements of a control array loaded and unloaded while the program runs (Load Text1(1)), as
// Visual Basic makes them: a copy of the array's lowest element, in the same container and over
// it, with every property but Index, TabIndex (after the form's others) and Visible (False until
// the program shows it); a menu element goes after the array's others in its menu. Only the
// elements loaded so may be unloaded.
#include <algorithm>

#include "vbhost/forms/forms.h"
#include "vbhost/forms/pending_control.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/source_text.h"
#include "win16/user/menus.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::WORD;

Control* Forms::LowestElement(Form& form, std::string_view name) {
    Control* lowest = nullptr;
    for (const auto& control : form.controls)
        if (control->index && SameName(control->name, name) && (lowest == nullptr || *control->index < *lowest->index))
            lowest = control.get();
    return lowest;
}

Control& Forms::LoadElement(Control& lowest, int16_t index) {
    Form& form = *lowest.form;
    auto owned = std::make_unique<Control>();
    Control& element = *owned;
    element.name = lowest.name;
    element.controlClass = lowest.controlClass;
    element.form = &form;
    element.container = lowest.container;
    element.index = index;
    element.loadedAtRunTime = true;
    for (const StoredValue& value : lowest.values) element.values.push_back({value.number, value.text, {}});
    const ControlClass& controlClass = *lowest.controlClass;
    element.values[*controlClass.FindProperty("Index")].number = index;
    if (std::optional<WORD> visible = controlClass.FindProperty("Visible")) element.values[*visible].number = 0;
    if (std::optional<WORD> tabIndex = controlClass.FindProperty("TabIndex")) {
        int32_t last = -1;
        for (const auto& control : form.controls) last = std::max(last, StoredNumber(*control, "TabIndex"));
        element.values[*tabIndex].number = last + 1;
    }
    // A menu element follows the array's last in its menu; any other goes on top of its siblings.
    auto place = form.controls.end();
    if (controlClass.kind == IntrinsicKind::Menu)
        place = std::find_if(form.controls.rbegin(), form.controls.rend(), [&](const auto& each) {
                    return SameName(each->name, lowest.name);
                }).base();
    const auto id = static_cast<WORD>(nextElementId_++);
    form.controls.insert(place, std::move(owned));
    Pending pending{&element, id, 0, form.file.string(), {}};
    pending.fontAssigned = true;
    if (controlClass.custom)
        for (WORD number = 0; number < controlClass.properties.size(); ++number)
            if (controlClass.properties[number].standard == nullptr)
                pending.assignments.emplace_back(number, GetProperty(lowest, number));
    CreateWindowOf(pending);
    if (controlClass.kind == IntrinsicKind::Menu) ShowMenus(form);
    return element;
}

void Forms::UnloadElement(Control& element) {
    if (!element.loadedAtRunTime)
        throw PropertyError(kDesignTimeControl, element.name + "(" + std::to_string(element.index.value_or(0)) +
                                                    ") was made with the form and stays with it");
    Form& form = *element.form;
    const bool menu = element.controlClass->kind == IntrinsicKind::Menu;
    const WORD popup = element.menuPopup;
    if (element.window != 0) win16::DestroyWindow(element.window);
    if (element.controlClass->IsGraphical()) {
        element.values[*element.controlClass->FindProperty("Visible")].number = 0;
        ShowGraphicalChange(element);
    }
    Forget(element);
    std::erase_if(form.controls, [&](const std::unique_ptr<Control>& each) { return each.get() == &element; });
    if (!menu) return;
    // The menus show it no more before its own menu goes.
    ShowMenus(form);
    if (popup != 0) win16::DestroyMenu(popup);
}

}  // namespace vbhost
