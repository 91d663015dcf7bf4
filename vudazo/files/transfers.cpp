#include "vbapi/host_services.h"
#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

using TransferFunction = INT16 (*)(WORD handle, SEGPTR buffer, WORD count, WORD& moved);

// One read or write at the file pointer; how many bytes moved is not reported.
INT16 Block(TransferFunction transfer, INT16 handle, WORD count, SEGPTR variable) {
    WORD moved = 0;
    return transfer(static_cast<WORD>(handle), variable, count, moved);
}

// The count variable says how many bytes to move and, on success, how many moved.
INT16 Counted(TransferFunction transfer, SEGPTR buffer, INT16 handle, SEGPTR count) {
    WORD moved = 0;
    if (INT16 error = transfer(static_cast<WORD>(handle), buffer, win16::FarReadWord(count), moved); error != 0)
        return error;
    win16::FarWriteWord(count, moved);
    return 0;
}

// The string's characters, in place, for as many bytes as it is long; it keeps its length.
INT16 StringTransfer(TransferFunction transfer, HostString text, INT16 handle, SEGPTR count) {
    WORD length = HostStringLength(text);
    SEGPTR characters = HostDerefString(text);
    if (length == 0) return -1;
    WORD moved = 0;
    if (INT16 error = transfer(static_cast<WORD>(handle), characters, length, moved); error != 0) return error;
    win16::FarWriteWord(count, moved);
    return 0;
}

// The low word of the unsigned product: 32 bits wide, so that 0xFFFF x 0xFFFF does not overflow.
WORD ProductBytes(INT16 records, INT16 recordLength) {
    return win16::LOWORD(static_cast<DWORD>(static_cast<WORD>(records)) * static_cast<WORD>(recordLength));
}

}  // namespace

INT16 FRECGET(INT16 handle, INT16 recordLength, SEGPTR record) {
    return Block(DosRead, handle, static_cast<WORD>(recordLength), record);
}

INT16 FRECPUT(INT16 handle, INT16 recordLength, SEGPTR record) {
    return Block(DosWrite, handle, static_cast<WORD>(recordLength), record);
}

INT16 FRECGETA(INT16 handle, INT16 records, INT16 recordLength, SEGPTR first) {
    return Block(DosRead, handle, ProductBytes(records, recordLength), first);
}

INT16 FRECPUTA(INT16 handle, INT16 records, INT16 recordLength, SEGPTR first) {
    return Block(DosWrite, handle, ProductBytes(records, recordLength), first);
}

INT16 FREADBYTE(INT16 handle, SEGPTR variable) { return Block(DosRead, handle, 1, variable); }

INT16 FWRITEBYTE(INT16 handle, SEGPTR variable) { return Block(DosWrite, handle, 1, variable); }

INT16 FREADARRAY(SEGPTR buffer, INT16 handle, SEGPTR count) { return Counted(DosRead, buffer, handle, count); }

INT16 FWRITEARRAY(SEGPTR buffer, INT16 handle, SEGPTR count) { return Counted(DosWrite, buffer, handle, count); }

INT16 FREADSTR(HostString text, INT16 handle, SEGPTR count) {
    if (handle <= kLastStandardHandle) return -1;
    return StringTransfer(DosRead, text, handle, count);
}

INT16 FWRITESTR(HostString text, INT16 handle, SEGPTR count) { return StringTransfer(DosWrite, text, handle, count); }

}  // namespace vudazo
