// MS-DOS error codes, as interrupt 21h reports them in AX with carry set.
#pragma once
#include "win16/types.h"

namespace win16::DosError {
constexpr WORD kNone = 0;
constexpr WORD kInvalidFunction = 1;
constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kTooManyOpenFiles = 4;
constexpr WORD kAccessDenied = 5;
constexpr WORD kInvalidHandle = 6;
constexpr WORD kInvalidAccessCode = 12;
constexpr WORD kInvalidDrive = 15;
constexpr WORD kRemoveCurrentDirectory = 16;
constexpr WORD kNotSameDevice = 17;
constexpr WORD kNoMoreFiles = 18;
constexpr WORD kWriteFault = 29;
constexpr WORD kReadFault = 30;
constexpr WORD kGeneralFailure = 31;
constexpr WORD kSharingViolation = 32;
constexpr WORD kDiskFull = 39;  // DOS 4's insufficient disk space
constexpr WORD kFileExists = 80;
}  // namespace win16::DosError
