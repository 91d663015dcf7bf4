#include "vbhost/basic/run_time_error.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vbhost::basic {

namespace {

constexpr std::pair<int16_t, const char*> kTexts[] = {
    {3, "Return without GoSub"},
    {5, "Illegal function call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "Duplicate definition"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {16, "String formula too complex"},
    {17, "Can't continue"},
    {19, "No Resume"},
    {20, "Resume without error"},
    {28, "Out of stack space"},
    {35, "Sub or Function not defined"},
    {48, "Error in loading DLL"},
    {49, "Bad DLL calling convention"},
    {51, "Internal error"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {64, "Bad file name"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {74, "Can't rename with different drive"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable not Set"},
    {93, "Invalid pattern string"},
    {94, "Invalid use of Null"},
    {340, "Control array element doesn't exist"},
    {343, "Object not an array"},
    {344, "Must specify index for object array"},
    {360, "Object already loaded"},
    {361, "Can't load or unload this object"},
    {362, "Can't unload controls created at design time"},
    {364, "Object was unloaded"},
    {380, "Invalid property value"},
    {381, "Invalid property array index"},
    {382, "Property cannot be set at run time"},
    {383, "Property is read-only"},
    {385, "Must specify index when using property array"},
    {386, "Property not available at run time"},
    {387, "Property can't be set on this control"},
    {393, "Property cannot be read at run time"},
    {394, "Property is write-only"},
    {400, "Form already displayed; can't show form modally"},
    {420, "Invalid object reference"},
    {421, "Method not applicable for this object"},
    {422, "Property not found"},
    {423, "Property or control not found"},
    {424, "Object required"},
    {425, "Invalid object use"},
    {450, "Wrong number of arguments"},
    {453, "Specified DLL function not found"},
    {460, "Invalid Clipboard format"},
    {481, "Invalid picture"},
    {482, "Printer error"},
    // The common dialog's, when CancelError is True.
    {32755, "Cancel was selected."},
    // The picture clip's.
    {32000, "Picture format not supported"},
    {32006, "Bad GraphicCell Index"},
    {32007, "No GraphicCell picture size specified"},
};

}  // namespace

std::string ErrorText(int32_t number) {
    if (number == 0) return "";
    auto found = std::ranges::find(kTexts, number, &std::pair<int16_t, const char*>::first);
    return found == std::end(kTexts) ? "User-defined error" : found->second;
}

void Raise(int16_t number) { throw RuntimeError(number); }

}  // namespace vbhost::basic
