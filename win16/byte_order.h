// Words and double words as files and memory of the PC hold them: little-endian, read from bytes
// with 0 past their end.
#pragma once
#include <span>

#include "win16/types.h"

namespace win16 {

inline WORD WordAt(std::span<const BYTE> bytes, size_t at) {
    return at + 1 < bytes.size() ? static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8)) : WORD{0};
}

inline DWORD DwordAt(std::span<const BYTE> bytes, size_t at) {
    return static_cast<DWORD>(WordAt(bytes, at)) | (static_cast<DWORD>(WordAt(bytes, at + 2)) << 16);
}

}  // namespace win16
