#include "vudazo/frame/export_table.h"

#include "vudazo/dates/dates.h"
#include "vudazo/forms/variables.h"
#include "vudazo/frame/data_segment.h"
#include "vudazo/frame/export_binder.h"
#include "vudazo/frame/library_entry.h"
#include "vudazo/numeric/numeric.h"
#include "vudazo/strings/strings.h"
#include "win16/machine.h"

namespace vudazo {

namespace {

template <auto Function>
constexpr ExportEntry Export(const char* name, const char* declaration) {
    return {name, &ExportBinder<Function>::Invoke, ExportBinder<Function>::kArgumentBytes, declaration};
}

#define LIB " Lib \"VUDAZO\" "

constexpr ExportEntry kExports[] = {
    // Library frame
    Export<WEP>("WEP", "Declare Function WEP" LIB "(ByVal ExitCode As Integer) As Integer"),
    Export<GETVUDAZOVER>("GETVUDAZOVER", "Declare Function GETVUDAZOVER" LIB "(Second As Integer, Third As Integer) As Integer"),

    // Character and string tests, comparison and case
    Export<ISCHARALPH>("ISCHARALPH", "Declare Function ISCHARALPH" LIB "(ByVal Text As String) As Integer"),
    Export<ISCHARALNM>("ISCHARALNM", "Declare Function ISCHARALNM" LIB "(ByVal Text As String) As Integer"),
    Export<ISCHARUPPR>("ISCHARUPPR", "Declare Function ISCHARUPPR" LIB "(ByVal Text As String) As Integer"),
    Export<ISCHARLOWR>("ISCHARLOWR", "Declare Function ISCHARLOWR" LIB "(ByVal Text As String) As Integer"),
    Export<ISSTRALPH>("ISSTRALPH", "Declare Function ISSTRALPH" LIB "(ByVal Text As String) As Integer"),
    Export<ISSTRTEXT>("ISSTRTEXT", "Declare Function ISSTRTEXT" LIB "(ByVal Text As String) As Integer"),
    Export<ISSTRALNUM>("ISSTRALNUM", "Declare Function ISSTRALNUM" LIB "(ByVal Text As String) As Integer"),
    Export<STRCMPI>("STRCMPI", "Declare Function STRCMPI" LIB "(ByVal First As String, ByVal Second As String) As Integer"),
    Export<PCASE>("PCASE", "Declare Function PCASE" LIB "(ByVal Text As String) As String"),

    // Searching and rearranging strings
    Export<INSTRI>("INSTRI", "Declare Function INSTRI" LIB "(ByVal Start As Integer, ByVal Text As String, ByVal Pattern As String) As Integer"),
    Export<RINSTR>("RINSTR", "Declare Function RINSTR" LIB "(ByVal Text As String, ByVal Character As String) As Integer"),
    Export<REVERSESTR>("REVERSESTR", "Declare Function REVERSESTR" LIB "(ByVal Text As String) As String"),
    Export<SWAPSTR>("SWAPSTR", "Declare Sub SWAPSTR" LIB "(First As String, Second As String)"),
    Export<XLATE>("XLATE", "Declare Function XLATE" LIB "(Text As String, ByVal Table As String) As Integer"),
    Export<LASTNFIRST>("LASTNFIRST", "Declare Function LASTNFIRST" LIB "(ByVal Name As String) As String"),
    Export<DECIBIN>("DECIBIN", "Declare Function DECIBIN" LIB "(ByVal Value As Integer) As String"),

    // String scrambling and file specifications
    Export<ENCRYPTSTR>("ENCRYPTSTR", "Declare Function ENCRYPTSTR" LIB "(Text As String, ByVal Key As String) As String"),
    Export<PARSEFILESPEC>("PARSEFILESPEC", "Declare Function PARSEFILESPEC" LIB "(ByVal FileSpec As String, Record As FileSpecRecord) As Integer"),

    // Calendar arithmetic
    Export<JULIAN>("JULIAN", "Declare Function JULIAN" LIB "(ByVal Month As Integer, ByVal Day As Integer, ByVal Year As Integer) As Long"),
    Export<JULIANCVT>("JULIANCVT", "Declare Function JULIANCVT" LIB "(ByVal DayNumber As Long, Month As Integer, Day As Integer, Year As Integer) As Integer"),
    Export<ZELLERDAY>("ZELLERDAY", "Declare Function ZELLERDAY" LIB "(ByVal Month As Integer, ByVal Day As Integer, ByVal Year As Integer) As Integer"),

    // Bits, bytes and nybbles
    Export<BITCHKINT>("BITCHKINT", "Declare Function BITCHKINT" LIB "(ByVal Value As Integer, ByVal Bit As Integer) As Integer"),
    Export<BITSETINT>("BITSETINT", "Declare Function BITSETINT" LIB "(ByVal Value As Integer, ByVal Bit As Integer) As Integer"),
    Export<BITCLRINT>("BITCLRINT", "Declare Function BITCLRINT" LIB "(ByVal Value As Integer, ByVal Bit As Integer) As Integer"),
    Export<BITCHKLNG>("BITCHKLNG", "Declare Function BITCHKLNG" LIB "(ByVal Value As Long, ByVal Bit As Integer) As Integer"),
    Export<BITSETLNG>("BITSETLNG", "Declare Function BITSETLNG" LIB "(ByVal Value As Long, ByVal Bit As Integer) As Long"),
    Export<BITCLRLNG>("BITCLRLNG", "Declare Function BITCLRLNG" LIB "(ByVal Value As Long, ByVal Bit As Integer) As Long"),
    Export<BYTESPLITHI>("BYTESPLITHI", "Declare Function BYTESPLITHI" LIB "(ByVal Value As Integer) As Integer"),
    Export<BYTESPLITLO>("BYTESPLITLO", "Declare Function BYTESPLITLO" LIB "(ByVal Value As Integer) As Integer"),
    Export<BYTECOMBINE>("BYTECOMBINE", "Declare Function BYTECOMBINE" LIB "(ByVal High As Integer, ByVal Low As Integer) As Integer"),
    Export<INCR>("INCR", "Declare Function INCR" LIB "(ByVal Value As Integer, ByVal Amount As Integer) As Integer"),
    Export<DECR>("DECR", "Declare Function DECR" LIB "(ByVal Value As Integer, ByVal Amount As Integer) As Integer"),
    Export<NYBBLESPLITLO>("NYBBLESPLITLO", "Declare Function NYBBLESPLITLO" LIB "(ByVal Value As Integer) As Integer"),
    Export<NYBBLESPLITHI>("NYBBLESPLITHI", "Declare Function NYBBLESPLITHI" LIB "(ByVal Value As Integer) As Integer"),
    Export<NYBBLECOMBINE>("NYBBLECOMBINE", "Declare Function NYBBLECOMBINE" LIB "(ByVal Low As Integer, ByVal High As Integer) As Integer"),
    Export<SHIFTLEFTI>("SHIFTLEFTI", "Declare Function SHIFTLEFTI" LIB "(ByVal Value As Integer, ByVal Count As Integer) As Integer"),
    Export<SHIFTRIGHTI>("SHIFTRIGHTI", "Declare Function SHIFTRIGHTI" LIB "(ByVal Value As Integer, ByVal Count As Integer) As Integer"),
    Export<SHIFTLEFTL>("SHIFTLEFTL", "Declare Function SHIFTLEFTL" LIB "(ByVal Value As Long, ByVal Count As Integer) As Long"),
    Export<SHIFTRIGHTL>("SHIFTRIGHTL", "Declare Function SHIFTRIGHTL" LIB "(ByVal Value As Long, ByVal Count As Integer) As Long"),

    // Array operations
    Export<ARRAYTOTI>("ARRAYTOTI", "Declare Function ARRAYTOTI" LIB "(First As Integer, ByVal Count As Integer) As Long"),
    Export<ARRAYTOTL>("ARRAYTOTL", "Declare Function ARRAYTOTL" LIB "(First As Long, ByVal Count As Integer) As Long"),
    Export<ARRAYINCRI>("ARRAYINCRI", "Declare Sub ARRAYINCRI" LIB "(First As Integer, ByVal Amount As Integer, ByVal Count As Integer)"),
    Export<ARRAYINCRL>("ARRAYINCRL", "Declare Sub ARRAYINCRL" LIB "(First As Long, ByVal Amount As Integer, ByVal Count As Integer)"),
    Export<ARRAYINITI>("ARRAYINITI", "Declare Sub ARRAYINITI" LIB "(First As Integer, ByVal Value As Integer, ByVal Count As Integer)"),
    Export<ARRAYINITL>("ARRAYINITL", "Declare Sub ARRAYINITL" LIB "(First As Long, ByVal Value As Long, ByVal Count As Integer)"),
    Export<ARRAYINITNDX>("ARRAYINITNDX", "Declare Sub ARRAYINITNDX" LIB "(First As Integer, ByVal Start As Integer, ByVal Count As Integer)"),
    Export<MAXI>("MAXI", "Declare Function MAXI" LIB "(ByVal A As Integer, ByVal B As Integer) As Integer"),
    Export<MINI>("MINI", "Declare Function MINI" LIB "(ByVal A As Integer, ByVal B As Integer) As Integer"),
    Export<MAXL>("MAXL", "Declare Function MAXL" LIB "(ByVal A As Long, ByVal B As Long) As Long"),
    Export<MINL>("MINL", "Declare Function MINL" LIB "(ByVal A As Long, ByVal B As Long) As Long"),
    Export<MAXIARRY>("MAXIARRY", "Declare Function MAXIARRY" LIB "(First As Integer, ByVal Count As Integer) As Integer"),
    Export<MINIARRY>("MINIARRY", "Declare Function MINIARRY" LIB "(First As Integer, ByVal Count As Integer) As Integer"),
    Export<MAXLARRY>("MAXLARRY", "Declare Function MAXLARRY" LIB "(First As Long, ByVal Count As Integer) As Long"),
    Export<MINLARRY>("MINLARRY", "Declare Function MINLARRY" LIB "(First As Long, ByVal Count As Integer) As Long"),
    Export<MEMCOMPA>("MEMCOMPA", "Declare Function MEMCOMPA" LIB "(First As Any, Second As Any, ByVal Count As Integer) As Integer"),

    // Variable utilities
    Export<SWAPI>("SWAPI", "Declare Sub SWAPI" LIB "(First As Integer, Second As Integer)"),
    Export<SWAPL>("SWAPL", "Declare Sub SWAPL" LIB "(First As Long, Second As Long)"),
    Export<SWAPS>("SWAPS", "Declare Sub SWAPS" LIB "(First As Single, Second As Single)"),
    Export<SWAPD>("SWAPD", "Declare Sub SWAPD" LIB "(First As Double, Second As Double)"),
    Export<SWAPC>("SWAPC", "Declare Sub SWAPC" LIB "(First As Currency, Second As Currency)"),
    Export<VARSEG>("VARSEG", "Declare Function VARSEG" LIB "(Variable As Any) As Integer"),
    Export<VARPTR>("VARPTR", "Declare Function VARPTR" LIB "(Variable As Any) As Integer"),
    Export<ASCII>("ASCII", "Declare Function ASCII" LIB "(ByVal Text As String) As Integer"),
};

#undef LIB

constexpr const char* kRecordTypes[] = {
    "Type FileSpecRecord\n"
    "    Drive As String * 2\n"
    "    Directory As String * 64\n"
    "    FileName As String * 8\n"
    "    Extension As String * 3\n"
    "End Type",
};

DWORD EntryPoint(void*, const win16::CallFrame& frame) {
    // The loader hands over the instance in DI, the data segment in DS and the heap size in CX.
    return LibraryInit(frame.di, win16::Machine::Current().registers().ds, frame.cx);
}

}  // namespace

std::span<const ExportEntry> ExportTable() { return kExports; }
std::span<const char* const> RecordTypes() { return kRecordTypes; }

win16::ModuleDefinition ModuleDefinition() {
    win16::ModuleDefinition module;
    module.name = "VUDAZO";
    module.entryPoint = &EntryPoint;
    module.dataImage = DataSegmentImage();
    module.heapSize = 1024;
    for (const ExportEntry& entry : kExports)
        module.exports.push_back({entry.name, entry.routine, entry.argumentBytes});
    return module;
}

}  // namespace vudazo
