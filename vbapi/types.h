// The values that cross the interface between a control library (or the library) and its host.
#pragma once
#include "win16/types.h"

namespace vbapi {

using win16::BYTE;
using win16::DWORD;
using win16::HINSTANCE;
using win16::INT16;
using win16::LONG;
using win16::SEGPTR;
using win16::WORD;

// The host's 32-bit designations, distinct types so that one cannot be passed for another.
// One of its strings: a far pointer to the string's slot.
enum class HostString : DWORD {};
// One control or form.
enum class ControlHandle : DWORD {};
// A text property's characters.
enum class PropertyText : DWORD {};

// Where the string's slot lies, for the few places that read the host's string layout.
constexpr SEGPTR SlotAddress(HostString string) { return static_cast<SEGPTR>(string); }
constexpr HostString StringAtSlot(SEGPTR slot) { return static_cast<HostString>(slot); }

constexpr INT16 kTrue = -1;
constexpr INT16 kFalse = 0;

}  // namespace vbapi
