#include "vbhost/forms/form_stash.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "vbhost/forms/property_error.h"
#include "vbhost/source_text.h"

namespace vbhost {

namespace {

// More than any form of the time stashed; a file beyond it is none of theirs.
constexpr std::uintmax_t kLargestStash = 64 * 1024 * 1024;

std::string Hex(uint32_t offset) {
    char digits[9];
    auto end = std::to_chars(digits, digits + sizeof digits, offset, 16).ptr;
    std::string text(digits, end);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return std::string(text.size() < 4 ? 4 - text.size() : 0, '0') + text;
}

}  // namespace

std::optional<StashReference> ParseStashReference(std::string_view value) {
    const size_t colon = value.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view file = Trim(value.substr(0, colon));
    std::string_view digits = Trim(value.substr(colon + 1));
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"') file = file.substr(1, file.size() - 2);
    if (file.size() < 5 || !SameName(file.substr(file.size() - 4), ".FRX") ||
        file.find_first_of("\\/:\"") != std::string_view::npos)
        return std::nullopt;
    uint32_t offset = 0;
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), offset, 16);
    if (digits.empty() || parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size()) return std::nullopt;
    return StashReference{std::string(file), offset};
}

// The bytes of one entry from its offset on, taken in order; every read is checked against the
// end of the stash.
class FormStash::Entry {
public:
    Entry(const std::string& bytes, const StashReference& reference) : bytes_(bytes), reference_(reference) {
        at_ = reference.offset;
        if (at_ >= bytes.size()) Fail("lies beyond its end");
    }
    uint32_t Number(int size) {
        const std::string_view taken = Take(static_cast<size_t>(size));
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = (value << 8) | static_cast<unsigned char>(taken[static_cast<size_t>(i)]);
        return value;
    }
    std::string Characters(size_t count) { return std::string(Take(count)); }
    std::string Rest(size_t most) { return Characters(std::min(most, bytes_.size() - at_)); }

private:
    std::string_view Take(size_t count) {
        if (count > bytes_.size() - at_) Fail("runs past its end");
        std::string_view taken = std::string_view(bytes_).substr(at_, count);
        at_ += count;
        return taken;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw PropertyError(kInvalidPropertyValue,
                            "the entry at " + Hex(reference_.offset) + " of " + reference_.file + " " + what);
    }

    const std::string& bytes_;
    const StashReference& reference_;
    size_t at_ = 0;
};

FormStash::FormStash(const std::filesystem::path& formFile, std::string_view own) : folder_(formFile.parent_path()) {
    if (!own.empty()) files_.emplace(UpperCase(formFile.stem().string() + ".FRX"), own);
}

FormStash::Entry FormStash::At(const StashReference& reference) {
    const std::string key = UpperCase(reference.file);
    auto known = files_.find(key);
    if (known == files_.end()) {
        std::error_code error;
        std::optional<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.empty() ? "." : folder_, error))
            if (SameName(entry.path().filename().string(), reference.file) && entry.is_regular_file(error))
                found = entry.path();
        if (!found || std::filesystem::file_size(*found, error) > kLargestStash)
            throw PropertyError(kInvalidPropertyValue, reference.file + " is not beside the form");
        std::ifstream in(*found, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        known = files_.emplace(key, bytes.str()).first;
    }
    return Entry(known->second, reference);
}

std::string FormStash::Block(const StashReference& reference) {
    Entry entry = At(reference);
    return entry.Characters(entry.Number(4));
}

std::optional<std::string> FormStash::Picture(const StashReference& reference) {
    constexpr uint32_t kNoPicture = 0xFFFFFFFF;
    Entry entry = At(reference);
    const uint32_t length = entry.Number(4);
    if (length == kNoPicture) return std::nullopt;
    return entry.Characters(length);
}

std::string FormStash::From(const StashReference& reference, size_t most) { return At(reference).Rest(most); }

std::string FormStash::BoxText(const StashReference& reference) {
    Entry entry = At(reference);
    uint32_t length = entry.Number(1);
    if (length == 0xFF) length = entry.Number(2);
    return entry.Characters(length);
}

std::vector<std::string> FormStash::List(const StashReference& reference) {
    Entry entry = At(reference);
    const uint32_t count = entry.Number(2);
    entry.Number(2);  // the longest item's length
    std::vector<std::string> items;
    for (uint32_t i = 0; i < count; ++i) items.push_back(entry.Characters(entry.Number(2)));
    return items;
}

std::vector<int32_t> FormStash::Numbers(const StashReference& reference) {
    Entry entry = At(reference);
    const uint32_t count = entry.Number(2);
    std::vector<int32_t> numbers;
    for (uint32_t i = 0; i < count; ++i) numbers.push_back(static_cast<int32_t>(entry.Number(4)));
    return numbers;
}

}  // namespace vbhost
