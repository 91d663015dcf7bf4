#include "vbhost/tokenized/module_image.h"

#include "vbhost/tokenized/binary_error.h"

namespace vbhost::tokenized {

namespace {

// FC, the version (01 for 2.0, 05 for 3.0), 02 00.
constexpr uint8_t kFamily = 0xFC;
constexpr std::string_view kFamilyTail{"\x02\x00", 2};
constexpr uint8_t kVersion2 = 0x01;
constexpr uint8_t kVersion3 = 0x05;
constexpr std::string_view kFixedHeader{
    "\xFC\x05\x02\x00\x0F\x00\x5F\x01\x5F\x01\x09\x00\x01\x02\x03\x04\x06\x0B\x05\x08\x0A", 21};
constexpr size_t kNameTableAt = 0x1B;
constexpr uint16_t kFirstName = 0x5A;
constexpr uint16_t kBucketCount = 41;
constexpr uint8_t kNumberName = 0x02;
constexpr uint8_t kProcedureTag = 0x00;
constexpr uint8_t kSubHeader = 0x01;
constexpr uint8_t kFunctionHeader = 0x02;
// Bits of the editor's, not of the procedure: 08 in the type byte, 04 in the last.
constexpr uint8_t kTypeEditorBit = 0x08;
constexpr uint8_t kLastEditorBit = 0x04;
constexpr uint8_t kHeaderEnd = 0x30;
constexpr uint8_t kEndTag = 0xFD;
// After a stream: four words of the editor's (where it showed the procedure; FFFF when never
// shown), the line count, then these three bytes and 01 for the declarations or 00 for a
// procedure.
constexpr std::string_view kTrailerStart{"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8};
constexpr std::string_view kTrailerEnd{"\x04\x00\x03", 3};

class Reader {
public:
    Reader(std::string_view bytes, size_t at, const std::string& file) : bytes_(bytes), at_(at), file_(file) {}

    [[noreturn]] void Fail(const std::string& message) const { throw BinaryFileError(file_, at_, message); }

    void Need(size_t count, const char* what) const {
        if (at_ + count > bytes_.size()) Fail("the module ends inside " + std::string(what));
    }
    uint8_t Byte(const char* what) {
        Need(1, what);
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    uint16_t Word(const char* what) {
        Need(2, what);
        const auto low = static_cast<uint8_t>(bytes_[at_]);
        const auto high = static_cast<uint8_t>(bytes_[at_ + 1]);
        at_ += 2;
        return static_cast<uint16_t>(low | (high << 8));
    }
    std::string Text(size_t count, const char* what) {
        Need(count, what);
        std::string text(bytes_.substr(at_, count));
        at_ += count;
        return text;
    }
    size_t at() const { return at_; }
    void Skip(size_t count, const char* what) {
        Need(count, what);
        at_ += count;
    }

private:
    std::string_view bytes_;
    size_t at_;
    const std::string& file_;
};

std::map<uint16_t, std::string> ReadNames(Reader& reader, uint16_t tableSize) {
    const size_t tableAt = reader.at();
    std::map<uint16_t, std::string> names;
    reader.Skip(kFirstName, "the name table");
    while (reader.at() < tableAt + tableSize) {
        const auto offset = static_cast<uint16_t>(reader.at() - tableAt);
        reader.Word("a name");
        const uint8_t flags = reader.Byte("a name");
        const uint8_t length = reader.Byte("a name");
        std::string text = reader.Text(length, "a name");
        if ((flags & kNumberName) != 0) {
            if (length != 2) reader.Fail("a line number in the name table is not a word");
            text = std::to_string(static_cast<uint8_t>(text[0]) | (static_cast<uint8_t>(text[1]) << 8));
        }
        names[offset] = std::move(text);
    }
    if (reader.at() != tableAt + tableSize) reader.Fail("the last name runs past the name table");
    return names;
}

Procedure ReadStream(Reader& reader, Procedure procedure, bool declarations) {
    const uint16_t size = reader.Word("a procedure");
    if (size % 2 != 0 || size < 8) reader.Fail("a procedure's code is not whole words");
    procedure.wordsAt = reader.at();
    for (uint16_t i = 0; i < size / 2; ++i) procedure.words.push_back(reader.Word("a procedure"));
    if (procedure.words[procedure.words.size() - 2] != 0x0009 || procedure.words.back() != 0x0008)
        reader.Fail("a procedure's code does not end with 0009 0008");
    reader.Skip(kTrailerStart.size(), "a procedure's trailer");
    procedure.lineCount = reader.Word("a procedure's trailer");
    const std::string end = reader.Text(kTrailerEnd.size() + 1, "a procedure's trailer");
    if (end.substr(0, kTrailerEnd.size()) != kTrailerEnd || end.back() != (declarations ? '\x01' : '\x00'))
        reader.Fail("a procedure's trailer is not 0004 03 and 01 or 00");
    return procedure;
}

void PutWord(std::string& out, uint16_t word) {
    out += static_cast<char>(word & 0xFF);
    out += static_cast<char>(word >> 8);
}

uint16_t Bucket(std::string_view name) {
    // Visual Basic's own hash is not known; these buckets only need to hold every name once.
    uint16_t hash = 0;
    for (char c : name) hash = static_cast<uint16_t>(hash * 31 + (static_cast<uint8_t>(c) & 0xDF));
    return static_cast<uint16_t>(hash % kBucketCount);
}

bool IsLineNumber(std::string_view name) {
    if (name.empty() || name.size() > 5) return false;
    for (char c : name)
        if (c < '0' || c > '9') return false;
    return std::stoul(std::string(name)) < 65530;
}

void PutStream(std::string& out, const Procedure& procedure, bool declarations) {
    PutWord(out, static_cast<uint16_t>(procedure.words.size() * 2));
    for (uint16_t word : procedure.words) PutWord(out, word);
    out += kTrailerStart;
    PutWord(out, procedure.lineCount);
    out += kTrailerEnd;
    out += declarations ? '\x01' : '\x00';
}

}  // namespace

bool IsModuleImage(std::string_view bytes, size_t at) {
    return bytes.size() >= at + 4 && static_cast<uint8_t>(bytes[at]) == kFamily &&
           bytes.substr(at + 2, 2) == kFamilyTail;
}

uint16_t FirstNameOffset() { return kFirstName; }

uint16_t NameEntrySize(std::string_view name) {
    return static_cast<uint16_t>(4 + (IsLineNumber(name) ? 2 : name.size()));
}

ModuleImage ReadModuleImage(std::string_view bytes, size_t at, const std::string& file, size_t& end) {
    Reader reader(bytes, at, file);
    if (!IsModuleImage(bytes, at)) reader.Fail("the code is not in Visual Basic's binary format");
    const auto version = static_cast<uint8_t>(bytes[at + 1]);
    if (version == kVersion2)
        reader.Fail(
            "the code is in Visual Basic 2.0's binary format, whose tokens this host does not read; save it as text");
    if (version != kVersion3) reader.Fail("the code is in a binary format of Visual Basic this host does not know");
    if (bytes.substr(at, kFixedHeader.size()) != kFixedHeader)
        reader.Fail("the module's header is not Visual Basic 3.0's");
    ModuleImage image;
    reader.Skip(kFixedHeader.size(), "the module's header");
    image.editorWord = reader.Word("the module's header");
    reader.Word("the module's header");
    const uint16_t tableSize = reader.Word("the module's header");
    if (reader.at() != at + kNameTableAt) reader.Fail("the module's header is out of shape");
    if (tableSize < kFirstName) reader.Fail("the name table is shorter than its buckets");
    image.names = ReadNames(reader, tableSize);
    image.procedures.push_back(ReadStream(reader, {}, true));
    while (true) {
        const uint8_t tag = reader.Byte("the list of procedures");
        if (tag == kEndTag) break;
        if (tag != kProcedureTag) reader.Fail("expected a procedure or the module's end");
        Procedure procedure;
        procedure.name = reader.Text(reader.Word("a procedure's name"), "a procedure's name");
        for (uint8_t& byte : procedure.header) byte = reader.Byte("a procedure's header");
        // 01 Sub or 02 Function, its type (none for a Sub), 30.
        const auto [kind, type, last] = procedure.header;
        const auto typeOnly = static_cast<uint8_t>(type & ~kTypeEditorBit);
        if ((kind != kSubHeader && kind != kFunctionHeader) || typeOnly > 7 || (kind == kSubHeader && typeOnly != 0) ||
            (last & ~kLastEditorBit) != kHeaderEnd)
            reader.Fail("a procedure's header is not known");
        image.procedures.push_back(ReadStream(reader, std::move(procedure), false));
    }
    end = reader.at();
    return image;
}

std::string WriteModuleImage(const ModuleImage& image) {
    std::string table(kFirstName, '\0');
    std::vector<uint16_t> buckets(kBucketCount, 0);
    for (const auto& [offset, name] : image.names) {
        if (offset != table.size()) throw std::logic_error("names out of their laid-out order");
        const uint16_t bucket = Bucket(name);
        PutWord(table, buckets[bucket]);
        buckets[bucket] = offset;
        if (IsLineNumber(name)) {
            table += static_cast<char>(kNumberName);
            table += '\x02';
            PutWord(table, static_cast<uint16_t>(std::stoul(name)));
        } else {
            table += '\0';
            table += static_cast<char>(name.size());
            table += name;
        }
    }
    const auto tableSize = static_cast<uint16_t>(table.size());
    table[2] = 0x1A;
    for (uint16_t i = 0; i < kBucketCount; ++i) {
        table[4 + 2 * i] = static_cast<char>(buckets[i] & 0xFF);
        table[5 + 2 * i] = static_cast<char>(buckets[i] >> 8);
    }
    table[0x56] = static_cast<char>(tableSize & 0xFF);
    table[0x57] = static_cast<char>(tableSize >> 8);

    std::string out(kFixedHeader);
    PutWord(out, image.editorWord);
    PutWord(out, image.editorWord);
    PutWord(out, tableSize);
    out += table;
    for (size_t i = 0; i < image.procedures.size(); ++i) {
        const Procedure& procedure = image.procedures[i];
        if (i > 0) {
            out += static_cast<char>(kProcedureTag);
            PutWord(out, static_cast<uint16_t>(procedure.name.size()));
            out += procedure.name;
            for (uint8_t byte : procedure.header) out += static_cast<char>(byte);
        }
        PutStream(out, procedure, i == 0);
    }
    out += static_cast<char>(kEndTag);
    return out;
}

}  // namespace vbhost::tokenized
