// A custom control class as its ControlModel record describes it, read out of the library's
// data segment through far memory: the record, its texts and its property and event lists.
#pragma once
#include <stdexcept>

#include "vbhost/forms/control_class.h"
#include "win16/types.h"

namespace vbhost {

// The record is not one this host can use; the message says why.
class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

ControlClass ReadControlModel(win16::SEGPTR record);

}  // namespace vbhost
