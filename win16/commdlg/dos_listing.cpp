#include "win16/commdlg/dos_listing.h"

#include "win16/cpu_registers.h"
#include "win16/dos/dos.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr WORD kDtaSize = 43;
constexpr WORD kDtaAttributes = 0x15;
constexpr WORD kDtaName = 0x1E;
constexpr BYTE kDirectory = 0x10;
constexpr WORD kPathSize = 128;

std::string ReadText(SEGPTR at, WORD limit) {
    std::string text;
    for (WORD i = 0; i < limit; ++i) {
        const BYTE character = FarReadByte(FarAdvance(at, i));
        if (character == 0) break;
        text.push_back(static_cast<char>(character));
    }
    return text;
}

void WriteText(SEGPTR at, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        FarWriteByte(FarAdvance(at, static_cast<WORD>(i)), static_cast<BYTE>(text[i]));
    FarWriteByte(FarAdvance(at, static_cast<WORD>(text.size())), 0);
}

CpuRegisters Call(WORD ax, SEGPTR pointer = 0, WORD cx = 0, WORD dx = 0) {
    CpuRegisters registers;
    registers.ax = ax;
    registers.cx = cx;
    registers.ds = SELECTOROF(pointer);
    registers.dx = pointer != 0 ? OFFSETOF(pointer) : dx;
    registers.si = OFFSETOF(pointer);
    DOS3Call(registers);
    return registers;
}

void ListOne(const std::string& pattern, bool folders, SEGPTR dta, std::vector<std::string>& names) {
    if (pattern.size() + 1 > kPathSize) return;
    StackLocal path(kPathSize);
    WriteText(path.address(), pattern);
    for (CpuRegisters found = Call(0x4E00, path.address(), folders ? kDirectory : 0); !found.carry();
         found = Call(0x4F00)) {
        const bool isFolder = (FarReadByte(FarAdvance(dta, kDtaAttributes)) & kDirectory) != 0;
        const std::string name = ReadText(FarAdvance(dta, kDtaName), 13);
        if (isFolder == folders && name != ".") names.push_back(name);
    }
}

}  // namespace

std::vector<std::string> DosListing(const std::string& folder, const std::string& patterns, bool folders) {
    StackLocal dta(kDtaSize);
    Call(0x1A00, dta.address());
    std::string prefix = folder.ends_with('\\') ? folder : folder + "\\";
    std::vector<std::string> names;
    if (folders) {
        ListOne(prefix + (patterns.empty() ? "*.*" : patterns), true, dta.address(), names);
        return names;
    }
    for (size_t start = 0; start <= patterns.size();) {
        const size_t end = std::min(patterns.find(';', start), patterns.size());
        if (end > start) ListOne(prefix + patterns.substr(start, end - start), false, dta.address(), names);
        start = end + 1;
    }
    return names;
}

std::vector<char> DosDrives() {
    std::vector<char> drives;
    const BYTE current = Call(0x1900).al();
    for (BYTE drive = 0; drive < 26; ++drive) {
        Call(0x0E00, 0, 0, drive);
        if (Call(0x1900).al() == drive) drives.push_back(static_cast<char>('A' + drive));
    }
    Call(0x0E00, 0, 0, current);
    return drives;
}

char DosCurrentDrive() { return static_cast<char>('A' + Call(0x1900).al()); }

std::string DosCurrentDirectory(char drive) {
    StackLocal buffer(kPathSize);
    CpuRegisters registers;
    registers.ax = 0x4700;
    registers.dx = static_cast<WORD>(drive - 'A' + 1);
    registers.ds = SELECTOROF(buffer.address());
    registers.si = OFFSETOF(buffer.address());
    DOS3Call(registers);
    return std::string{drive, ':', '\\'} + (registers.carry() ? std::string() : ReadText(buffer.address(), kPathSize));
}

}  // namespace win16
