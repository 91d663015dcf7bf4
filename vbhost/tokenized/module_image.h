// The container of a module saved in Visual Basic 3.0's binary format, and of the code section of
// a binary form (the same bytes follow the form's description):
//
//   FC 05 02 00 0F 00 5F 01 5F 01 09 00, nine table bytes, an editor word twice
//   the name table's size, then the table: 90 bytes of hash buckets, then entries of a link
//   word, a flags byte (2: a line number kept as a word), a length byte and the characters
//   the declarations' stream, then each procedure: 00, its name as a word length and
//   characters, three header bytes, its stream; FD after the last
//
// A stream is a length word and that many bytes of 16-bit words, the last two 0009 0008, then a
// trailer of four FFFF words, the procedure's line count, 0004 and two bytes. Names are
// referred to by their offset in the table.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vbhost::tokenized {

struct Procedure {
    std::string name;                    // empty for the declarations
    std::array<uint8_t, 3> header = {};  // 01 Sub / 02 Function, return type and editor bits, 30
    std::vector<uint16_t> words;         // the whole stream, 0009 0008 included
    size_t wordsAt = 0;                  // offset of words[0] in the file, for messages
    uint16_t lineCount = 0;
};

struct ModuleImage {
    uint16_t editorWord = 0x5180;
    std::map<uint16_t, std::string> names;  // by offset in the table; line numbers as digits
    std::vector<Procedure> procedures;      // the declarations first
};

// The image that starts at `at` in `bytes`; `end` is left after its last byte. Throws
// BinaryFileError naming `file` for anything out of shape.
ModuleImage ReadModuleImage(std::string_view bytes, size_t at, const std::string& file, size_t& end);

bool IsModuleImage(std::string_view bytes, size_t at = 0);

// Offsets of new names as WriteModuleImage lays them out: the first one's, then each after the
// one before.
uint16_t FirstNameOffset();
uint16_t NameEntrySize(std::string_view name);

std::string WriteModuleImage(const ModuleImage& image);

}  // namespace vbhost::tokenized
