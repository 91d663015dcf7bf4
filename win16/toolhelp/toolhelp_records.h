// The records that TOOLHELP fills in, as a program lays them out; each begins with dwSize, which
// the caller sets to the record's size and which a call checks before anything else.
#pragma once
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

#include "win16/memory/far_memory.h"
#include "win16/types.h"

namespace win16 {

constexpr size_t MAX_MODULE_NAME = 9;
constexpr size_t MAX_PATH = 255;

#pragma pack(push, 1)
struct GLOBALENTRY {
    DWORD dwSize;
    DWORD dwAddress;
    DWORD dwBlockSize;
    HGLOBAL hBlock;
    WORD wcLock;
    WORD wcPageLock;
    WORD wFlags;
    BOOL wHeapPresent;
    HANDLE hOwner;
    WORD wType;
    WORD wData;
    DWORD dwNext;
    DWORD dwNextAlt;
};

struct MODULEENTRY {
    DWORD dwSize;
    char szModule[MAX_MODULE_NAME + 1];
    HMODULE hModule;
    WORD wcUsage;
    char szExePath[MAX_PATH + 1];
    WORD wNext;
};

struct TASKENTRY {
    DWORD dwSize;
    HANDLE hTask;
    HANDLE hTaskParent;
    HINSTANCE hInst;
    HMODULE hModule;
    WORD wSS;
    WORD wSP;
    WORD wStackTop;
    WORD wStackMinimum;
    WORD wStackBottom;
    WORD wcEvents;
    HGLOBAL hQueue;
    char szModule[MAX_MODULE_NAME + 1];
    WORD wPSPOffset;
    HANDLE hNext;
};

struct SYSHEAPINFO {
    DWORD dwSize;
    WORD wUserFreePercent;
    WORD wGDIFreePercent;
    HGLOBAL hUserSegment;
    HGLOBAL hGDISegment;
};

struct MEMMANINFO {
    DWORD dwSize;
    DWORD dwLargestFreeBlock;
    DWORD dwMaxPagesAvailable;
    DWORD dwMaxPagesLockable;
    DWORD dwTotalLinearSpace;
    DWORD dwTotalUnlockedPages;
    DWORD dwFreePages;
    DWORD dwTotalPages;
    DWORD dwFreeLinearSpace;
    DWORD dwSwapFilePages;
    WORD wPageSize;
};

struct TIMERINFO {
    DWORD dwSize;
    DWORD dwmsSinceStart;
    DWORD dwmsThisVM;
};
#pragma pack(pop)

static_assert(sizeof(GLOBALENTRY) == 36 && offsetof(GLOBALENTRY, hOwner) == 22 && offsetof(GLOBALENTRY, dwNext) == 28);
static_assert(sizeof(MODULEENTRY) == 276 && offsetof(MODULEENTRY, szExePath) == 18);
static_assert(sizeof(TASKENTRY) == 40 && offsetof(TASKENTRY, szModule) == 26);
static_assert(sizeof(SYSHEAPINFO) == 12 && sizeof(MEMMANINFO) == 42 && sizeof(TIMERINFO) == 12);

// The record at `pointer` when its dwSize is the record's size; nothing otherwise.
template <typename Record>
std::optional<Record> SizedRecord(SEGPTR pointer) {
    if (FarReadDword(pointer) != sizeof(Record)) return std::nullopt;
    return FarReadRecord<Record>(pointer);
}

// Copies a name into a record's field, cut to leave its zero.
template <size_t Size>
void CopyName(char (&field)[Size], std::string_view name) {
    size_t length = std::min(name.size(), Size - 1);
    std::copy_n(name.begin(), length, field);
    std::fill(field + length, field + Size, '\0');
}

}  // namespace win16
