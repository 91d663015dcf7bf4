// The program's files by number (1 to 255), opened, read, written and closed through MS-DOS, so
// that they are the same files, on the same drives and with the same sharing, as the library's.
// Print # and Write # go to DOS at once: nothing is held back that a stopped program could lose.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vbhost/basic/dos_calls.h"
#include "vbhost/basic/syntax.h"

namespace vbhost::basic {

class ProgramFiles {
public:
    explicit ProgramFiles(win16::SelectorTable& selectors);
    ~ProgramFiles();
    ProgramFiles(const ProgramFiles&) = delete;
    ProgramFiles& operator=(const ProgramFiles&) = delete;

    // `access`: 0 unspecified, 1 Read, 2 Write, 3 Read Write; `sharing`: DOS's sharing bits.
    void Open(std::string_view path, OpenMode mode, int access, int sharing, int16_t number, int32_t recordLength);
    void Close(int16_t number);
    // Every file closed, also when one fails: the first failure's DOS error, or 0.
    win16::WORD CloseAll();

    // Sequential output.
    void Write(int16_t number, std::string_view bytes);
    int& Column(int16_t number);
    // Sequential input: a line without its CR LF; one field as Input # reads it; characters.
    std::string ReadLine(int16_t number);
    // `quoted`, when given, tells whether the field was a text in quotes.
    std::string ReadField(int16_t number, bool text, bool* quoted = nullptr);
    std::string ReadCharacters(int16_t number, int32_t count);

    // Records (Random) and bytes (Binary) at a position (a record number or a byte, from 1), or
    // where the last one ended.
    std::string Get(int16_t number, std::optional<int32_t> position, size_t size);
    void Put(int16_t number, std::optional<int32_t> position, std::string_view bytes);
    bool IsRandom(int16_t number);
    int32_t RecordLength(int16_t number) { return Opened(number).recordLength; }

    void Seek(int16_t number, int32_t position);
    int32_t NextPosition(int16_t number);
    bool AtEnd(int16_t number);
    int32_t Length(int16_t number);
    int32_t Location(int16_t number);
    int16_t FreeNumber() const;
    int32_t Attribute(int16_t number, int16_t which);

    void Kill(std::string_view pattern);
    void Rename(std::string_view from, std::string_view to);
    void MakeDirectory(std::string_view path);
    void RemoveDirectory(std::string_view path);
    void ChangeDirectory(std::string_view path);
    void ChangeDrive(std::string_view drive);
    std::string CurrentDirectory(std::string_view drive);
    // A file by its name: FileLen, FileCopy (the copy keeps the file's date and time; error 70 for
    // a file the program has open), GetAttr and SetAttr (MS-DOS's attribute bits), FileDateTime
    // (as DOS's date and time words).
    int32_t FileLength(std::string_view path);
    void CopyFile(std::string_view from, std::string_view to);
    int16_t Attributes(std::string_view path);
    void SetAttributes(std::string_view path, int16_t attributes);
    std::pair<win16::WORD, win16::WORD> DateAndTime(std::string_view path);
    // Dir$: the first name matching, then the next ones; "" when there are no more.
    std::string FindFirst(std::string_view pattern, int16_t attributes);
    std::string FindNext();

private:
    struct OpenFile {
        win16::WORD handle = 0;
        OpenMode mode = OpenMode::Random;
        int32_t recordLength = 128;
        std::string canonicalName;
        std::string readAhead;  // Input: bytes read from DOS, not yet taken
        size_t readAt = 0;
        int column = 0;
        bool lastReadShort = false;
        int32_t lastRecord = 0;
    };

    // A DOS handle of one file name, closed when it goes.
    class NamedHandle;
    OpenFile& Opened(int16_t number);
    OpenFile& OpenedFor(int16_t number, bool sequentialInput);
    std::string CanonicalName(std::string_view path);
    bool IsOpen(const std::string& canonicalName) const;
    win16::WORD OpenHandle(std::string_view path, win16::WORD mode, win16::WORD& error);
    win16::WORD CreateHandle(std::string_view path);
    uint32_t SeekHandle(win16::WORD handle, win16::BYTE origin, int32_t offset);
    uint32_t LogicalPosition(OpenFile& file);
    void MoveTo(OpenFile& file, uint32_t offset);
    std::string ReadBytes(win16::WORD handle, size_t count);
    void WriteBytes(win16::WORD handle, std::string_view bytes);
    int PeekByte(OpenFile& file);
    int TakeByte(OpenFile& file);
    void SkipFieldEnd(OpenFile& file);
    bool SearchStep(win16::CpuRegisters& registers);
    std::string SearchResult(bool found, win16::WORD error);

    DosCalls dos_;
    std::array<std::optional<OpenFile>, 256> files_;
    bool searching_ = false;
};

}  // namespace vbhost::basic
