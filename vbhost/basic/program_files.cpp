#include "vbhost/basic/program_files.h"

#include <algorithm>
#include <vector>

#include "vbhost/basic/run_time_error.h"
#include "win16/dos/dos_errors.h"

namespace vbhost::basic {

using win16::BYTE;
using win16::CpuRegisters;
using win16::WORD;

namespace {

// Where things go in the DOS buffer.
constexpr WORD kFirstName = 0x0000;
constexpr WORD kSecondName = 0x0080;
constexpr WORD kSearchArea = 0x0100;  // the DTA of Dir$, kept from one call to the next
constexpr WORD kCanonicalName = 0x0140;
constexpr WORD kData = 0x0200;
constexpr WORD kDataSize = DosCalls::kBufferSize - kData;

// The DTA's found name, as MS-DOS lays it out.
constexpr WORD kFoundName = 0x1E;

constexpr size_t kReadAheadChunk = 512;
constexpr int16_t kLastFileNumber = 255;

constexpr WORD kReadOnly = 0, kWriteOnly = 1, kReadWrite = 2;
constexpr WORD kDenyNone = 0x40;

bool IsBlank(int c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

void CheckNumber(int16_t number) {
    if (number < 1 || number > kLastFileNumber) Raise(ErrorNumber::kBadFileNameOrNumber);
}

bool HasWildcards(std::string_view pattern) { return pattern.find_first_of("*?") != std::string_view::npos; }

// Characters no MS-DOS name holds; wildcards name no single file.
void CheckName(std::string_view name) {
    bool bad = std::ranges::any_of(name, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || std::string_view("\"*?<>|").find(c) != std::string_view::npos;
    });
    if (bad) Raise(ErrorNumber::kBadFileName);
}

// The directory part of a pattern, with its drive and final backslash: "C:\DATA\" of "C:\DATA\*.TMP".
std::string DirectoryPart(std::string_view pattern) {
    size_t end = pattern.find_last_of("\\:");
    return end == std::string_view::npos ? "" : std::string(pattern.substr(0, end + 1));
}

}  // namespace

ProgramFiles::ProgramFiles(win16::SelectorTable& selectors) : dos_(selectors) {}

ProgramFiles::~ProgramFiles() { CloseAll(); }

ProgramFiles::OpenFile& ProgramFiles::Opened(int16_t number) {
    CheckNumber(number);
    if (!files_[static_cast<size_t>(number)]) Raise(ErrorNumber::kBadFileNameOrNumber);
    return *files_[static_cast<size_t>(number)];
}

ProgramFiles::OpenFile& ProgramFiles::OpenedFor(int16_t number, bool sequentialInput) {
    OpenFile& file = Opened(number);
    bool input = file.mode == OpenMode::Input;
    bool output = file.mode == OpenMode::Output || file.mode == OpenMode::Append;
    if (sequentialInput ? !input : !output) Raise(ErrorNumber::kBadFileMode);
    return file;
}

std::string ProgramFiles::CanonicalName(std::string_view path) {
    CpuRegisters registers = dos_.WithName(0x6000, path, kFirstName);
    registers.si = kFirstName;
    registers.es = registers.ds;
    registers.di = kCanonicalName;
    dos_.Run(registers);
    return dos_.TextAt(kCanonicalName);
}

bool ProgramFiles::IsOpen(const std::string& canonicalName) const {
    return std::ranges::any_of(files_, [&](const auto& file) { return file && file->canonicalName == canonicalName; });
}

WORD ProgramFiles::OpenHandle(std::string_view path, WORD mode, WORD& error) {
    CpuRegisters registers = dos_.WithName(static_cast<WORD>(0x3D00 | mode), path, kFirstName);
    if (!dos_.TryRun(registers)) {
        error = registers.ax;
        return 0;
    }
    error = 0;
    return registers.ax;
}

WORD ProgramFiles::CreateHandle(std::string_view path) {
    CpuRegisters registers = dos_.WithName(0x3C00, path, kFirstName);
    registers.cx = 0;
    return dos_.Run(registers);
}

void ProgramFiles::Open(std::string_view path, OpenMode mode, int access, int sharing, int16_t number,
                        int32_t recordLength) {
    CheckNumber(number);
    if (files_[static_cast<size_t>(number)]) Raise(ErrorNumber::kFileAlreadyOpen);
    if (recordLength < 1 || recordLength > 32767) Raise(ErrorNumber::kBadRecordLength);
    CheckName(path);
    std::string canonical = CanonicalName(path);
    // Output and Append need the file to themselves among the program's own opens.
    for (const auto& other : files_) {
        if (!other || other->canonicalName != canonical) continue;
        bool exclusive = [](OpenMode m) { return m == OpenMode::Output || m == OpenMode::Append; }(other->mode);
        if (exclusive || mode == OpenMode::Output || mode == OpenMode::Append) Raise(ErrorNumber::kFileAlreadyOpen);
    }
    WORD share = static_cast<WORD>(sharing);
    WORD error = 0;
    WORD handle = 0;
    switch (mode) {
    case OpenMode::Input:
        handle = OpenHandle(path, kReadOnly | share, error);
        if (error != 0) Raise(ErrorOfDos(error));
        break;
    case OpenMode::Output: handle = CreateHandle(path); break;
    case OpenMode::Append:
        handle = OpenHandle(path, kWriteOnly | share, error);
        if (error == win16::DosError::kFileNotFound) handle = CreateHandle(path);
        else if (error != 0) Raise(ErrorOfDos(error));
        SeekHandle(handle, 2, 0);
        break;
    case OpenMode::Random:
    case OpenMode::Binary: {
        // Without an Access clause: read and write, else read only, else write only.
        std::vector<WORD> tries = access == 1   ? std::vector<WORD>{kReadOnly}
                                  : access == 2 ? std::vector<WORD>{kWriteOnly}
                                  : access == 3 ? std::vector<WORD>{kReadWrite}
                                                : std::vector<WORD>{kReadWrite, kReadOnly, kWriteOnly};
        for (WORD tried : tries) {
            handle = OpenHandle(path, static_cast<WORD>(tried | share), error);
            if (error != win16::DosError::kAccessDenied) break;
        }
        if (error == win16::DosError::kFileNotFound && access != 1) handle = CreateHandle(path);
        else if (error != 0) Raise(ErrorOfDos(error));
        break;
    }
    }
    OpenFile file;
    file.handle = handle;
    file.mode = mode;
    file.recordLength = mode == OpenMode::Random ? recordLength : 1;
    file.canonicalName = canonical;
    files_[static_cast<size_t>(number)] = std::move(file);
}

void ProgramFiles::Close(int16_t number) {
    CheckNumber(number);
    auto& file = files_[static_cast<size_t>(number)];
    if (!file) return;
    CpuRegisters registers;
    registers.ax = 0x3E00;
    registers.bx = file->handle;
    file.reset();
    dos_.Run(registers);
}

WORD ProgramFiles::CloseAll() {
    WORD firstError = 0;
    for (int16_t number = 1; number <= kLastFileNumber; ++number) {
        auto& file = files_[static_cast<size_t>(number)];
        if (!file) continue;
        CpuRegisters registers;
        registers.ax = 0x3E00;
        registers.bx = file->handle;
        file.reset();
        if (!dos_.TryRun(registers) && firstError == 0) firstError = registers.ax;
    }
    return firstError;
}

uint32_t ProgramFiles::SeekHandle(WORD handle, BYTE origin, int32_t offset) {
    CpuRegisters registers;
    registers.ax = static_cast<WORD>(0x4200 | origin);
    registers.bx = handle;
    registers.cx = win16::HIWORD(static_cast<uint32_t>(offset));
    registers.dx = win16::LOWORD(static_cast<uint32_t>(offset));
    dos_.Run(registers);
    return win16::MAKELONG(registers.ax, registers.dx);
}

uint32_t ProgramFiles::LogicalPosition(OpenFile& file) {
    uint32_t dosPosition = SeekHandle(file.handle, 1, 0);
    return dosPosition - static_cast<uint32_t>(file.readAhead.size() - file.readAt);
}

void ProgramFiles::MoveTo(OpenFile& file, uint32_t offset) {
    file.readAhead.clear();
    file.readAt = 0;
    SeekHandle(file.handle, 0, static_cast<int32_t>(offset));
}

std::string ProgramFiles::ReadBytes(WORD handle, size_t count) {
    std::string bytes;
    while (bytes.size() < count) {
        CpuRegisters registers;
        registers.ax = 0x3F00;
        registers.bx = handle;
        registers.cx = static_cast<WORD>(std::min<size_t>(count - bytes.size(), kDataSize));
        registers.ds = win16::SELECTOROF(dos_.Buffer());
        registers.dx = kData;
        WORD got = dos_.Run(registers);
        bytes += dos_.BufferBytes(kData, got);
        if (got < registers.cx) break;
    }
    return bytes;
}

void ProgramFiles::WriteBytes(WORD handle, std::string_view bytes) {
    while (!bytes.empty()) {
        WORD chunk = static_cast<WORD>(std::min<size_t>(bytes.size(), kDataSize));
        dos_.PutBytes(kData, bytes.substr(0, chunk));
        CpuRegisters registers;
        registers.ax = 0x4000;
        registers.bx = handle;
        registers.cx = chunk;
        registers.ds = win16::SELECTOROF(dos_.Buffer());
        registers.dx = kData;
        if (dos_.Run(registers) < chunk) Raise(ErrorNumber::kDiskFull);
        bytes.remove_prefix(chunk);
    }
}

void ProgramFiles::Write(int16_t number, std::string_view bytes) {
    OpenFile& file = OpenedFor(number, false);
    WriteBytes(file.handle, bytes);
}

int& ProgramFiles::Column(int16_t number) { return OpenedFor(number, false).column; }

int ProgramFiles::PeekByte(OpenFile& file) {
    if (file.readAt == file.readAhead.size()) {
        file.readAhead = ReadBytes(file.handle, kReadAheadChunk);
        file.readAt = 0;
        if (file.readAhead.empty()) return -1;
    }
    return static_cast<unsigned char>(file.readAhead[file.readAt]);
}

int ProgramFiles::TakeByte(OpenFile& file) {
    int c = PeekByte(file);
    if (c >= 0) ++file.readAt;
    return c;
}

std::string ProgramFiles::ReadLine(int16_t number) {
    OpenFile& file = OpenedFor(number, true);
    if (PeekByte(file) < 0) Raise(ErrorNumber::kInputPastEndOfFile);
    std::string line;
    for (int c = TakeByte(file); c >= 0 && c != '\r' && c != '\n'; c = TakeByte(file)) line += static_cast<char>(c);
    if (!file.readAhead.empty() && file.readAt > 0 && file.readAhead[file.readAt - 1] == '\r' && PeekByte(file) == '\n')
        TakeByte(file);
    return line;
}

// After a field: blanks, then a comma or a line end (CR LF) that ends it.
void ProgramFiles::SkipFieldEnd(OpenFile& file) {
    while (IsBlank(PeekByte(file))) TakeByte(file);
    int c = PeekByte(file);
    if (c == ',') {
        TakeByte(file);
    } else if (c == '\r') {
        TakeByte(file);
        if (PeekByte(file) == '\n') TakeByte(file);
    } else if (c == '\n') {
        TakeByte(file);
    }
}

// Input #: blanks and line ends before a field are skipped; a text in quotes runs to the next
// quote; other texts end at a comma or a line end, numbers also at a blank.
std::string ProgramFiles::ReadField(int16_t number, bool text, bool* quoted) {
    OpenFile& file = OpenedFor(number, true);
    while (IsBlank(PeekByte(file)) || IsLineEnd(PeekByte(file))) TakeByte(file);
    if (PeekByte(file) < 0) Raise(ErrorNumber::kInputPastEndOfFile);
    std::string field;
    if (quoted != nullptr) *quoted = text && PeekByte(file) == '"';
    if (text && PeekByte(file) == '"') {
        TakeByte(file);
        for (int c = TakeByte(file); c >= 0 && c != '"'; c = TakeByte(file)) field += static_cast<char>(c);
        // What follows the closing quote up to the delimiter does not belong to the field.
        while (PeekByte(file) >= 0 && PeekByte(file) != ',' && !IsLineEnd(PeekByte(file))) TakeByte(file);
    } else {
        for (int c = PeekByte(file); c >= 0 && c != ',' && !IsLineEnd(c) && !(IsBlank(c) && !text); c = PeekByte(file))
            field += static_cast<char>(TakeByte(file));
        if (text)
            while (!field.empty() && IsBlank(static_cast<unsigned char>(field.back()))) field.pop_back();
    }
    SkipFieldEnd(file);
    return field;
}

std::string ProgramFiles::ReadCharacters(int16_t number, int32_t count) {
    OpenFile& file = Opened(number);
    if (file.mode != OpenMode::Input && file.mode != OpenMode::Binary) Raise(ErrorNumber::kBadFileMode);
    if (count < 0) Raise(ErrorNumber::kIllegalFunctionCall);
    std::string characters;
    if (file.mode == OpenMode::Binary) {
        characters = ReadBytes(file.handle, static_cast<size_t>(count));
    } else {
        while (characters.size() < static_cast<size_t>(count) && PeekByte(file) >= 0)
            characters += static_cast<char>(TakeByte(file));
    }
    if (characters.size() < static_cast<size_t>(count)) Raise(ErrorNumber::kInputPastEndOfFile);
    return characters;
}

bool ProgramFiles::IsRandom(int16_t number) { return Opened(number).mode == OpenMode::Random; }

std::string ProgramFiles::Get(int16_t number, std::optional<int32_t> position, size_t size) {
    OpenFile& file = Opened(number);
    if (file.mode != OpenMode::Random && file.mode != OpenMode::Binary) Raise(ErrorNumber::kBadFileMode);
    if (file.mode == OpenMode::Random && size > static_cast<size_t>(file.recordLength))
        Raise(ErrorNumber::kBadRecordLength);
    if (position) Seek(number, *position);
    uint32_t start = LogicalPosition(file);
    std::string bytes = ReadBytes(file.handle, size);
    file.lastReadShort = bytes.size() < size;
    if (file.mode == OpenMode::Random) {
        file.lastRecord = static_cast<int32_t>(start / static_cast<uint32_t>(file.recordLength)) + 1;
        MoveTo(file, start + static_cast<uint32_t>(file.recordLength));
    }
    return bytes;
}

void ProgramFiles::Put(int16_t number, std::optional<int32_t> position, std::string_view bytes) {
    OpenFile& file = Opened(number);
    if (file.mode != OpenMode::Random && file.mode != OpenMode::Binary) Raise(ErrorNumber::kBadFileMode);
    if (position) Seek(number, *position);
    if (file.mode != OpenMode::Random) {
        WriteBytes(file.handle, bytes);
        return;
    }
    if (bytes.size() > static_cast<size_t>(file.recordLength)) Raise(ErrorNumber::kBadRecordLength);
    // As in Visual Basic a shorter record leaves the rest of its length as it was, and a file
    // ends where its last record's data ends.
    uint32_t start = LogicalPosition(file);
    WriteBytes(file.handle, bytes);
    MoveTo(file, start + static_cast<uint32_t>(file.recordLength));
    file.lastRecord = static_cast<int32_t>(start / static_cast<uint32_t>(file.recordLength)) + 1;
}

void ProgramFiles::Seek(int16_t number, int32_t position) {
    OpenFile& file = Opened(number);
    if (position < 1) Raise(ErrorNumber::kBadRecordNumber);
    int64_t offset = (int64_t{position} - 1) * file.recordLength;
    if (offset > 0x7FFFFFFF) Raise(ErrorNumber::kBadRecordNumber);
    MoveTo(file, static_cast<uint32_t>(offset));
    file.lastReadShort = false;
}

int32_t ProgramFiles::NextPosition(int16_t number) {
    OpenFile& file = Opened(number);
    return static_cast<int32_t>(LogicalPosition(file) / static_cast<uint32_t>(file.recordLength)) + 1;
}

bool ProgramFiles::AtEnd(int16_t number) {
    OpenFile& file = Opened(number);
    switch (file.mode) {
    case OpenMode::Input: return PeekByte(file) < 0;
    case OpenMode::Random:
    case OpenMode::Binary: return file.lastReadShort;
    default: return true;
    }
}

int32_t ProgramFiles::Length(int16_t number) {
    OpenFile& file = Opened(number);
    uint32_t here = SeekHandle(file.handle, 1, 0);
    uint32_t end = SeekHandle(file.handle, 2, 0);
    SeekHandle(file.handle, 0, static_cast<int32_t>(here));
    return static_cast<int32_t>(end);
}

int32_t ProgramFiles::Location(int16_t number) {
    OpenFile& file = Opened(number);
    switch (file.mode) {
    case OpenMode::Random: return file.lastRecord;
    case OpenMode::Binary: return static_cast<int32_t>(LogicalPosition(file));
    default: return static_cast<int32_t>(LogicalPosition(file) / 128);
    }
}

int16_t ProgramFiles::FreeNumber() const {
    for (int16_t number = 1; number <= kLastFileNumber; ++number)
        if (!files_[static_cast<size_t>(number)]) return number;
    Raise(ErrorNumber::kTooManyFiles);
}

int32_t ProgramFiles::Attribute(int16_t number, int16_t which) {
    OpenFile& file = Opened(number);
    if (which == 2) return file.handle;
    if (which != 1) Raise(ErrorNumber::kIllegalFunctionCall);
    switch (file.mode) {
    case OpenMode::Input: return 1;
    case OpenMode::Output: return 2;
    case OpenMode::Random: return 4;
    case OpenMode::Append: return 8;
    case OpenMode::Binary: return 32;
    }
    return 0;
}

class ProgramFiles::NamedHandle {
public:
    NamedHandle(ProgramFiles& files, std::string_view path, WORD mode) : files_(files) {
        CheckName(path);
        WORD error = 0;
        handle_ = files.OpenHandle(path, mode, error);
        if (error != 0) Raise(ErrorOfDos(error));
    }
    NamedHandle(ProgramFiles& files, std::string_view path) : files_(files), handle_(files.CreateHandle(path)) {}
    ~NamedHandle() {
        CpuRegisters registers;
        registers.ax = 0x3E00;
        registers.bx = handle_;
        files_.dos_.TryRun(registers);
    }
    NamedHandle(const NamedHandle&) = delete;
    NamedHandle& operator=(const NamedHandle&) = delete;
    WORD handle() const { return handle_; }

private:
    ProgramFiles& files_;
    WORD handle_ = 0;
};

int32_t ProgramFiles::FileLength(std::string_view path) {
    NamedHandle file(*this, path, kReadOnly | kDenyNone);
    return static_cast<int32_t>(SeekHandle(file.handle(), 2, 0));
}

void ProgramFiles::CopyFile(std::string_view from, std::string_view to) {
    CheckName(to);
    if (IsOpen(CanonicalName(from))) Raise(ErrorNumber::kPermissionDenied);
    NamedHandle source(*this, from, kReadOnly | kDenyNone);
    CpuRegisters stamp;
    stamp.ax = 0x5700;
    stamp.bx = source.handle();
    dos_.Run(stamp);
    NamedHandle target(*this, to);
    for (std::string chunk = ReadBytes(source.handle(), kDataSize); !chunk.empty();
         chunk = ReadBytes(source.handle(), kDataSize)) {
        WriteBytes(target.handle(), chunk);
        if (chunk.size() < kDataSize) break;
    }
    stamp.ax = 0x5701;
    stamp.bx = target.handle();
    dos_.Run(stamp);
}

int16_t ProgramFiles::Attributes(std::string_view path) {
    CheckName(path);
    CpuRegisters registers = dos_.WithName(0x4300, path, kFirstName);
    dos_.Run(registers);
    return static_cast<int16_t>(registers.cx);
}

void ProgramFiles::SetAttributes(std::string_view path, int16_t attributes) {
    CheckName(path);
    CpuRegisters registers = dos_.WithName(0x4301, path, kFirstName);
    registers.cx = static_cast<WORD>(attributes);
    dos_.Run(registers);
}

std::pair<WORD, WORD> ProgramFiles::DateAndTime(std::string_view path) {
    NamedHandle file(*this, path, kReadOnly | kDenyNone);
    CpuRegisters registers;
    registers.ax = 0x5700;
    registers.bx = file.handle();
    dos_.Run(registers);
    return {registers.dx, registers.cx};
}

void ProgramFiles::Kill(std::string_view pattern) {
    std::vector<std::string> names;
    if (HasWildcards(pattern)) {
        std::string directory = DirectoryPart(pattern);
        for (std::string name = FindFirst(pattern, 0); !name.empty(); name = FindNext())
            names.push_back(directory + name);
        if (names.empty()) Raise(ErrorNumber::kFileNotFound);
    } else {
        names.emplace_back(pattern);
    }
    for (const std::string& name : names) {
        if (IsOpen(CanonicalName(name))) Raise(ErrorNumber::kFileAlreadyOpen);
        CpuRegisters registers = dos_.WithName(0x4100, name, kFirstName);
        dos_.Run(registers);
    }
}

void ProgramFiles::Rename(std::string_view from, std::string_view to) {
    CheckName(from);
    CheckName(to);
    CpuRegisters exists = dos_.WithName(0x4300, to, kFirstName);
    if (dos_.TryRun(exists)) Raise(ErrorNumber::kFileAlreadyExists);
    if (IsOpen(CanonicalName(from))) Raise(ErrorNumber::kFileAlreadyOpen);
    CpuRegisters target = dos_.WithName(0x5600, to, kSecondName);
    CpuRegisters registers = dos_.WithName(0x5600, from, kFirstName);
    registers.es = target.ds;
    registers.di = kSecondName;
    dos_.Run(registers);
}

void ProgramFiles::MakeDirectory(std::string_view path) {
    CheckName(path);
    CpuRegisters registers = dos_.WithName(0x3900, path);
    dos_.Run(registers);
}

void ProgramFiles::RemoveDirectory(std::string_view path) {
    CpuRegisters registers = dos_.WithName(0x3A00, path);
    dos_.Run(registers);
}

void ProgramFiles::ChangeDirectory(std::string_view path) {
    CpuRegisters registers = dos_.WithName(0x3B00, path);
    if (!dos_.TryRun(registers))
        Raise(registers.ax == win16::DosError::kFileNotFound ? ErrorNumber::kPathNotFound : ErrorOfDos(registers.ax));
}

void ProgramFiles::ChangeDrive(std::string_view drive) {
    if (drive.empty() || !std::isalpha(static_cast<unsigned char>(drive[0]))) Raise(ErrorNumber::kIllegalFunctionCall);
    auto wanted = static_cast<BYTE>(std::toupper(static_cast<unsigned char>(drive[0])) - 'A');
    CpuRegisters select;
    select.ax = 0x0E00;
    select.set_dl(wanted);
    dos_.TryRun(select);
    CpuRegisters current;
    current.ax = 0x1900;
    dos_.TryRun(current);
    if (current.al() != wanted) Raise(ErrorNumber::kDeviceUnavailable);
}

std::string ProgramFiles::CurrentDirectory(std::string_view drive) {
    BYTE number = 0;  // the current drive
    if (!drive.empty()) {
        if (!std::isalpha(static_cast<unsigned char>(drive[0]))) Raise(ErrorNumber::kIllegalFunctionCall);
        number = static_cast<BYTE>(std::toupper(static_cast<unsigned char>(drive[0])) - 'A' + 1);
    }
    CpuRegisters current;
    current.ax = 0x1900;
    dos_.TryRun(current);
    char letter = static_cast<char>('A' + (number == 0 ? current.al() : number - 1));
    CpuRegisters registers;
    registers.ax = 0x4700;
    registers.set_dl(number);
    registers.ds = win16::SELECTOROF(dos_.Buffer());
    registers.si = kFirstName;
    if (!dos_.TryRun(registers)) Raise(ErrorNumber::kDeviceUnavailable);
    return std::string(1, letter) + ":\\" + dos_.TextAt(kFirstName);
}

std::string ProgramFiles::SearchResult(bool found, WORD error) {
    searching_ = found;
    if (found) return dos_.TextAt(static_cast<WORD>(kSearchArea + kFoundName));
    namespace E = win16::DosError;
    if (error == E::kNoMoreFiles || error == E::kFileNotFound || error == E::kPathNotFound) return "";
    Raise(ErrorOfDos(error));
}

// A search step runs with Dir$'s own transfer area, and gives DOS the caller's back after it.
bool ProgramFiles::SearchStep(CpuRegisters& registers) {
    CpuRegisters saved;
    saved.ax = 0x2F00;
    dos_.TryRun(saved);
    CpuRegisters area;
    area.ax = 0x1A00;
    area.ds = win16::SELECTOROF(dos_.Buffer());
    area.dx = kSearchArea;
    dos_.TryRun(area);
    bool found = dos_.TryRun(registers);
    CpuRegisters restore;
    restore.ax = 0x1A00;
    restore.ds = saved.es;
    restore.dx = saved.bx;
    dos_.TryRun(restore);
    return found;
}

std::string ProgramFiles::FindFirst(std::string_view pattern, int16_t attributes) {
    CpuRegisters registers = dos_.WithName(0x4E00, pattern, kFirstName);
    registers.cx = static_cast<WORD>(attributes);
    bool found = SearchStep(registers);
    return SearchResult(found, registers.ax);
}

std::string ProgramFiles::FindNext() {
    if (!searching_) Raise(ErrorNumber::kIllegalFunctionCall);
    CpuRegisters registers;
    registers.ax = 0x4F00;
    bool found = SearchStep(registers);
    return SearchResult(found, registers.ax);
}

}  // namespace vbhost::basic
