// SHELL's registration database: a tree of keys under HKEY_CLASSES_ROOT, each with a text value,
// kept in REG.DAT in the Windows directory as the text REGEDIT reads and writes ("REGEDIT", then
// a line "HKEY_CLASSES_ROOT\.txt = txtfile" for each value). Every change is written whole to the
// file at once; a REG.DAT in another form is read as empty and never written over.
#pragma once
#include "win16/types.h"

namespace win16 {

using HKEY = DWORD;
constexpr HKEY HKEY_CLASSES_ROOT = 1;

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_BADDB = 1;
constexpr LONG ERROR_BADKEY = 2;
constexpr LONG ERROR_CANTWRITE = 5;
constexpr LONG ERROR_INVALID_PARAMETER = 7;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD REG_SZ = 1;

// Keys are named by paths of names split at '\', in any case, below an open key.
LONG RegOpenKey(HKEY key, SEGPTR subKey, SEGPTR result);
LONG RegCreateKey(HKEY key, SEGPTR subKey, SEGPTR result);
LONG RegCloseKey(HKEY key);
// Deletes the key and every key below it.
LONG RegDeleteKey(HKEY key, SEGPTR subKey);
// `type` must be REG_SZ; the value is the zero-terminated text (`length` is not looked at).
LONG RegSetValue(HKEY key, SEGPTR subKey, DWORD type, SEGPTR value, DWORD length);
// Copies the value, cut to the room *length gives, and sets *length to the bytes copied with the
// zero.
LONG RegQueryValue(HKEY key, SEGPTR subKey, SEGPTR value, SEGPTR length);
LONG RegEnumKey(HKEY key, DWORD index, SEGPTR name, DWORD length);

}  // namespace win16
