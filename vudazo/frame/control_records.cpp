#include "vudazo/frame/control_records.h"

#include <algorithm>

#include "vbapi/class_description.h"
#include "vbapi/control_records.h"
#include "vudazo/controls/clock_class.h"
#include "vudazo/controls/extended_edit_class.h"
#include "vudazo/controls/keyboard_status_class.h"
#include "vudazo/controls/meter_class.h"
#include "vudazo/controls/scroll_bar_class.h"

namespace vudazo {

namespace {

// In registration order.
constexpr const ClassDescription* kClasses[] = {&kClockClass,    &kMeterClass, &kEVScrollClass,
                                                &kEHScrollClass, &kXtdEdClass, &kKBStatClass};
static_assert(std::size(kClasses) == kControlClasses.size());
static_assert(EveryClassFitsItsBlock(kClasses), "a property's value lies outside its class's private data block");

}  // namespace

std::vector<BYTE> ControlRecordsImage() { return vbapi::ControlRecordsImage(DataSegment::kControlModels, kClasses); }

std::vector<win16::DataFixup> ControlProcedureFixups() {
    return vbapi::ControlProcedureFixups(DataSegment::kControlModels, kClasses);
}

INT16 VBINITCC(INT16 first, INT16 second) {
    (void)first;
    (void)second;  // the host's arguments are not examined
    vbapi::RegisterModels(ReadGlobalWord(DataSegment::kInstanceHandle), DataSegment::kControlModels,
                          kControlClasses.size());
    return 1;
}

}  // namespace vudazo
