// The class, property and event records through which the host learns the library's six control
// classes. They lie byte for byte in the data segment, after the globals, where the host reads
// them for as long as the library is loaded.
#pragma once
#include <array>
#include <vector>

#include "vbapi/control_records.h"
#include "vudazo/frame/data_segment.h"
#include "vudazo/frame/types.h"
#include "win16/kernel/loader.h"

namespace vudazo {

// In the order VBINITCC registers them.
enum class ControlClass { Clock, Meter, EVScroll, EHScroll, XtdEd, KBStat };
constexpr std::array<ControlClass, 6> kControlClasses = {ControlClass::Clock,    ControlClass::Meter,
                                                         ControlClass::EVScroll, ControlClass::EHScroll,
                                                         ControlClass::XtdEd,    ControlClass::KBStat};

// The six ControlModel records come first, in registration order.
constexpr WORD ControlModelOffset(ControlClass control) {
    return vbapi::ControlModelOffset(DataSegment::kControlModels, static_cast<size_t>(control));
}

// The records, texts and lists, to be placed at DataSegment::kControlModels.
std::vector<BYTE> ControlRecordsImage();
// Where the loader writes the control procedures' far addresses.
std::vector<win16::DataFixup> ControlProcedureFixups();

INT16 VBINITCC(INT16 first, INT16 second);

}  // namespace vudazo
