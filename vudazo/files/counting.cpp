#include <algorithm>
#include <cstddef>
#include <span>

#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "vudazo/strings/string_support.h"
#include "win16/kernel/open_file.h"

namespace vudazo {

namespace {

constexpr BYTE kCarriageReturn = 13;
// With mask 0 DOS finds plain files only, read-only and archive ones included.
constexpr WORD kPlainFiles = 0x00;
constexpr WORD kFilesAndDirectories = kDirectoryAttribute;

// A block of fixed length, whose loop the compiler turns into vector instructions; its count
// fits a byte.
constexpr size_t kCountBlock = 128;

BYTE CarriageReturnsInBlock(const BYTE* block) {
    BYTE count = 0;
    for (size_t i = 0; i < kCountBlock; ++i) count = static_cast<BYTE>(count + (block[i] == kCarriageReturn));
    return count;
}

// Built for AVX2 as well, chosen when the processor has it: twice the bytes a compare.
__attribute__((target_clones("avx2", "default"))) size_t CarriageReturns(std::span<const BYTE> bytes) {
    size_t count = 0;
    size_t i = 0;
    for (; i + kCountBlock <= bytes.size(); i += kCountBlock) count += CarriageReturnsInBlock(&bytes[i]);
    auto rest = bytes.subspan(i);
    return count + static_cast<size_t>(std::count(rest.begin(), rest.end(), kCarriageReturn));
}

// Only a read of 0 bytes ends the count; a failed read makes it 0.
WORD CountCarriageReturns(WORD handle) {
    WorkingBlock buffer(kTransferChunk);
    if (!buffer.allocated()) return 0;
    WORD count = 0;
    for (;;) {
        WORD read = 0;
        if (DosRead(handle, buffer.address(), kTransferChunk, read) != 0) return 0;
        if (read == 0) return count;
        count = static_cast<WORD>(count + CarriageReturns(buffer.bytes().first(read)));
    }
}

// A directory that carries any further attribute bit is not counted as one.
bool IsPlainDirectory(BYTE attribute) { return attribute == kDirectoryAttribute; }

template <typename Counted>
WORD CountMatches(SEGPTR pattern, WORD attributeMask, Counted counted) {
    DirectorySearch search;
    WORD count = 0;
    for (bool found = search.First(pattern, attributeMask); found; found = search.Next())
        if (counted(search.attribute())) count = static_cast<WORD>(count + 1);
    return count;
}

}  // namespace

INT16 LCOUNT(SEGPTR name) {
    WORD handle = 0;
    if (OpenByName(name, win16::OF_READ | win16::OF_SHARE_DENY_WRITE, handle) != 0) return 0;
    WORD count = CountCarriageReturns(handle);
    DosClose(handle);
    return static_cast<INT16>(count);
}

INT16 FCOUNT(SEGPTR pattern) {
    return static_cast<INT16>(CountMatches(pattern, kPlainFiles, [](BYTE) { return true; }));
}

INT16 SUBDIRCOUNT(SEGPTR pattern) {
    return static_cast<INT16>(CountMatches(pattern, kFilesAndDirectories, IsPlainDirectory));
}

INT16 SUBDIREXIST(SEGPTR pattern) {
    DirectorySearch search;
    return search.First(pattern, kFilesAndDirectories) && IsPlainDirectory(search.attribute()) ? 1 : 0;
}

}  // namespace vudazo
