// Faults of the emulated processor and call path. They unwind to the host's call boundary,
// which reports them as the error of that one call.
#pragma once
#include <stdexcept>
#include <string>

#include "win16/types.h"

namespace win16 {

class GeneralProtectionFault : public std::runtime_error {
public:
    GeneralProtectionFault(SEGPTR address, DWORD length, const std::string& why);
    SEGPTR address() const { return address_; }

private:
    SEGPTR address_;
};

// The caller pushed a different number of argument bytes than the callee removes.
class CallingConventionFault : public std::runtime_error {
public:
    CallingConventionFault(WORD pushedBytes, WORD removedBytes);
};

}  // namespace win16
