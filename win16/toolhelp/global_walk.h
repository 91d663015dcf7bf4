// TOOLHELP's walk through the global heap: every segment of the machine with memory of its own,
// its owner and kind as KERNEL keeps them, then the free memory as one free block.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr WORD GLOBAL_ALL = 0;
constexpr WORD GLOBAL_LRU = 1;
constexpr WORD GLOBAL_FREE = 2;

constexpr WORD GT_UNKNOWN = 0;
constexpr WORD GT_DGROUP = 1;
constexpr WORD GT_DATA = 2;
constexpr WORD GT_CODE = 3;
constexpr WORD GT_TASK = 4;
constexpr WORD GT_MODULE = 6;
constexpr WORD GT_FREE = 7;

constexpr WORD GF_PDB_OWNER = 0x0100;

// Each fills the GLOBALENTRY and returns 1, or returns 0 (no more blocks, a wrong dwSize).
// Nothing is discardable here, so GLOBAL_LRU finds nothing.
BOOL GlobalFirst(SEGPTR globalEntry, WORD flags);
BOOL GlobalNext(SEGPTR globalEntry, WORD flags);
BOOL GlobalEntryHandle(SEGPTR globalEntry, HANDLE block);
// Counts the blocks into a GLOBALINFO.
BOOL GlobalInfo(SEGPTR globalInfo);
WORD GlobalHandleToSel(HGLOBAL block);

}  // namespace win16
