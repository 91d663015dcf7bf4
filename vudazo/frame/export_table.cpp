#include "vudazo/frame/export_table.h"

#include <iterator>

#include "vudazo/controls/controls.h"
#include "vudazo/dates/clock.h"
#include "vudazo/dates/dates.h"
#include "vudazo/files/files.h"
#include "vudazo/files/text_box_load.h"
#include "vudazo/forms/forms.h"
#include "vudazo/forms/variables.h"
#include "vudazo/frame/control_records.h"
#include "vudazo/frame/data_segment.h"
#include "vudazo/frame/library_entry.h"
#include "vudazo/numeric/numeric.h"
#include "vudazo/strings/strings.h"
#include "vudazo/system/keyboard_locks.h"
#include "vudazo/system/system.h"
#include "vudazo/system/windows_environment.h"
#include "win16/kernel/pascal_binder.h"
#include "win16/machine.h"

namespace vudazo {

namespace {

template <auto Function>
constexpr ExportEntry Export(const char* name, const char* declaration) {
    return {name, &win16::PascalBinder<Function>::Invoke, win16::PascalBinder<Function>::kArgumentBytes, declaration};
}

#define LIB " Lib \"VUDAZO\" "

constexpr ExportEntry kExports[] = {
    // Library frame
    Export<WEP>("WEP", "Declare Function WEP" LIB "(ByVal ExitCode As Integer) As Integer"),
    Export<GETVUDAZOVER>("GETVUDAZOVER",
                         "Declare Function GETVUDAZOVER" LIB "(Second As Integer, Third As Integer) As Integer"),

    // Control class registration, and the control procedures (called by the host, never declared
    // by a program; their declarations keep the table one list)
    Export<VBINITCC>("VBINITCC",
                     "Declare Function VBINITCC" LIB "(ByVal Version As Integer, ByVal Runtime As Integer) As Integer"),
    Export<CLOCKCTLPROC>(
        "CLOCKCTLPROC",
        "Declare Function CLOCKCTLPROC" LIB
        "(ByVal Control As Long, ByVal Window As Integer, ByVal Message As Integer, ByVal WParam As Integer, ByVal LParam As Long) As Long"),
    Export<METERCTLPROC>(
        "METERCTLPROC",
        "Declare Function METERCTLPROC" LIB
        "(ByVal Control As Long, ByVal Window As Integer, ByVal Message As Integer, ByVal WParam As Integer, ByVal LParam As Long) As Long"),
    Export<SCROLLCTLPROC>(
        "SCROLLCTLPROC",
        "Declare Function SCROLLCTLPROC" LIB
        "(ByVal Control As Long, ByVal Window As Integer, ByVal Message As Integer, ByVal WParam As Integer, ByVal LParam As Long) As Long"),
    Export<KBSTATCTLPROC>(
        "KBSTATCTLPROC",
        "Declare Function KBSTATCTLPROC" LIB
        "(ByVal Control As Long, ByVal Window As Integer, ByVal Message As Integer, ByVal WParam As Integer, ByVal LParam As Long) As Long"),
    Export<ECOCTLPROC>(
        "ECOCTLPROC",
        "Declare Function ECOCTLPROC" LIB
        "(ByVal Control As Long, ByVal Window As Integer, ByVal Message As Integer, ByVal WParam As Integer, ByVal LParam As Long) As Long"),

    // Character and string tests, comparison and case
    Export<ISCHARALPH>("ISCHARALPH", "Declare Function ISCHARALPH" LIB "(ByVal Text As String) As Integer"),
    Export<ISCHARALNM>("ISCHARALNM", "Declare Function ISCHARALNM" LIB "(ByVal Text As String) As Integer"),
    Export<ISCHARUPPR>("ISCHARUPPR", "Declare Function ISCHARUPPR" LIB "(ByVal Text As String) As Integer"),
    Export<ISCHARLOWR>("ISCHARLOWR", "Declare Function ISCHARLOWR" LIB "(ByVal Text As String) As Integer"),
    Export<ISSTRALPH>("ISSTRALPH", "Declare Function ISSTRALPH" LIB "(ByVal Text As String) As Integer"),
    Export<ISSTRTEXT>("ISSTRTEXT", "Declare Function ISSTRTEXT" LIB "(ByVal Text As String) As Integer"),
    Export<ISSTRALNUM>("ISSTRALNUM", "Declare Function ISSTRALNUM" LIB "(ByVal Text As String) As Integer"),
    Export<STRCMPI>("STRCMPI",
                    "Declare Function STRCMPI" LIB "(ByVal First As String, ByVal Second As String) As Integer"),
    Export<PCASE>("PCASE", "Declare Function PCASE" LIB "(ByVal Text As String) As String"),

    // Searching and rearranging strings
    Export<INSTRI>("INSTRI", "Declare Function INSTRI" LIB
                             "(ByVal Start As Integer, ByVal Text As String, ByVal Pattern As String) As Integer"),
    Export<RINSTR>("RINSTR",
                   "Declare Function RINSTR" LIB "(ByVal Text As String, ByVal Character As String) As Integer"),
    Export<REVERSESTR>("REVERSESTR", "Declare Function REVERSESTR" LIB "(ByVal Text As String) As String"),
    Export<SWAPSTR>("SWAPSTR", "Declare Sub SWAPSTR" LIB "(First As String, Second As String)"),
    Export<XLATE>("XLATE", "Declare Function XLATE" LIB "(Text As String, ByVal Table As String) As Integer"),
    Export<LASTNFIRST>("LASTNFIRST", "Declare Function LASTNFIRST" LIB "(ByVal Name As String) As String"),
    Export<DECIBIN>("DECIBIN", "Declare Function DECIBIN" LIB "(ByVal Value As Integer) As String"),

    // String scrambling and file specifications
    Export<ENCRYPTSTR>("ENCRYPTSTR",
                       "Declare Function ENCRYPTSTR" LIB "(Text As String, ByVal Key As String) As String"),
    Export<PARSEFILESPEC>("PARSEFILESPEC", "Declare Function PARSEFILESPEC" LIB
                                           "(ByVal FileSpec As String, Record As FileSpecRecord) As Integer"),

    // Calendar arithmetic
    Export<JULIAN>("JULIAN", "Declare Function JULIAN" LIB
                             "(ByVal Month As Integer, ByVal Day As Integer, ByVal Year As Integer) As Long"),
    Export<JULIANCVT>("JULIANCVT",
                      "Declare Function JULIANCVT" LIB
                      "(ByVal DayNumber As Long, Month As Integer, Day As Integer, Year As Integer) As Integer"),
    Export<ZELLERDAY>("ZELLERDAY", "Declare Function ZELLERDAY" LIB
                                   "(ByVal Month As Integer, ByVal Day As Integer, ByVal Year As Integer) As Integer"),

    // Current date and time, tick count and stopwatches
    Export<DOSDATE>("DOSDATE",
                    "Declare Function DOSDATE" LIB "(Month As Integer, Day As Integer, Year As Integer) As Integer"),
    Export<DOSTIME>("DOSTIME", "Declare Sub DOSTIME" LIB "(Hour As Integer, Minute As Integer, Second As Integer)"),
    Export<DAYOFYR>("DAYOFYR", "Declare Function DAYOFYR" LIB "() As Integer"),
    Export<SYSTICKS>("SYSTICKS", "Declare Function SYSTICKS" LIB "() As Long"),
    Export<TIMERTOGGLE>("TIMERTOGGLE", "Declare Sub TIMERTOGGLE" LIB "(ByVal Slot As Integer, ByVal Start As Integer)"),
    Export<TIMERELAPSED>("TIMERELAPSED", "Declare Function TIMERELAPSED" LIB "(ByVal Slot As Integer) As Long"),

    // Machine and DOS information
    Export<ARGCNT>("ARGCNT", "Declare Function ARGCNT" LIB "() As Integer"),
    Export<ARGVAR>("ARGVAR", "Declare Function ARGVAR" LIB "(ByVal N As Integer) As String"),
    Export<EQINFO>("EQINFO", "Declare Function EQINFO" LIB
                             "(Printers As Integer, SerialPorts As Integer, FloppyDrives As Integer) As Integer"),
    Export<FLOPPYTYPE>("FLOPPYTYPE", "Declare Function FLOPPYTYPE" LIB "(ByVal Drive As Integer) As Integer"),
    Export<MHZ>("MHZ", "Declare Function MHZ" LIB "() As Integer"),
    Export<DOSINT>("DOSINT", "Declare Function DOSINT" LIB "(Registers As DosRegisters) As Integer"),

    // Windows environment
    Export<WINKEYBDTYPE>("WINKEYBDTYPE", "Declare Function WINKEYBDTYPE" LIB "() As Integer"),
    Export<WINKBFUNCKEYS>("WINKBFUNCKEYS", "Declare Function WINKBFUNCKEYS" LIB "() As Integer"),
    Export<WINCURTIME>("WINCURTIME", "Declare Function WINCURTIME" LIB "() As Long"),
    Export<WINMOUSE>("WINMOUSE", "Declare Function WINMOUSE" LIB "() As Integer"),
    Export<WINMEM>("WINMEM", "Declare Function WINMEM" LIB "() As Long"),
    Export<WINVER>("WINVER", "Declare Function WINVER" LIB "() As Integer"),
    Export<WINMODE>("WINMODE", "Declare Function WINMODE" LIB "() As Integer"),
    Export<WINTEMPDRIVE>("WINTEMPDRIVE", "Declare Function WINTEMPDRIVE" LIB "() As String"),
    Export<WINDIRECTORY>("WINDIRECTORY", "Declare Function WINDIRECTORY" LIB "() As String"),
    Export<WINSYSDIR>("WINSYSDIR", "Declare Function WINSYSDIR" LIB "() As String"),
    Export<WINPRGNAME>("WINPRGNAME", "Declare Function WINPRGNAME" LIB "() As String"),
    Export<VBLOADED>("VBLOADED", "Declare Function VBLOADED" LIB "() As Integer"),
    Export<WINSPKRSND>("WINSPKRSND", "Declare Function WINSPKRSND" LIB
                                     "(ByVal Frequency As Integer, ByVal Duration As Integer) As Integer"),

    // Bits, bytes and nybbles
    Export<BITCHKINT>("BITCHKINT",
                      "Declare Function BITCHKINT" LIB "(ByVal Value As Integer, ByVal Bit As Integer) As Integer"),
    Export<BITSETINT>("BITSETINT",
                      "Declare Function BITSETINT" LIB "(ByVal Value As Integer, ByVal Bit As Integer) As Integer"),
    Export<BITCLRINT>("BITCLRINT",
                      "Declare Function BITCLRINT" LIB "(ByVal Value As Integer, ByVal Bit As Integer) As Integer"),
    Export<BITCHKLNG>("BITCHKLNG",
                      "Declare Function BITCHKLNG" LIB "(ByVal Value As Long, ByVal Bit As Integer) As Integer"),
    Export<BITSETLNG>("BITSETLNG",
                      "Declare Function BITSETLNG" LIB "(ByVal Value As Long, ByVal Bit As Integer) As Long"),
    Export<BITCLRLNG>("BITCLRLNG",
                      "Declare Function BITCLRLNG" LIB "(ByVal Value As Long, ByVal Bit As Integer) As Long"),
    Export<BYTESPLITHI>("BYTESPLITHI", "Declare Function BYTESPLITHI" LIB "(ByVal Value As Integer) As Integer"),
    Export<BYTESPLITLO>("BYTESPLITLO", "Declare Function BYTESPLITLO" LIB "(ByVal Value As Integer) As Integer"),
    Export<BYTECOMBINE>("BYTECOMBINE",
                        "Declare Function BYTECOMBINE" LIB "(ByVal High As Integer, ByVal Low As Integer) As Integer"),
    Export<INCR>("INCR", "Declare Function INCR" LIB "(ByVal Value As Integer, ByVal Amount As Integer) As Integer"),
    Export<DECR>("DECR", "Declare Function DECR" LIB "(ByVal Value As Integer, ByVal Amount As Integer) As Integer"),
    Export<NYBBLESPLITLO>("NYBBLESPLITLO", "Declare Function NYBBLESPLITLO" LIB "(ByVal Value As Integer) As Integer"),
    Export<NYBBLESPLITHI>("NYBBLESPLITHI", "Declare Function NYBBLESPLITHI" LIB "(ByVal Value As Integer) As Integer"),
    Export<NYBBLECOMBINE>("NYBBLECOMBINE", "Declare Function NYBBLECOMBINE" LIB
                                           "(ByVal Low As Integer, ByVal High As Integer) As Integer"),
    Export<SHIFTLEFTI>("SHIFTLEFTI",
                       "Declare Function SHIFTLEFTI" LIB "(ByVal Value As Integer, ByVal Count As Integer) As Integer"),
    Export<SHIFTRIGHTI>("SHIFTRIGHTI", "Declare Function SHIFTRIGHTI" LIB
                                       "(ByVal Value As Integer, ByVal Count As Integer) As Integer"),
    Export<SHIFTLEFTL>("SHIFTLEFTL",
                       "Declare Function SHIFTLEFTL" LIB "(ByVal Value As Long, ByVal Count As Integer) As Long"),
    Export<SHIFTRIGHTL>("SHIFTRIGHTL",
                        "Declare Function SHIFTRIGHTL" LIB "(ByVal Value As Long, ByVal Count As Integer) As Long"),

    // Array operations
    Export<ARRAYTOTI>("ARRAYTOTI",
                      "Declare Function ARRAYTOTI" LIB "(First As Integer, ByVal Count As Integer) As Long"),
    Export<ARRAYTOTL>("ARRAYTOTL", "Declare Function ARRAYTOTL" LIB "(First As Long, ByVal Count As Integer) As Long"),
    Export<ARRAYINCRI>("ARRAYINCRI", "Declare Sub ARRAYINCRI" LIB
                                     "(First As Integer, ByVal Amount As Integer, ByVal Count As Integer)"),
    Export<ARRAYINCRL>("ARRAYINCRL",
                       "Declare Sub ARRAYINCRL" LIB "(First As Long, ByVal Amount As Integer, ByVal Count As Integer)"),
    Export<ARRAYINITI>("ARRAYINITI", "Declare Sub ARRAYINITI" LIB
                                     "(First As Integer, ByVal Value As Integer, ByVal Count As Integer)"),
    Export<ARRAYINITL>("ARRAYINITL",
                       "Declare Sub ARRAYINITL" LIB "(First As Long, ByVal Value As Long, ByVal Count As Integer)"),
    Export<ARRAYINITNDX>("ARRAYINITNDX", "Declare Sub ARRAYINITNDX" LIB
                                         "(First As Integer, ByVal Start As Integer, ByVal Count As Integer)"),
    Export<MAXI>("MAXI", "Declare Function MAXI" LIB "(ByVal A As Integer, ByVal B As Integer) As Integer"),
    Export<MINI>("MINI", "Declare Function MINI" LIB "(ByVal A As Integer, ByVal B As Integer) As Integer"),
    Export<MAXL>("MAXL", "Declare Function MAXL" LIB "(ByVal A As Long, ByVal B As Long) As Long"),
    Export<MINL>("MINL", "Declare Function MINL" LIB "(ByVal A As Long, ByVal B As Long) As Long"),
    Export<MAXIARRY>("MAXIARRY",
                     "Declare Function MAXIARRY" LIB "(First As Integer, ByVal Count As Integer) As Integer"),
    Export<MINIARRY>("MINIARRY",
                     "Declare Function MINIARRY" LIB "(First As Integer, ByVal Count As Integer) As Integer"),
    Export<MAXLARRY>("MAXLARRY", "Declare Function MAXLARRY" LIB "(First As Long, ByVal Count As Integer) As Long"),
    Export<MINLARRY>("MINLARRY", "Declare Function MINLARRY" LIB "(First As Long, ByVal Count As Integer) As Long"),
    Export<MEMCOMPA>(
        "MEMCOMPA", "Declare Function MEMCOMPA" LIB "(First As Any, Second As Any, ByVal Count As Integer) As Integer"),

    // DOS version, drives, directories, file names and volume label
    Export<DOSVER>("DOSVER", "Declare Function DOSVER" LIB "(Major As Integer, Minor As Integer) As Integer"),
    Export<DOSVERTRUE>("DOSVERTRUE", "Declare Function DOSVERTRUE" LIB
                                     "(Version As Integer, Revision As Integer, Flags As Integer) As Integer"),
    Export<DRVGET>("DRVGET", "Declare Function DRVGET" LIB "() As Integer"),
    Export<DRVSET>("DRVSET", "Declare Function DRVSET" LIB "(ByVal Drive As String) As Integer"),
    Export<DRVSPACE>("DRVSPACE", "Declare Function DRVSPACE" LIB "(ByVal Drive As Integer) As Long"),
    Export<DRVFREE>("DRVFREE", "Declare Function DRVFREE" LIB "(ByVal Drive As Integer) As Long"),
    Export<DRVSTAT>(
        "DRVSTAT",
        "Declare Function DRVSTAT" LIB
        "(ByVal Drive As Integer, SectorsPerCluster As Integer, AvailableClusters As Integer, BytesPerSector As Integer, TotalClusters As Integer) As Integer"),
    Export<VALIDDRV>("VALIDDRV", "Declare Function VALIDDRV" LIB "(ByVal Drive As String) As Integer"),
    Export<SUBDIRMK>("SUBDIRMK", "Declare Function SUBDIRMK" LIB "(ByVal DirName As String) As Integer"),
    Export<SUBDIRCH>("SUBDIRCH", "Declare Function SUBDIRCH" LIB "(ByVal DirName As String) As Integer"),
    Export<SUBDIRRM>("SUBDIRRM", "Declare Function SUBDIRRM" LIB "(ByVal DirName As String) As Integer"),
    Export<VERIFYGET>("VERIFYGET", "Declare Function VERIFYGET" LIB "() As Integer"),
    Export<VERIFYSET>("VERIFYSET", "Declare Function VERIFYSET" LIB "(ByVal Flag As Integer) As Integer"),
    Export<VALFILENAME>("VALFILENAME", "Declare Function VALFILENAME" LIB
                                       "(ByVal FileName As String, DosResult As Integer) As Integer"),
    Export<VLABELGET>("VLABELGET", "Declare Function VLABELGET" LIB "(ByVal Drive As String) As String"),

    // File attributes, time stamps, sizes and names
    Export<FATTRGET>("FATTRGET",
                     "Declare Function FATTRGET" LIB "(ByVal FileName As String, Attributes As Integer) As Integer"),
    Export<FATTRSET>("FATTRSET",
                     "Declare Function FATTRSET" LIB "(ByVal FileName As String, ByVal Attributes As Long) As Integer"),
    Export<FDATEGET>("FDATEGET",
                     "Declare Function FDATEGET" LIB
                     "(ByVal FileName As String, Month As Integer, Day As Integer, Year As Integer) As Integer"),
    Export<FDATESET>(
        "FDATESET",
        "Declare Function FDATESET" LIB
        "(ByVal FileName As String, ByVal Month As Integer, ByVal Day As Integer, ByVal Year As Integer) As Integer"),
    Export<FTIMEGET>("FTIMEGET",
                     "Declare Function FTIMEGET" LIB
                     "(ByVal FileName As String, Hour As Integer, Minute As Integer, Second As Integer) As Integer"),
    Export<FTIMESET>(
        "FTIMESET",
        "Declare Function FTIMESET" LIB
        "(ByVal FileName As String, ByVal Hour As Integer, ByVal Minute As Integer, ByVal Second As Integer) As Integer"),
    Export<FSIZEN>("FSIZEN", "Declare Function FSIZEN" LIB "(ByVal FileName As String) As Long"),
    Export<FEXISTS>("FEXISTS", "Declare Function FEXISTS" LIB "(ByVal FileName As String) As Integer"),
    Export<FILEDNE>("FILEDNE", "Declare Function FILEDNE" LIB "(ByVal FileName As String) As Integer"),
    Export<FDELETE>("FDELETE", "Declare Function FDELETE" LIB "(ByVal FileName As String) As Integer"),
    Export<FRENAME>("FRENAME",
                    "Declare Function FRENAME" LIB "(ByVal OldName As String, ByVal NewName As String) As Integer"),

    // Handle-based file input and output
    Export<FOPEN>("FOPEN", "Declare Function FOPEN" LIB "(ByVal FileName As String, Handle As Integer) As Integer"),
    Export<FOPENW>("FOPENW", "Declare Function FOPENW" LIB "(ByVal FileName As String, Handle As Integer) As Integer"),
    Export<FCREAT>("FCREAT", "Declare Function FCREAT" LIB "(ByVal FileName As String, Handle As Integer) As Integer"),
    Export<FUNIQUE>("FUNIQUE", "Declare Function FUNIQUE" LIB
                               "(ByVal Path As String, ByVal Attributes As Integer, Handle As Integer) As Integer"),
    Export<FCLOSE>("FCLOSE", "Declare Function FCLOSE" LIB "(Handle As Integer) As Integer"),
    Export<FFLUSH>("FFLUSH", "Declare Function FFLUSH" LIB "(ByVal Handle As Integer) As Integer"),
    Export<FSETPTR>("FSETPTR",
                    "Declare Function FSETPTR" LIB
                    "(ByVal Handle As Integer, ByVal RecordNumber As Long, ByVal RecordLength As Integer) As Long"),
    Export<FEOF>("FEOF", "Declare Function FEOF" LIB "(ByVal Handle As Integer) As Integer"),
    Export<FSIZEH>("FSIZEH", "Declare Function FSIZEH" LIB "(ByVal Handle As Integer) As Long"),
    Export<FRECGET>("FRECGET", "Declare Function FRECGET" LIB
                               "(ByVal Handle As Integer, ByVal RecordLength As Integer, Record As Any) As Integer"),
    Export<FRECPUT>("FRECPUT", "Declare Function FRECPUT" LIB
                               "(ByVal Handle As Integer, ByVal RecordLength As Integer, Record As Any) As Integer"),
    Export<FRECGETA>(
        "FRECGETA",
        "Declare Function FRECGETA" LIB
        "(ByVal Handle As Integer, ByVal Records As Integer, ByVal RecordLength As Integer, First As Any) As Integer"),
    Export<FRECPUTA>(
        "FRECPUTA",
        "Declare Function FRECPUTA" LIB
        "(ByVal Handle As Integer, ByVal Records As Integer, ByVal RecordLength As Integer, First As Any) As Integer"),
    Export<FREADARRAY>("FREADARRAY", "Declare Function FREADARRAY" LIB
                                     "(Buffer As Any, ByVal Handle As Integer, Count As Integer) As Integer"),
    Export<FWRITEARRAY>("FWRITEARRAY", "Declare Function FWRITEARRAY" LIB
                                       "(Buffer As Any, ByVal Handle As Integer, Count As Integer) As Integer"),
    Export<FREADBYTE>("FREADBYTE",
                      "Declare Function FREADBYTE" LIB "(ByVal Handle As Integer, Variable As Any) As Integer"),
    Export<FWRITEBYTE>("FWRITEBYTE",
                       "Declare Function FWRITEBYTE" LIB "(ByVal Handle As Integer, Variable As Any) As Integer"),
    Export<FREADSTR>("FREADSTR", "Declare Function FREADSTR" LIB
                                 "(Text As String, ByVal Handle As Integer, Count As Integer) As Integer"),
    Export<FWRITESTR>("FWRITESTR", "Declare Function FWRITESTR" LIB
                                   "(Text As String, ByVal Handle As Integer, Count As Integer) As Integer"),

    // Whole-file operations
    Export<FCOPY>("FCOPY",
                  "Declare Function FCOPY" LIB "(ByVal Source As String, ByVal Destination As String) As Integer"),
    Export<FMOVE>("FMOVE",
                  "Declare Function FMOVE" LIB "(ByVal Source As String, ByVal Destination As String) As Integer"),
    Export<FREP>("FREP",
                 "Declare Function FREP" LIB "(ByVal Source As String, ByVal Destination As String) As Integer"),
    Export<FILELOAD>("FILELOAD", "Declare Function FILELOAD" LIB
                                 "(ByVal FileName As String, Size As Long, Text As String) As Integer"),
    Export<LCOUNT>("LCOUNT", "Declare Function LCOUNT" LIB "(ByVal FileName As String) As Integer"),
    Export<FCOUNT>("FCOUNT", "Declare Function FCOUNT" LIB "(ByVal Pattern As String) As Integer"),
    Export<SUBDIRCOUNT>("SUBDIRCOUNT", "Declare Function SUBDIRCOUNT" LIB "(ByVal Pattern As String) As Integer"),
    Export<SUBDIREXIST>("SUBDIREXIST", "Declare Function SUBDIREXIST" LIB "(ByVal Pattern As String) As Integer"),

    // Variable utilities
    Export<SWAPI>("SWAPI", "Declare Sub SWAPI" LIB "(First As Integer, Second As Integer)"),
    Export<SWAPL>("SWAPL", "Declare Sub SWAPL" LIB "(First As Long, Second As Long)"),
    Export<SWAPS>("SWAPS", "Declare Sub SWAPS" LIB "(First As Single, Second As Single)"),
    Export<SWAPD>("SWAPD", "Declare Sub SWAPD" LIB "(First As Double, Second As Double)"),
    Export<SWAPC>("SWAPC", "Declare Sub SWAPC" LIB "(First As Currency, Second As Currency)"),
    Export<VARSEG>("VARSEG", "Declare Function VARSEG" LIB "(Variable As Any) As Integer"),
    Export<VARPTR>("VARPTR", "Declare Function VARPTR" LIB "(Variable As Any) As Integer"),
    Export<ASCII>("ASCII", "Declare Function ASCII" LIB "(ByVal Text As String) As Integer"),

    // Keyboard lock states
    Export<KEYLOCKC>("KEYLOCKC", "Declare Function KEYLOCKC" LIB "() As Integer"),
    Export<KEYLOCKN>("KEYLOCKN", "Declare Function KEYLOCKN" LIB "() As Integer"),
    Export<KEYLOCKS>("KEYLOCKS", "Declare Function KEYLOCKS" LIB "() As Integer"),
    Export<KEYLOCKI>("KEYLOCKI", "Declare Function KEYLOCKI" LIB "() As Integer"),
    Export<KBCAPSON>("KBCAPSON", "Declare Sub KBCAPSON" LIB "()"),
    Export<KBCAPSOFF>("KBCAPSOFF", "Declare Sub KBCAPSOFF" LIB "()"),
    Export<KBNUMSON>("KBNUMSON", "Declare Sub KBNUMSON" LIB "()"),
    Export<KBNUMSOFF>("KBNUMSOFF", "Declare Sub KBNUMSOFF" LIB "()"),
    Export<KBSCRLON>("KBSCRLON", "Declare Sub KBSCRLON" LIB "()"),
    Export<KBSCRLOFF>("KBSCRLOFF", "Declare Sub KBSCRLOFF" LIB "()"),
    Export<KBINSON>("KBINSON", "Declare Sub KBINSON" LIB "()"),
    Export<KBINSOFF>("KBINSOFF", "Declare Sub KBINSOFF" LIB "()"),

    // List, combo and text box messages, and a form's flashing caption
    Export<GETCTRLHND>("GETCTRLHND", "Declare Function GETCTRLHND" LIB "(Target As Control) As Integer"),
    Export<LBGETFIRST>("LBGETFIRST", "Declare Function LBGETFIRST" LIB "(Box As Control) As Integer"),
    Export<LBSETFIRST>("LBSETFIRST",
                       "Declare Function LBSETFIRST" LIB "(Box As Control, ByVal Position As Integer) As Integer"),
    Export<LBFINDPREFIX>("LBFINDPREFIX",
                         "Declare Function LBFINDPREFIX" LIB "(Box As Control, ByVal Text As String) As Integer"),
    Export<TBLINECOUNT>("TBLINECOUNT", "Declare Function TBLINECOUNT" LIB "(Box As Control) As Integer"),
    Export<CBSHOWLIST>("CBSHOWLIST", "Declare Function CBSHOWLIST" LIB "(Box As Control) As Integer"),
    Export<CBCLEARLIST>("CBCLEARLIST", "Declare Function CBCLEARLIST" LIB "(Box As Control) As Integer"),
    Export<LBCLEARLIST>("LBCLEARLIST", "Declare Function LBCLEARLIST" LIB "(Box As Control) As Integer"),
    Export<TBPASSWORD>("TBPASSWORD",
                       "Declare Function TBPASSWORD" LIB "(Box As Control, ByVal Character As Integer) As Integer"),
    Export<TBSIZELIMIT>("TBSIZELIMIT",
                        "Declare Function TBSIZELIMIT" LIB "(Box As Control, ByVal Limit As Integer) As Integer"),
    Export<FRMFLASH>("FRMFLASH", "Declare Function FRMFLASH" LIB "(ByVal Window As Integer) As Integer"),

    // List and combo contents to and from String arrays
    Export<LISTTOARRAY>("LISTTOARRAY", "Declare Function LISTTOARRAY" LIB
                                       "(Box As Control, First As String, ByVal Count As Integer) As Integer"),
    Export<COMBOTOARRAY>("COMBOTOARRAY", "Declare Function COMBOTOARRAY" LIB
                                         "(Box As Control, First As String, ByVal Count As Integer) As Integer"),
    Export<ARRAYTOLIST>("ARRAYTOLIST", "Declare Function ARRAYTOLIST" LIB
                                       "(Box As Control, First As String, ByVal Count As Integer) As Integer"),
    Export<ARRAYTOCOMBO>("ARRAYTOCOMBO", "Declare Function ARRAYTOCOMBO" LIB
                                         "(Box As Control, First As String, ByVal Count As Integer) As Integer"),

    // Three-dimensional borders
    Export<EMBOSSFRM>(
        "EMBOSSFRM",
        "Declare Sub EMBOSSFRM" LIB
        "(Target As Form, ByVal Top As Integer, ByVal Left As Integer, ByVal Bottom As Integer, ByVal Right As Integer, ByVal Rings As Integer)"),
    Export<EMPRESSFRM>(
        "EMPRESSFRM",
        "Declare Sub EMPRESSFRM" LIB
        "(Target As Form, ByVal Top As Integer, ByVal Left As Integer, ByVal Bottom As Integer, ByVal Right As Integer, ByVal Rings As Integer)"),
    Export<CONVEXCTL>("CONVEXCTL", "Declare Sub CONVEXCTL" LIB "(Target As Control, ByVal Rings As Integer)"),
    Export<CONCAVECTL>("CONCAVECTL", "Declare Sub CONCAVECTL" LIB "(Target As Control, ByVal Rings As Integer)"),
    Export<CONVEXFRM>("CONVEXFRM", "Declare Sub CONVEXFRM" LIB "(Target As Form, ByVal Rings As Integer)"),
    Export<CONCAVEFRM>("CONCAVEFRM", "Declare Sub CONCAVEFRM" LIB "(Target As Form, ByVal Rings As Integer)"),

    // Loading a text file into a text box
    Export<TEXTBOXFLOAD>("TEXTBOXFLOAD",
                         "Declare Function TEXTBOXFLOAD" LIB "(Box As Control, ByVal FileName As String) As Integer"),
};

#undef LIB

constexpr const char* kRecordTypes[] = {
    "Type FileSpecRecord\n"
    "    Drive As String * 2\n"
    "    Directory As String * 64\n"
    "    FileName As String * 8\n"
    "    Extension As String * 3\n"
    "End Type",
    "Type DosRegisters\n"
    "    AX As Integer\n"
    "    BX As Integer\n"
    "    CX As Integer\n"
    "    DX As Integer\n"
    "    SI As Integer\n"
    "    DI As Integer\n"
    "    ES As Integer\n"
    "    DS As Integer\n"
    "    Flags As Integer\n"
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
    module.dataFixups = ControlProcedureFixups();
    module.exports.reserve(std::size(kExports));
    for (const ExportEntry& entry : kExports)
        module.exports.push_back({entry.name, entry.routine, entry.argumentBytes});
    return module;
}

}  // namespace vudazo
