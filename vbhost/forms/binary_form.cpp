#include "vbhost/forms/binary_form.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "vbhost/forms/binary_classes.h"
#include "vbhost/forms/binary_layout.h"
#include "vbhost/source_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/tokenized_module.h"

namespace vbhost {

namespace {

using namespace binary_layout;

// Pieces joined into one message (GCC 12 warns wrongly about "text" + std::string chains).
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (std::string_view piece : pieces) joined += piece;
    return joined;
}

std::string Colour(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "&H%08X&", value);
    return text;
}

std::string SingleText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

class Reader {
public:
    Reader(std::string_view bytes, const std::string& file)
        : bytes_(bytes),
          file_(file),
          frxName_(UpperCase(std::filesystem::path(file).stem().string()) + ".FRX"),
          limit_(bytes.size()) {}

    FormFile Read() {
        Header();
        at_ = kCountAt + 1;
        const uint32_t descriptionSize = Long();
        const size_t codeAt = kFormRecordAt + descriptionSize;
        if (codeAt > bytes_.size()) Fail("the form's description runs past the end of the file");
        FormFile result;
        result.version = "2.00";
        at_ = kFormRecordAt;
        result.form = Record(false);
        Controls(result.form);
        if (Byte("the form's end") == kMenus) {
            Menus(result.form);
            if (Byte("the form's end") != kEndOfControls) Fail("the menus do not end where the form's code begins");
        }
        if (at_ + 4 != codeAt) Fail("the form's description does not end where its header says");
        if (Long() != bytes_.size() - codeAt + 4) {
            at_ -= 4;
            Fail("the size of the form's code does not match the file's");
        }
        size_t end = 0;
        result.code = tokenized::CodeText(bytes_, at_, file_, end);
        if (end != bytes_.size()) Fail("bytes follow the form's code");
        result.codeLine = 1;
        result.stash = std::move(frx_);
        return result;
    }

private:
    void Header() {
        if (!IsBinaryForm(bytes_)) Fail("the form is not in Visual Basic's binary format");
        const auto version = static_cast<uint8_t>(bytes_[0]);
        if (version == kVersion2)
            Fail("the form is in Visual Basic 2.0's binary format, which this host does not read; save it as text");
        if (version != kVersion3 || bytes_.substr(0, 3) != kVersion3Header.substr(0, 3) ||
            (static_cast<uint8_t>(bytes_[3]) & ~kKnownHeaderFlags) != 0)
            Fail("the form is in a binary format of Visual Basic this host does not know");
    }

    [[noreturn]] void Fail(const std::string& message) const { throw BinaryFileError(file_, at_, message); }

    void Need(size_t count, const char* what) const {
        if (at_ + count > limit_) Fail(Joined({"the form ends inside ", what}));
    }
    uint8_t Byte(const char* what) {
        Need(1, what);
        return static_cast<uint8_t>(bytes_[at_++]);
    }
    uint16_t Word(const char* what = "a number") {
        Need(2, what);
        const auto value =
            static_cast<uint16_t>(static_cast<uint8_t>(bytes_[at_]) | (static_cast<uint8_t>(bytes_[at_ + 1]) << 8));
        at_ += 2;
        return value;
    }
    uint32_t Long(const char* what = "a number") {
        const uint16_t low = Word(what);
        return low | (static_cast<uint32_t>(Word(what)) << 16);
    }
    std::string Characters(size_t count, const char* what) {
        Need(count, what);
        std::string text(bytes_.substr(at_, count));
        at_ += count;
        return text;
    }
    std::string ShortText(const char* what) { return Characters(Byte(what), what); }
    // A property's text: its length in a byte, or FF and a word for a longer one.
    std::string PropertyText() {
        const uint8_t length = Byte("a text");
        return Characters(length == kLongText ? Word("a text") : length, "a text");
    }

    // The records of the controls inside `parent`, and of theirs.
    void Controls(ControlBlock& form) {
        if (Byte("the list of controls") != kFirstInside) {
            --at_;
            return;
        }
        std::vector<ControlBlock*> containers{&form};
        form.children.push_back(Record(true));
        ControlBlock* last = &form.children.back();
        while (true) {
            const uint8_t where = Byte("the list of controls");
            if (where == kFirstInside) {
                containers.push_back(last);
            } else if (where == kBeside) {
                if (containers.empty()) Fail("a control beside the form");
            } else if (where == kNoMoreInside) {
                if (containers.empty()) Fail("more controls end than began");
                containers.pop_back();
                if (containers.empty()) return;
                continue;
            } else {
                Fail(Joined({"expected where the next control goes, found ", std::to_string(where)}));
            }
            containers.back()->children.push_back(Record(true));
            last = &containers.back()->children.back();
        }
    }

    void Menus(ControlBlock& form) {
        std::vector<ControlBlock*> containers{&form};
        bool hasItems = false;
        while (true) {
            ControlBlock& menu = containers.back()->children.emplace_back(Record(true, &hasItems));
            if (menu.className != "Menu") Fail(Joined({"a ", menu.className, " among the menus"}));
            if (hasItems) containers.push_back(&menu);
            while (true) {
                const uint8_t where = Byte("the list of menus");
                if (where == kNextMenu) break;
                if (where != kMenuLevelUp)
                    Fail(Joined({"expected where the next menu goes, found ", std::to_string(where)}));
                containers.pop_back();
                if (containers.empty()) return;
            }
        }
    }

    ControlBlock Record(bool control, bool* menuHasItems = nullptr) {
        const size_t start = at_;
        limit_ = bytes_.size();
        const uint32_t head = Long("a record");
        const uint32_t length = head & ~kArrayElement;
        if (length < 8 || length > bytes_.size() - start) Fail("a record's length runs past the end of the form");
        limit_ = start + length;
        Byte("a record");
        ControlBlock block;
        block.line = static_cast<int>(start);
        std::optional<uint16_t> index;
        if ((head & kArrayElement) != 0) index = Word("a record");
        block.name = ShortText("a control's name");
        if (block.name.empty()) Fail("a control without a name");
        const uint8_t code = Byte("a record's class");
        const BinaryClass* binaryClass = nullptr;
        if (code == kCustomClassCode) {
            block.className = ShortText("a class name");
            binaryClass = BinaryCustomClassNamed(block.className);
            if (binaryClass == nullptr)
                Fail(Joined({"custom control ", block.className, " is not read from binary forms"}));
        } else {
            binaryClass = BinaryClassOfCode(code);
            if (binaryClass == nullptr) Fail(Joined({"control class ", std::to_string(code), " is not known"}));
            block.className = std::string(binaryClass->name);
        }
        if (control == (code == 0x0D || code == 0x14)) Fail("a form inside a form, or a control for a form");
        Properties(*binaryClass, block, menuHasItems);
        // Some classes keep the index again among their properties.
        const auto kept = std::ranges::find(block.properties, "Index", &PropertyLine::name);
        if (kept != block.properties.end() && (!index || kept->value != std::to_string(*index)))
            Fail("a control's Index differs from its record's");
        propertyAt_ = start;
        if (index && kept == block.properties.end()) Add(block, "Index", std::to_string(*index));
        if (at_ != limit_) Fail("a record's properties end before its length");
        limit_ = bytes_.size();
        return block;
    }

    void Properties(const BinaryClass& binaryClass, ControlBlock& block, bool* menuHasItems) {
        if (menuHasItems != nullptr) *menuHasItems = false;
        int group = 0;
        while (group < 2) {
            const size_t propertyAt = at_;
            propertyAt_ = propertyAt;
            const uint8_t number = Byte("the properties");
            if (number == kEndOfGroup) {
                ++group;
                continue;
            }
            if (menuHasItems != nullptr && (number == kMenuIsSeparator || number == kMenuHasItems)) {
                if (Byte("a menu") != kMenuFlagSet) Fail("a menu's flag is not FF");
                if (number == kMenuHasItems) *menuHasItems = true;
                continue;
            }
            const BinaryProperty* property = FindBinaryProperty(binaryClass, number);
            if (property == nullptr) {
                at_ = propertyAt;
                char text[16];
                std::snprintf(text, sizeof text, "%02X", number);
                Fail(Joined({"property ", text, " of a ", binaryClass.name, " is not known"}));
            }
            if (property->shapesWindow != (group == 0)) {
                at_ = propertyAt;
                Fail(Joined({property->name, " of a ", binaryClass.name, " is in the wrong group"}));
            }
            Value(*property, block);
        }
    }

    void Add(ControlBlock& block, std::string_view name, std::string value) {
        // Problems found later name the property's offset as a text form's name its line.
        block.properties.push_back({std::string(name), std::move(value), static_cast<int>(propertyAt_)});
    }

    std::string Boolean() {
        const uint8_t value = Byte("a property");
        if (value != 0 && value != 0xFF) Fail(Joined({"a True or False property holds ", std::to_string(value)}));
        return value == 0 ? "0" : "-1";
    }

    void Value(const BinaryProperty& property, ControlBlock& block) {
        static constexpr std::string_view kPositions[] = {"Left", "Top", "Width", "Height"};
        switch (property.encoding) {
        case BinaryEncoding::Text: return Add(block, property.name, QuotedText(PropertyText()));
        case BinaryEncoding::NoText: return Add(block, property.name, "\"\"");
        case BinaryEncoding::Byte: return Add(block, property.name, std::to_string(Byte("a property")));
        case BinaryEncoding::Boolean: return Add(block, property.name, Boolean());
        case BinaryEncoding::Word:
            if (property.name == "Shortcut") {
                const std::string shortcut = ShortcutOfNumber(Word());
                if (shortcut.empty()) Fail("a menu's shortcut is not known");
                return Add(block, property.name, shortcut);
            }
            return Add(block, property.name, std::to_string(static_cast<int16_t>(Word())));
        case BinaryEncoding::Long: return Add(block, property.name, std::to_string(static_cast<int32_t>(Long())));
        case BinaryEncoding::Colour: return Add(block, property.name, Colour(Long()));
        case BinaryEncoding::Position16:
            for (std::string_view name : kPositions) Add(block, name, std::to_string(static_cast<int16_t>(Word())));
            return;
        case BinaryEncoding::Position32:
            for (std::string_view name : kPositions) Add(block, name, std::to_string(static_cast<int32_t>(Long())));
            return;
        case BinaryEncoding::IconPosition:
            for (std::string_view name : {kPositions[0], kPositions[1]})
                Add(block, name, std::to_string(static_cast<int16_t>(Word())));
            Long("the size of a control's icon");
            return;
        case BinaryEncoding::Font: return Font(block);
        case BinaryEncoding::Picture: return Picture(property, block);
        case BinaryEncoding::DrawingFlags: {
            const uint32_t flags = Long();
            const uint32_t scaleMode = flags & kScaleModeBits;
            if ((flags & ~(kAutoRedraw | kScaleModeBits)) != kDrawingBase || scaleMode == 0)
                Fail(Joined({"drawing flags ", Colour(flags), " are not known"}));
            if ((flags & kAutoRedraw) != 0) Add(block, "AutoRedraw", "-1");
            if (scaleMode != kTwipScale) Add(block, "ScaleMode", std::to_string(scaleMode));
            return;
        }
        case BinaryEncoding::RestoreBounds: {
            const std::string value = std::to_string(static_cast<int32_t>(Long()));
            auto position = std::ranges::find(block.properties, property.name, &PropertyLine::name);
            if (position == block.properties.end() || position->value != value)
                Fail(Joined({"a form's second ", property.name, " differs from its first"}));
            return;
        }
        }
    }

    void Font(ControlBlock& block) {
        const std::string name = ShortText("a font's name");
        Need(5, "a font");
        float size = 0;
        std::memcpy(&size, bytes_.data() + at_, sizeof size);
        at_ += 4;
        const uint8_t styles = Byte("a font");
        Add(block, "FontBold", (styles & kBold) != 0 ? "-1" : "0");
        Add(block, "FontItalic", (styles & kItalic) != 0 ? "-1" : "0");
        Add(block, "FontName", QuotedText(name));
        Add(block, "FontSize", SingleText(size));
        Add(block, "FontStrikethru", (styles & kStrikethru) != 0 ? "-1" : "0");
        Add(block, "FontUnderline", (styles & kUnderline) != 0 ? "-1" : "0");
    }

    // A picture goes to the .FRX as a text form keeps it there: its size (FFFFFFFF for none, which
    // the form keeps when its picture was taken away), then its bytes.
    void Picture(const BinaryProperty& property, ControlBlock& block) {
        const auto size = static_cast<int32_t>(Long());
        if (size < kNoPicture) Fail("a picture's size is negative");
        const auto bytes = static_cast<size_t>(size == kNoPicture ? 0 : size);
        Need(bytes, "a picture");
        char reference[24];
        std::snprintf(reference, sizeof reference, ":%04X", static_cast<unsigned>(frx_.size()));
        frx_ += bytes_.substr(at_ - 4, bytes + 4);
        at_ += bytes;
        Add(block, property.name, frxName_ + reference);
    }

    std::string_view bytes_;
    const std::string& file_;
    const std::string frxName_;
    size_t limit_;
    size_t at_ = 0;
    size_t propertyAt_ = 0;
    std::string frx_;
};

}  // namespace

bool IsBinaryForm(std::string_view bytes) { return bytes.size() >= 4 && static_cast<uint8_t>(bytes[1]) == kFormFamily; }

FormFile ReadBinaryForm(std::string_view bytes, const std::string& file) { return Reader(bytes, file).Read(); }

}  // namespace vbhost
