// WriteBinaryForm: a parsed text form laid out as Visual Basic 3.0 saved it in binary, for the
// tests' own binary fixtures and for checking that the reader keeps everything it reads.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>

#include "vbhost/forms/binary_classes.h"
#include "vbhost/forms/binary_form.h"
#include "vbhost/forms/binary_layout.h"
#include "vbhost/forms/form_stash.h"
#include "vbhost/forms/form_text.h"
#include "vbhost/source_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/tokenized_module.h"

namespace vbhost {

namespace {

using namespace binary_layout;

constexpr std::string_view kPositions[] = {"Left", "Top", "Width", "Height"};
constexpr std::string_view kFont[] = {"FontName",   "FontSize",       "FontBold",
                                      "FontItalic", "FontStrikethru", "FontUnderline"};

void PutWord(std::string& out, uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

void PutLong(std::string& out, uint32_t value) {
    PutWord(out, static_cast<uint16_t>(value & 0xFFFF));
    PutWord(out, static_cast<uint16_t>(value >> 16));
}

bool IsMenu(const ControlBlock& block) { return SameName(block.className, "Menu"); }

class Writer {
public:
    Writer(const FormFile& form, const std::string& file) : form_(form), file_(file) {}

    std::string Write() {
        std::string description = Record(form_.form, true);
        std::vector<const ControlBlock*> menus;
        std::vector<const ControlBlock*> controls;
        for (const ControlBlock& child : form_.form.children) (IsMenu(child) ? menus : controls).push_back(&child);
        Controls(controls, description);
        if (!menus.empty()) {
            description += static_cast<char>(kMenus);
            Menus(menus, description);
        }
        description += static_cast<char>(kEndOfControls);
        const std::string code = tokenized::TokenizedModule(form_.code, file_);
        std::string out(kVersion3Header);
        if (numbers_.size() > 0xFF) Fail(form_.form, "a binary form numbers at most 255 controls");
        out += static_cast<char>(numbers_.size());
        PutLong(out, static_cast<uint32_t>(description.size() + 4));
        out += description;
        PutLong(out, static_cast<uint32_t>(4 + code.size()));
        return out + code;
    }

private:
    [[noreturn]] void Fail(const ControlBlock& block, const std::string& message) const {
        throw BinaryFileError(file_, 0, "line " + std::to_string(block.line) + ": " + message);
    }

    // Siblings one after the other, 01 before the first inside each, 02 after the last.
    void Controls(const std::vector<const ControlBlock*>& blocks, std::string& out) {
        if (blocks.empty()) return;
        for (size_t i = 0; i < blocks.size(); ++i) {
            if (IsMenu(*blocks[i])) Fail(*blocks[i], "a menu lies on the form or in another menu");
            out += static_cast<char>(i == 0 ? kFirstInside : kBeside);
            out += Record(*blocks[i], false);
            std::vector<const ControlBlock*> inside;
            for (const ControlBlock& child : blocks[i]->children) inside.push_back(&child);
            Controls(inside, out);
        }
        out += static_cast<char>(kNoMoreInside);
    }

    // Each menu then 02 before the next; 03 for every level a menu's last item closes.
    void Menus(const std::vector<const ControlBlock*>& menus, std::string& out) {
        for (size_t i = 0; i < menus.size(); ++i) {
            if (i > 0) out += static_cast<char>(kNextMenu);
            out += Record(*menus[i], false);
            if (!menus[i]->children.empty()) {
                out += static_cast<char>(kNextMenu);
                std::vector<const ControlBlock*> items;
                for (const ControlBlock& child : menus[i]->children) {
                    if (!IsMenu(child)) Fail(child, "a menu holds menus only");
                    items.push_back(&child);
                }
                Menus(items, out);
            }
        }
        out += static_cast<char>(kMenuLevelUp);
    }

    std::string Record(const ControlBlock& block, bool isForm) {
        const BinaryClass* binaryClass = BinaryClassNamed(block.className);
        if (binaryClass == nullptr) Fail(block, "class " + block.className + " is not kept in binary forms");
        if (isForm != (SameName(block.className, "Form") || SameName(block.className, "MDIForm")))
            Fail(block, "a form file's outer block is its form, and only it");
        const std::optional<std::string> index = Value(block, "Index");
        std::string body;
        body += static_cast<char>(isForm ? 0 : Number(block.name));
        if (index) PutWord(body, static_cast<uint16_t>(Integer(block, "Index", *index, -32768, 65535)));
        ShortText(block, block.name, body);
        body += static_cast<char>(binaryClass->code);
        if (binaryClass->code == kCustomClassCode) ShortText(block, block.className, body);
        // Each group in the order of the properties' numbers.
        for (const bool shapesWindow : {true, false}) {
            std::map<uint8_t, std::string> group;
            for (const BinaryProperty& property : binaryClass->properties)
                if (property.shapesWindow == shapesWindow) Property(property, block, group[property.number]);
            if (!shapesWindow) MenuFlags(block, group);
            for (const auto& [number, bytes] : group) body += bytes;
            body += static_cast<char>(kEndOfGroup);
        }
        Unkept(*binaryClass, block, isForm);
        std::string record;
        PutLong(record, static_cast<uint32_t>(body.size() + 4) | (index ? kArrayElement : 0));
        return record + body;
    }

    // Names are numbered from 1 as they first come; the elements of an array share one.
    uint8_t Number(const std::string& name) {
        auto [known, added] = numbers_.emplace(UpperCase(name), static_cast<uint8_t>(numbers_.size() + 1));
        return known->second;
    }

    static void MenuFlags(const ControlBlock& block, std::map<uint8_t, std::string>& group) {
        if (!IsMenu(block)) return;
        if (Value(block, "Caption") == "\"-\"")
            group[kMenuIsSeparator] = {static_cast<char>(kMenuIsSeparator), static_cast<char>(kMenuFlagSet)};
        if (!block.children.empty())
            group[kMenuHasItems] = {static_cast<char>(kMenuHasItems), static_cast<char>(kMenuFlagSet)};
    }

    // Every property of the text must have gone into the record.
    void Unkept(const BinaryClass& binaryClass, const ControlBlock& block, bool isForm) const {
        for (const PropertyLine& line : block.properties) {
            if (SameName(line.name, "Index") || IsWorkedOutProperty(block, line.name, isForm)) continue;
            const bool kept = std::ranges::any_of(
                binaryClass.properties, [&](const BinaryProperty& property) { return Covers(property, line.name); });
            if (!kept) Fail(block, line.name + " of a " + block.className + " is not kept in binary forms");
        }
    }

    static bool Covers(const BinaryProperty& property, std::string_view name) {
        switch (property.encoding) {
        case BinaryEncoding::Position16:
        case BinaryEncoding::Position32:
            return std::ranges::any_of(kPositions, [&](std::string_view p) { return SameName(p, name); });
        case BinaryEncoding::IconPosition: return SameName(name, "Left") || SameName(name, "Top");
        case BinaryEncoding::DrawingFlags: return SameName(name, "AutoRedraw") || SameName(name, "ScaleMode");
        case BinaryEncoding::Font:
            return std::ranges::any_of(kFont, [&](std::string_view p) { return SameName(p, name); });
        case BinaryEncoding::RestoreBounds: return false;
        default: return SameName(property.name, name);
        }
    }

    static std::optional<std::string> Value(const ControlBlock& block, std::string_view name) {
        auto found =
            std::ranges::find_if(block.properties, [&](const PropertyLine& p) { return SameName(p.name, name); });
        if (found == block.properties.end()) return std::nullopt;
        return found->value;
    }

    int64_t Integer(const ControlBlock& block, std::string_view name, std::string_view text, int64_t least,
                    int64_t most) const {
        int64_t value = 0;
        std::string_view digits = text;
        int base = 10;
        if (digits.size() > 2 && digits[0] == '&' && (digits[1] == 'H' || digits[1] == 'h')) {
            digits.remove_prefix(2);
            if (digits.ends_with('&')) digits.remove_suffix(1);
            base = 16;
        }
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
        if (error != std::errc{} || end != digits.data() + digits.size() || value < least || value > most)
            Fail(block, std::string(name) + " = " + std::string(text) + " does not fit a binary form");
        return value;
    }

    std::string Text(const ControlBlock& block, std::string_view name, std::string_view text) const {
        if (text.size() < 2 || text.front() != '"' || text.back() != '"')
            Fail(block, std::string(name) + " is not a text in quotes");
        std::string characters;
        for (size_t i = 1; i + 1 < text.size(); ++i) {
            characters += text[i];
            if (text[i] == '"') ++i;
        }
        return characters;
    }

    void ShortText(const ControlBlock& block, const std::string& text, std::string& out) const {
        if (text.size() > 0xFF) Fail(block, "a name of more than 255 characters is not kept in a binary form");
        out += static_cast<char>(text.size());
        out += text;
    }

    void PropertyText(const ControlBlock& block, const std::string& text, std::string& out) const {
        if (text.size() < kLongText) return ShortText(block, text, out);
        if (text.size() > 0xFFFF) Fail(block, "a text of more than 65535 characters is not kept in a binary form");
        out += static_cast<char>(kLongText);
        PutWord(out, static_cast<uint16_t>(text.size()));
        out += text;
    }

    void Property(const BinaryProperty& property, const ControlBlock& block, std::string& out) const {
        using enum BinaryEncoding;
        const std::optional<std::string> value = Value(block, property.name);
        if (!value && property.encoding != DrawingFlags && property.encoding != RestoreBounds) return;
        const auto put = [&] { out += static_cast<char>(property.number); };
        switch (property.encoding) {
        case Text: put(); return PropertyText(block, this->Text(block, property.name, *value), out);
        case NoText:
            if (*value != "\"\"")
                Fail(block, std::string(property.name) + " of a " + block.className + " is kept only empty");
            return put();
        case Byte:
            put();
            out += static_cast<char>(Integer(block, property.name, *value, 0, 255));
            return;
        case Boolean:
            put();
            out += static_cast<char>(Integer(block, property.name, *value, -1, 0) == 0 ? 0 : 0xFF);
            return;
        case Word:
            put();
            if (SameName(property.name, "Shortcut")) {
                const std::optional<uint16_t> number = NumberOfShortcut(*value);
                if (!number) Fail(block, "the shortcut " + *value + " is not in the menu designer's list");
                return PutWord(out, *number);
            }
            return PutWord(out, static_cast<uint16_t>(Integer(block, property.name, *value, -32768, 65535)));
        case Long:
        case Colour:
            put();
            return PutLong(out, static_cast<uint32_t>(Integer(block, property.name, *value, INT32_MIN, UINT32_MAX)));
        case Position16:
        case Position32: put(); return Positions(block, property.encoding == Position16, out);
        case IconPosition:
            put();
            for (std::string_view name : {"Left", "Top"}) PositionWord(block, name, out);
            PutWord(out, kIconSize);
            return PutWord(out, kIconSize);
        case Font: put(); return FontOf(block, out);
        case Picture: put(); return PictureOf(block, property.name, *value, out);
        case DrawingFlags: {
            const std::optional<std::string> autoRedraw = Value(block, "AutoRedraw");
            const bool on = autoRedraw && Integer(block, "AutoRedraw", *autoRedraw, -1, 0) != 0;
            const std::optional<std::string> scaleMode = Value(block, "ScaleMode");
            const auto scale =
                static_cast<uint32_t>(scaleMode ? Integer(block, "ScaleMode", *scaleMode, 1, 7) : kTwipScale);
            put();
            return PutLong(out, kDrawingBase | (on ? kAutoRedraw : 0) | scale);
        }
        case RestoreBounds: {
            const std::optional<std::string> repeated = Value(block, property.name);
            if (!repeated) return;
            put();
            return PutLong(out, static_cast<uint32_t>(Integer(block, property.name, *repeated, INT32_MIN, INT32_MAX)));
        }
        }
    }

    void Positions(const ControlBlock& block, bool words, std::string& out) const {
        for (std::string_view name : kPositions) {
            if (words) {
                PositionWord(block, name, out);
                continue;
            }
            const std::optional<std::string> value = Value(block, name);
            if (!value) Fail(block, "a binary form keeps Left, Top, Width and Height together");
            PutLong(out, static_cast<uint32_t>(Integer(block, name, *value, INT32_MIN, INT32_MAX)));
        }
    }

    void PositionWord(const ControlBlock& block, std::string_view name, std::string& out) const {
        const std::optional<std::string> value = Value(block, name);
        if (!value) Fail(block, "a binary form keeps Left, Top, Width and Height together");
        PutWord(out, static_cast<uint16_t>(Integer(block, name, *value, -32768, 32767)));
    }

    void FontOf(const ControlBlock& block, std::string& out) const {
        std::optional<std::string> values[std::size(kFont)];
        for (size_t i = 0; i < std::size(kFont); ++i) {
            values[i] = Value(block, kFont[i]);
            if (!values[i]) Fail(block, "a binary form keeps the six Font properties together");
        }
        ShortText(block, Text(block, "FontName", *values[0]), out);
        float size = 0;
        auto [end, error] = std::from_chars(values[1]->data(), values[1]->data() + values[1]->size(), size);
        if (error != std::errc{} || end != values[1]->data() + values[1]->size())
            Fail(block, "FontSize is not a number");
        char bits[sizeof size];
        std::memcpy(bits, &size, sizeof size);
        out.append(bits, sizeof bits);
        uint8_t styles = 0;
        constexpr uint8_t kStyles[] = {kBold, kItalic, kStrikethru, kUnderline};
        for (size_t i = 0; i < std::size(kStyles); ++i)
            if (Integer(block, kFont[i + 2], *values[i + 2], -1, 0) != 0) styles |= kStyles[i];
        out += static_cast<char>(styles);
    }

    // A picture's bytes come from the stash entry the value names: its size, then them.
    void PictureOf(const ControlBlock& block, std::string_view name, const std::string& value, std::string& out) const {
        const std::optional<StashReference> reference = ParseStashReference(value);
        if (!reference) Fail(block, std::string(name) + " is no entry of the .FRX");
        const std::string_view stash = form_.stash;
        if (reference->offset > stash.size() || stash.size() - reference->offset < 4)
            Fail(block, std::string(name) + " lies beyond the end of the .FRX");
        uint32_t size = 0;
        for (int i = 3; i >= 0; --i)
            size = (size << 8) | static_cast<uint8_t>(stash[reference->offset + static_cast<size_t>(i)]);
        const size_t bytes = size == static_cast<uint32_t>(kNoPicture) ? 0 : size;
        if (bytes > stash.size() - reference->offset - 4)
            Fail(block, std::string(name) + " runs past the end of the .FRX");
        out += stash.substr(reference->offset, bytes + 4);
    }

    const FormFile& form_;
    const std::string& file_;
    std::map<std::string, uint8_t> numbers_;  // by upper-case name
};

}  // namespace

std::string WriteBinaryForm(const FormFile& form, const std::string& file) { return Writer(form, file).Write(); }

}  // namespace vbhost
