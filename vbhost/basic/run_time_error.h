// Visual Basic's trappable run-time errors, by number, and the ways a program ends that no On
// Error can catch.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace vbhost::basic {

namespace ErrorNumber {
constexpr int16_t kReturnWithoutGoSub = 3;
constexpr int16_t kIllegalFunctionCall = 5;
constexpr int16_t kOverflow = 6;
constexpr int16_t kOutOfMemory = 7;
constexpr int16_t kSubscriptOutOfRange = 9;
constexpr int16_t kDuplicateDefinition = 10;
constexpr int16_t kDivisionByZero = 11;
constexpr int16_t kTypeMismatch = 13;
constexpr int16_t kOutOfStringSpace = 14;
constexpr int16_t kResumeWithoutError = 20;
constexpr int16_t kOutOfStackSpace = 28;
constexpr int16_t kErrorInLoadingDll = 48;
constexpr int16_t kBadDllCallingConvention = 49;
constexpr int16_t kBadFileNameOrNumber = 52;
constexpr int16_t kFileNotFound = 53;
constexpr int16_t kBadFileMode = 54;
constexpr int16_t kFileAlreadyOpen = 55;
constexpr int16_t kDeviceIoError = 57;
constexpr int16_t kFileAlreadyExists = 58;
constexpr int16_t kBadRecordLength = 59;
constexpr int16_t kDiskFull = 61;
constexpr int16_t kInputPastEndOfFile = 62;
constexpr int16_t kBadRecordNumber = 63;
constexpr int16_t kBadFileName = 64;
constexpr int16_t kTooManyFiles = 67;
constexpr int16_t kDeviceUnavailable = 68;
constexpr int16_t kPermissionDenied = 70;
constexpr int16_t kDiskNotReady = 71;
constexpr int16_t kRenameAcrossDrives = 74;
constexpr int16_t kPathFileAccessError = 75;
constexpr int16_t kPathNotFound = 76;
constexpr int16_t kObjectVariableNotSet = 91;
constexpr int16_t kInvalidPatternString = 93;
constexpr int16_t kInvalidUseOfNull = 94;
constexpr int16_t kControlArrayElementMissing = 340;
constexpr int16_t kObjectAlreadyLoaded = 360;
constexpr int16_t kCannotLoadOrUnload = 361;
constexpr int16_t kDesignTimeControl = 362;
constexpr int16_t kObjectWasUnloaded = 364;
constexpr int16_t kInvalidPropertyArrayIndex = 381;
constexpr int16_t kCannotBeSetAtRunTime = 382;
constexpr int16_t kPropertyIsReadOnly = 383;
constexpr int16_t kPropertyArrayNeedsIndex = 385;
constexpr int16_t kMethodNotApplicable = 421;
constexpr int16_t kPropertyNotFound = 422;
constexpr int16_t kObjectRequired = 424;
constexpr int16_t kInvalidObjectUse = 425;
constexpr int16_t kWrongNumberOfArguments = 450;
constexpr int16_t kDllFunctionNotFound = 453;
constexpr int16_t kPrinterError = 482;
}  // namespace ErrorNumber

// Visual Basic's text for an error number; "User-defined error" for numbers it does not use.
std::string ErrorText(int32_t number);

// Where in the program something went wrong: set once, by the procedure where it happened.
class ProgramLocation {
public:
    bool located() const { return line_ != 0; }
    void Locate(const std::string& file, int line) {
        file_ = file;
        line_ = line;
    }
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_ = 0;
};

// A trappable error: On Error catches it, Err and Error$ tell it.
class RuntimeError : public std::runtime_error, public ProgramLocation {
public:
    explicit RuntimeError(int16_t number) : std::runtime_error(ErrorText(number)), number_(number) {}
    // The message of an untrapped error says more than Error$ does: what was not found.
    RuntimeError(int16_t number, const std::string& detail)
        : std::runtime_error(ErrorText(number) + ": " + detail), number_(number) {}
    int16_t number() const { return number_; }

private:
    int16_t number_;
};

[[noreturn]] void Raise(int16_t number);

// The End statement: the program ends at once, with no error.
struct EndOfProgram {};

// The program was told from outside to stop (a time limit ran out, its window was closed).
struct StopOfProgram {};

// Something no program can trap: a fault inside a library call, a Stop statement. The message
// names it.
class ProgramFault : public std::runtime_error, public ProgramLocation {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vbhost::basic
