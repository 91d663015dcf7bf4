// The values that cross the library's exported interface.
#pragma once
#include "win16/types.h"

namespace vudazo {

using win16::BYTE;
using win16::DWORD;
using win16::HINSTANCE;
using win16::INT16;
using win16::LONG;
using win16::SEGPTR;
using win16::WORD;

// The host's designation of one of its strings: a far pointer to the string's slot.
using HostString = DWORD;
// The host's designation of one control or form.
using ControlHandle = DWORD;
// The host's designation of a text property's characters.
using PropertyText = DWORD;

constexpr INT16 kTrue = -1;
constexpr INT16 kFalse = 0;

}  // namespace vudazo
