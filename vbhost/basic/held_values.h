// Values that lie in program memory but hold strings of the string space: a Variant (16 bytes,
// its VarType word first and its value at offset 8, a String as its HostString) and a record's
// String fields (each the 4-byte HostString of its own string, 0 until it is first used).
// Zeroed memory is an Empty Variant and empty Strings; what they hold goes back to the string
// space when their variable goes, and a record that holds any is copied field by field.
#pragma once
#include <string>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/types.h"
#include "win16/types.h"

namespace vbhost::basic {

class Runtime;

Scalar LoadVariant(Runtime& runtime, win16::SEGPTR address);
// Error 14 when the string space has no room for a text.
void StoreVariant(Runtime& runtime, win16::SEGPTR address, const Scalar& value);

// The slot of a record's String field at `field`, its string made when it has none yet.
win16::SEGPTR FieldString(Runtime& runtime, win16::SEGPTR field);

// Whether a variable of this type holds strings in its own bytes (a Variant, a record with
// String or Variant fields).
bool HoldsStrings(const TypeRef& type);
// Gives back what one variable of the type holds, leaving it Empty and "".
void ReleaseHeld(Runtime& runtime, const TypeRef& type, win16::SEGPTR address);
// One record or Variant into another of the same type, each string copied.
void CopyHeld(Runtime& runtime, const TypeRef& type, win16::SEGPTR to, win16::SEGPTR from);

// A variable that holds strings as Put writes it to a file: a String field as its length word and
// characters (in a Binary file the characters alone), a Variant as its VarType word and value
// (a String in it with its length word), every other field as its bytes.
std::string FileBytes(Runtime& runtime, const TypeRef& type, win16::SEGPTR address, bool random);
// And as Get reads it back, from the front of `bytes` (which loses what was read); what the bytes
// do not reach is left empty.
void ReadFileBytes(Runtime& runtime, const TypeRef& type, win16::SEGPTR address, std::string_view& bytes, bool random);

}  // namespace vbhost::basic
