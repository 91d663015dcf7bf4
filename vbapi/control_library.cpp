#include "vbapi/control_library.h"

#include "vbapi/control_records.h"
#include "vbapi/data_segment.h"

namespace vbapi {

namespace {

namespace Segment = ControlLibrarySegment;

DWORD LibraryEntry(void*, const win16::CallFrame& frame) {
    // The loader hands over the instance in DI.
    WriteGlobalWord(Segment::kInstanceHandle, frame.di);
    return 1;
}

INT16 WEP(INT16 exitCode) {
    (void)exitCode;
    return 1;
}

INT16 VBINITCC(INT16 version, INT16 runtime) {
    (void)version;
    (void)runtime;  // every host version gets the same classes
    RegisterModels(ReadGlobalWord(Segment::kInstanceHandle), Segment::kControlModels,
                   ReadGlobalWord(Segment::kClassCount));
    return 1;
}

template <auto Function>
win16::ExportDefinition Export(const char* name) {
    return {name, &win16::PascalBinder<Function>::Invoke, win16::PascalBinder<Function>::kArgumentBytes};
}

}  // namespace

win16::ModuleDefinition ControlLibraryModule(const ControlLibrary& library) {
    win16::ModuleDefinition module;
    module.name = library.fileName;
    module.entryPoint = &LibraryEntry;
    module.dataImage.assign(Segment::kControlModels, 0);
    module.dataImage[Segment::kClassCount] = static_cast<BYTE>(library.classes.size());
    std::vector<BYTE> records = ControlRecordsImage(Segment::kControlModels, library.classes);
    module.dataImage.insert(module.dataImage.end(), records.begin(), records.end());
    module.dataFixups = ControlProcedureFixups(Segment::kControlModels, library.classes);
    module.exports = {Export<WEP>("WEP"), Export<VBINITCC>("VBINITCC")};
    for (const ProcedureExport& procedure : library.procedures)
        module.exports.push_back({procedure.name, procedure.routine, procedure.argumentBytes});
    return module;
}

}  // namespace vbapi
