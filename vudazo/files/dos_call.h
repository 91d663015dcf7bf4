// The DOS call layer the file functions share: interrupt 21h functions reached through KERNEL's
// DOS3Call, each yielding 0 on success or the MS-DOS error code, and the opening and closing of
// files by name.
#pragma once
#include "vudazo/frame/types.h"
#include "win16/cpu_registers.h"
#include "win16/kernel/caller_stack.h"

namespace vudazo {

// Origins of function 42h.
constexpr BYTE kFromStart = 0;
constexpr BYTE kFromCurrent = 1;
constexpr BYTE kFromEnd = 2;

constexpr BYTE kDirectoryAttribute = 0x10;

// Handles 0 to 4 are DOS's standard devices; the functions that refuse them refuse negative
// handles too.
constexpr INT16 kLastStandardHandle = 4;

// The one buffer of the copy and count loops, allocated once per call.
constexpr WORD kTransferChunk = 0x1400;

// Registers for function `ax` with DS:DX pointing at `data`.
win16::CpuRegisters DosRequest(WORD ax, SEGPTR data = 0);
// Runs one function: 0 when DOS reports success (carry clear), else its error code from AX.
INT16 RunDos(win16::CpuRegisters& registers);

// Opens through OpenFile with an OFSTRUCT of its own; 0 and the handle, or OpenFile's error code.
INT16 OpenByName(SEGPTR name, WORD style, WORD& handle);
INT16 DosClose(WORD handle);

INT16 DosRead(WORD handle, SEGPTR buffer, WORD count, WORD& moved);
INT16 DosWrite(WORD handle, SEGPTR buffer, WORD count, WORD& moved);
INT16 DosSeek(WORD handle, BYTE origin, DWORD offset, DWORD& position);
INT16 DosDelete(SEGPTR name);
INT16 DosGetStamp(WORD handle, WORD& time, WORD& date);
INT16 DosSetStamp(WORD handle, WORD time, WORD date);

// Makes `area` the DOS disk transfer area for as long as it lives, and gives the caller's area
// back afterwards, so that DOS never refers to a buffer this call has released.
class TransferArea {
public:
    explicit TransferArea(SEGPTR area);
    ~TransferArea();
    TransferArea(const TransferArea&) = delete;
    TransferArea& operator=(const TransferArea&) = delete;

private:
    SEGPTR saved_;
};

// One directory search by functions 4Eh and 4Fh, with a find record of its own as the DTA.
class DirectorySearch {
public:
    DirectorySearch() = default;
    // True when an entry matches; failures of every kind read as no match.
    bool First(SEGPTR pattern, WORD attributeMask);
    bool Next();
    // The found entry's attribute byte.
    BYTE attribute() const;

private:
    static constexpr WORD kFindRecordSize = 44;
    static constexpr WORD kAttributeOffset = 21;
    win16::StackLocal record_{kFindRecordSize};
    TransferArea area_{record_.address()};
};

}  // namespace vudazo
