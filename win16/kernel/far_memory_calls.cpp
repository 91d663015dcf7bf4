#include "win16/kernel/far_memory_calls.h"

#include <algorithm>
#include <cstring>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

// Segments here are all read-write data, so reading and writing are bad alike: outside a
// segment's limit, or in no segment at all.
BOOL IsBad(SEGPTR pointer, DWORD count) {
    SelectorTable& selectors = Machine::Current().selectors();
    WORD selector = SELECTOROF(pointer);
    if (!selectors.IsValid(selector)) return 1;
    return DWORD{OFFSETOF(pointer)} + count > selectors.Size(selector) ? 1 : 0;
}

}  // namespace

BOOL IsBadReadPtr(SEGPTR pointer, UINT count) { return IsBad(pointer, count); }
BOOL IsBadWritePtr(SEGPTR pointer, UINT count) { return IsBad(pointer, count); }
BOOL IsBadHugeReadPtr(SEGPTR pointer, DWORD count) { return IsBad(pointer, count); }
BOOL IsBadHugeWritePtr(SEGPTR pointer, DWORD count) { return IsBad(pointer, count); }

BOOL IsBadStringPtr(SEGPTR pointer, UINT most) {
    if (IsBad(pointer, 1)) return 1;
    auto rest = FarBytesToLimit(pointer);
    auto searched = rest.first(std::min<size_t>(rest.size(), most));
    return std::find(searched.begin(), searched.end(), BYTE{0}) == searched.end() && searched.size() < most ? 1 : 0;
}

void hmemcpy(SEGPTR destination, SEGPTR source, LONG count) {
    if (count <= 0) return;
    auto from = FarBytes(source, static_cast<DWORD>(count));
    auto to = FarBytes(destination, static_cast<DWORD>(count));
    std::memmove(to.data(), from.data(), from.size());
}

}  // namespace win16
