#include "vbhost/basic/dos_calls.h"

#include <algorithm>
#include <stdexcept>

#include "vbhost/basic/run_time_error.h"
#include "win16/dos/dos.h"
#include "win16/dos/dos_errors.h"

namespace vbhost::basic {

using win16::WORD;

namespace {
constexpr size_t kLongestDosName = 127;
constexpr WORD kWriteProtected = 19;
constexpr WORD kDriveNotReady = 21;
constexpr WORD kLockViolation = 33;
constexpr WORD kCannotMake = 82;
}  // namespace

int16_t ErrorOfDos(WORD dosError) {
    namespace E = win16::DosError;
    switch (dosError) {
    case E::kFileNotFound:
    case E::kNoMoreFiles: return ErrorNumber::kFileNotFound;
    case E::kPathNotFound: return ErrorNumber::kPathNotFound;
    case E::kTooManyOpenFiles: return ErrorNumber::kTooManyFiles;
    case E::kAccessDenied:
    case E::kRemoveCurrentDirectory:
    case kCannotMake: return ErrorNumber::kPathFileAccessError;
    case E::kInvalidHandle: return ErrorNumber::kBadFileNameOrNumber;
    case E::kInvalidDrive:
    case E::kGeneralFailure: return ErrorNumber::kDeviceUnavailable;
    case E::kDiskFull: return ErrorNumber::kDiskFull;
    case E::kNotSameDevice: return ErrorNumber::kRenameAcrossDrives;
    case kWriteProtected:
    case E::kSharingViolation:
    case kLockViolation: return ErrorNumber::kPermissionDenied;
    case kDriveNotReady: return ErrorNumber::kDiskNotReady;
    case E::kFileExists: return ErrorNumber::kFileAlreadyExists;
    default: return ErrorNumber::kDeviceIoError;
    }
}

DosCalls::DosCalls(win16::SelectorTable& selectors)
    : selectors_(selectors), selector_(selectors.Allocate(kBufferSize, "program file buffer")) {
    if (selector_ == 0) throw std::runtime_error("no selector for the program's file buffer");
}

DosCalls::~DosCalls() { selectors_.Free(selector_); }

bool DosCalls::TryRun(win16::CpuRegisters& registers) {
    win16::DOS3Call(registers);
    return !registers.carry();
}

WORD DosCalls::Run(win16::CpuRegisters& registers) {
    if (!TryRun(registers)) Raise(ErrorOfDos(registers.ax));
    return registers.ax;
}

win16::CpuRegisters DosCalls::WithName(WORD ax, std::string_view name, WORD offset) {
    if (name.size() > kLongestDosName || name.find('\0') != std::string_view::npos || name.empty())
        Raise(ErrorNumber::kBadFileName);
    PutBytes(offset, name);
    PutBytes(static_cast<WORD>(offset + name.size()), std::string_view("\0", 1));
    win16::CpuRegisters registers;
    registers.ax = ax;
    registers.ds = selector_;
    registers.dx = offset;
    return registers;
}

win16::SEGPTR DosCalls::Buffer(WORD offset) const { return win16::MAKESEGPTR(selector_, offset); }

std::string_view DosCalls::BufferBytes(WORD offset, WORD length) {
    auto bytes = selectors_.Bytes(Buffer(offset), length);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

void DosCalls::PutBytes(WORD offset, std::string_view bytes) {
    auto into = selectors_.Bytes(Buffer(offset), static_cast<win16::DWORD>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), into.begin());
}

std::string DosCalls::TextAt(WORD offset) {
    auto bytes = selectors_.BytesToLimit(Buffer(offset));
    auto end = std::find(bytes.begin(), bytes.end(), win16::BYTE{0});
    return std::string(bytes.begin(), end);
}

}  // namespace vbhost::basic
