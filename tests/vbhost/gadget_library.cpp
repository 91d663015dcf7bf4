#include "tests/vbhost/gadget_library.h"

#include <array>

#include "vbapi/class_description.h"
#include "vbapi/control_records.h"
#include "vbapi/host_services.h"
#include "win16/kernel/pascal_binder.h"

namespace {

using namespace vbapi;

constexpr WORD kRecords = 0x10;

GadgetLibraryCalls calls;

constexpr StandardPropertyCode kStandardProperties[] = {StandardPropertyCode::Name,  StandardPropertyCode::Index,
                                                        StandardPropertyCode::Left,  StandardPropertyCode::Top,
                                                        StandardPropertyCode::Width, StandardPropertyCode::Height};
constexpr PropertyDescription kProperties[] = {{"Shine", PropertyFlags(PropertyType::Integer, kStored), 0}};
constexpr MemberLists kMembers{kStandardProperties, kProperties, {}, {}};
constexpr ClassDescription kGadgetClass{
    .defaultControlName = "Gadget",
    .windowClassName = "Gadget",
    .parentWindowClassName = nullptr,
    .classFlags = 0,
    .windowStyle = 0,
    .privateDataSize = 2,
    .toolboxBitmap = 0,
    .controlProcedure = "GADGETPROC",
    .members = &kMembers,
};
constexpr std::array<const ClassDescription*, 1> kClasses{&kGadgetClass};

LONG GADGETPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    return HostDefControlProc(control, window, message, wParam, lParam);
}

INT16 VBINITCC(INT16 version, INT16 runtime) {
    ++calls.initialisations;
    calls.version = version;
    calls.runtime = runtime;
    RegisterModels(win16::Machine::Current().registers().ds, kRecords, kClasses.size());
    return 1;
}

template <auto Function>
win16::ExportDefinition Export(const char* name) {
    return {name, &win16::PascalBinder<Function>::Invoke, win16::PascalBinder<Function>::kArgumentBytes};
}

}  // namespace

GadgetLibraryCalls& RegisterGadgetLibrary(win16::Machine& machine) {
    calls = {};
    std::vector<BYTE> image(kRecords, 0);
    std::vector<BYTE> records = ControlRecordsImage(kRecords, kClasses);
    image.insert(image.end(), records.begin(), records.end());
    machine.loader().Register({"GADGETS.VBX",
                               nullptr,
                               image,
                               0,
                               {Export<VBINITCC>("VBINITCC"), Export<GADGETPROC>("GADGETPROC")},
                               ControlProcedureFixups(kRecords, kClasses)});
    return calls;
}
