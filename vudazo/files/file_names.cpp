#include <algorithm>
#include <array>

#include "vbapi/host_services.h"
#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "vudazo/frame/text_length.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

using win16::CpuRegisters;

namespace {

// In this order: the first of them that occurs anywhere in a name is the one reported.
constexpr std::array<BYTE, 12> kInvalidNameChars = {'[', ']', '=', '+', '|', '*', '?', '<', '/', '>', ' ', ','};

// The code of the first character that no file name may hold, or 0.
INT16 RefusedCharacter(std::span<const BYTE> name) {
    // Control characters, and every character from 128 on, are below 32 as signed bytes.
    auto control = std::find_if(name.begin(), name.end(), [](BYTE c) { return static_cast<int8_t>(c) < 32; });
    if (control != name.end()) return static_cast<int8_t>(*control);
    for (BYTE refused : kInvalidNameChars)
        if (std::find(name.begin(), name.end(), refused) != name.end()) return refused;
    return 0;
}

}  // namespace

INT16 VALFILENAME(SEGPTR name, SEGPTR dosResult) {
    auto length = static_cast<WORD>(TextLength(name));
    if (length == 0) return 0;
    if (INT16 refused = RefusedCharacter(win16::FarBytes(name, length)); refused != 0) return refused;
    // Whether DOS would make a new file of that name: try it, and take the probe away at once.
    CpuRegisters create = DosRequest(0x5B00, name);
    create.cx = 0;
    INT16 error = RunDos(create);
    if (error == 0) {
        DosClose(create.ax);
        DosDelete(name);
    }
    win16::FarWriteWord(dosResult, static_cast<WORD>(error));
    return 0;
}

HostString VLABELGET(SEGPTR drive) {
    constexpr WORD kFcbSize = 44;
    constexpr WORD kNameOffset = 8;
    constexpr WORD kNameLength = 11;
    constexpr BYTE kVolumeLabel = 0x08;
    win16::StackLocal fcb(kFcbSize);
    auto block = win16::FarBytes(fcb.address(), kFcbSize);
    block[0] = 0xFF;  // extended FCB
    block[6] = kVolumeLabel;
    BYTE letter = win16::FarReadByte(drive);
    if (static_cast<int8_t>(letter) >= 'a') letter = static_cast<BYTE>(letter - 32);
    block[7] = static_cast<BYTE>(letter - '@');  // A gives 1, '@' the default drive
    std::fill_n(block.begin() + kNameOffset, kNameLength, BYTE{'?'});
    {
        // DOS writes the found entry over the block itself: its name field becomes the label.
        TransferArea area(fcb.address());
        CpuRegisters search = DosRequest(0x1100, fcb.address());
        RunDos(search);
    }
    return HostCreateString(win16::FarAdvance(fcb.address(), kNameOffset), kNameLength);
}

}  // namespace vudazo
