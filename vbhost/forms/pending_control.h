// Inside the forms: a control whose window is still to be made, loading a form or an element of
// a control array.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "vbhost/forms/forms.h"

namespace vbhost {

// A control whose window is still to be made, and what its file says beyond the window.
struct Forms::Pending {
    Control* control;
    win16::WORD id;
    int line;
    std::string file;
    // A custom control's file assignments, made again once its window has made its own starting
    // values, so that the file's values win.
    std::vector<std::pair<win16::WORD, PropertyValue>> assignments;
    // Without any Font property in its file the window keeps the system font.
    bool fontAssigned = false;
    // A list's items and their numbers, from the form's stash.
    std::vector<std::string> items = {};
    std::vector<int32_t> itemData = {};
};

}  // namespace vbhost
