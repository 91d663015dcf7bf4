#include "win16/kernel/open_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "win16/cpu_registers.h"
#include "win16/dos/dos.h"
#include "win16/kernel/caller_stack.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr WORD kFileNotFound = 2;
constexpr WORD kPathNotFound = 3;
constexpr WORD kDirectory = 0x10;

// Names and results cross to DOS in one local of the caller's stack.
class DosCall {
public:
    DosCall() : name_(kOfstructMaxPath), result_(kOfstructMaxPath) {}

    // Function `ax` on `name` in DS:DX; 0 and AX, or the error code.
    WORD Run(WORD ax, const std::string& name, WORD cx, WORD& result) {
        SetName(name);
        CpuRegisters registers;
        registers.ax = ax;
        registers.cx = cx;
        registers.ds = SELECTOROF(name_.address());
        registers.dx = OFFSETOF(name_.address());
        DOS3Call(registers);
        result = registers.ax;
        return registers.carry() ? registers.ax : 0;
    }

    WORD RunOnHandle(WORD ax, WORD handle, CpuRegisters& registers) {
        registers = {};
        registers.ax = ax;
        registers.bx = handle;
        DOS3Call(registers);
        return registers.carry() ? registers.ax : 0;
    }

    // DOS's full name of `name` (function 60h); empty when DOS rejects it.
    std::string FullName(const std::string& name) {
        SetName(name);
        CpuRegisters registers;
        registers.ax = 0x6000;
        registers.ds = SELECTOROF(name_.address());
        registers.si = OFFSETOF(name_.address());
        registers.es = SELECTOROF(result_.address());
        registers.di = OFFSETOF(result_.address());
        DOS3Call(registers);
        if (registers.carry()) return {};
        auto bytes = FarBytes(result_.address(), kOfstructMaxPath);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), BYTE{0}));
    }

private:
    void SetName(const std::string& name) {
        auto bytes = FarBytes(name_.address(), kOfstructMaxPath);
        size_t length = std::min<size_t>(name.size(), kOfstructMaxPath - 1);
        std::copy_n(name.begin(), length, bytes.begin());
        bytes[length] = 0;
    }

    StackLocal name_;
    StackLocal result_;
};

bool IsBareName(const std::string& name) { return name.find_first_of(":\\/") == std::string::npos; }

bool IsFile(DosCall& dos, const std::string& name) {
    WORD attributes = 0;
    return dos.Run(0x4300, name, 0, attributes) == 0 && (attributes & kDirectory) == 0;
}

// Where OpenFile looks for `name`: as given, or for a bare name the first of the current, the
// Windows and the system directory that holds it (the current one when none does).
std::string Locate(DosCall& dos, const std::string& name, UINT style) {
    if (!IsBareName(name) || (style & (OF_CREATE | OF_PARSE))) return name;
    if (IsFile(dos, name)) return name;
    const WindowsConfiguration& windows = Machine::Current().configuration().windows;
    for (const std::string& directory : {windows.windowsDirectory, windows.systemDirectory})
        if (IsFile(dos, directory + "\\" + name)) return directory + "\\" + name;
    return name;
}

WORD OpenOrCreate(DosCall& dos, const std::string& name, UINT style, WORD& handle) {
    BYTE mode = static_cast<BYTE>(style & 0xFF);
    if ((style & OF_CREATE) == 0) return dos.Run(static_cast<WORD>(0x3D00 | mode), name, 0, handle);
    if (WORD error = dos.Run(0x3C00, name, 0, handle)) return error;
    if ((mode & 0x70) == 0) return 0;
    // A created file keeps the sharing mode asked for: reopened with it, for reading and writing.
    CpuRegisters ignored;
    dos.RunOnHandle(0x3E00, handle, ignored);
    return dos.Run(static_cast<WORD>(0x3D00 | (mode & 0x70) | OF_READWRITE), name, 0, handle);
}

// One attempt at what `style` asks; 0 and the result, or the DOS error code.
WORD Attempt(DosCall& dos, const std::string& name, UINT style, WORD& result) {
    if (style & OF_DELETE) {
        WORD ignored = 0;
        if (WORD error = dos.Run(0x4100, name, 0, ignored)) return error;
        result = 1;
        return 0;
    }
    if (WORD error = OpenOrCreate(dos, name, style, result)) return error;
    if (style & OF_EXIST) {
        CpuRegisters ignored;
        dos.RunOnHandle(0x3E00, result, ignored);
    }
    return 0;
}

bool MayRetry(UINT style, WORD error, const std::string& fullName, int& asked) {
    if ((style & OF_PROMPT) == 0 || (error != kFileNotFound && error != kPathNotFound)) return false;
    const auto& prompt = Machine::Current().configuration().dos.prompt;
    PromptAnswer answer = prompt ? prompt(fullName) : PromptAnswer::Cancel;
    ++asked;
    // Without OF_CANCEL the box has only its OK button: one more try, whatever is answered.
    if ((style & OF_CANCEL) == 0) return asked == 1;
    return answer == PromptAnswer::Retry;
}

void FillStamp(DosCall& dos, WORD handle, std::span<BYTE> record) {
    CpuRegisters registers;
    if (dos.RunOnHandle(0x5700, handle, registers) != 0) return;
    record[Ofstruct::reserved] = static_cast<BYTE>(registers.dx);
    record[Ofstruct::reserved + 1] = static_cast<BYTE>(registers.dx >> 8);
    record[Ofstruct::reserved + 2] = static_cast<BYTE>(registers.cx);
    record[Ofstruct::reserved + 3] = static_cast<BYTE>(registers.cx >> 8);
}

void FillRecord(std::span<BYTE> record, const std::string& fullName, WORD error) {
    std::fill(record.begin(), record.end(), BYTE{0});
    record[Ofstruct::cBytes] = static_cast<BYTE>(kOfstructSize);
    record[Ofstruct::fFixedDisk] = (!fullName.empty() && fullName[0] >= 'C') ? 1 : 0;
    record[Ofstruct::nErrCode] = static_cast<BYTE>(error);
    record[Ofstruct::nErrCode + 1] = static_cast<BYTE>(error >> 8);
    std::copy_n(fullName.begin(), std::min<size_t>(fullName.size(), kOfstructMaxPath - 1),
                record.begin() + Ofstruct::szPathName);
}

}  // namespace

HFILE OpenFile(SEGPTR fileName, SEGPTR ofstruct, UINT style) {
    auto record = FarBytes(ofstruct, kOfstructSize);
    auto text = FarBytesToLimit(fileName);
    std::string name(text.begin(), std::find(text.begin(), text.end(), BYTE{0}));
    DosCall dos;
    std::string located = Locate(dos, name, style);
    std::string fullName = dos.FullName(located);
    if (style & OF_PARSE) {
        FillRecord(record, fullName, fullName.empty() ? kPathNotFound : 0);
        return fullName.empty() ? HFILE_ERROR : 0;
    }
    WORD result = 0;
    WORD error = Attempt(dos, located, style, result);
    for (int asked = 0; error != 0 && MayRetry(style, error, fullName, asked);) {
        located = Locate(dos, name, style);
        fullName = dos.FullName(located);
        error = Attempt(dos, located, style, result);
    }
    FillRecord(record, fullName, error);
    if (error != 0) return HFILE_ERROR;
    if ((style & (OF_DELETE | OF_EXIST)) == 0) FillStamp(dos, result, record);
    return static_cast<HFILE>(result);
}

}  // namespace win16
