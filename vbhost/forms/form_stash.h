// The binary stash a form of Visual Basic 2.0 or 3.0 keeps beside it (FORM1.FRX), which the form
// file points into with a value such as "FORM1.FRX":0000 (or FORM1.FRX:0000, unquoted, as 2.00
// wrote it): the offset of one entry. A picture (Icon, Picture, DragIcon) is a 4-byte length and
// the picture's file as it stands (an icon, a bitmap, a metafile); a long text a 4-byte length
// and its characters, a text box's Text one byte of length (or 0xFF and 2 bytes) and its
// characters; a list a 2-byte count, the 2-byte length of its longest item, then each item as a
// 2-byte length and its characters; a list's numbers (ItemData) a 2-byte count and a 4-byte
// number each. Numbers are little-endian. The stash is found beside the form by its file name in
// any case, and nothing else is read.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vbhost {

struct StashReference {
    std::string file;  // the name alone: "FORM1.FRX"
    uint32_t offset = 0;
};

// None when the value is no reference into a stash.
std::optional<StashReference> ParseStashReference(std::string_view value);

class FormStash {
public:
    // `own`, when not empty, is the form's stash itself (a binary form carries it), under the form's
    // name with .FRX.
    explicit FormStash(const std::filesystem::path& formFile, std::string_view own = {});

    // Each throws PropertyError (380) for a stash that is not there, or an entry that does not
    // lie within it.
    // A 4-byte length and that many bytes: a picture's file, a long text.
    std::string Block(const StashReference& reference);
    // A picture's file, or none for the length FFFFFFFF, which a binary form keeps for a picture
    // taken away and converting to text keeps in the stash.
    std::optional<std::string> Picture(const StashReference& reference);
    std::string BoxText(const StashReference& reference);
    std::vector<std::string> List(const StashReference& reference);
    std::vector<int32_t> Numbers(const StashReference& reference);
    // The stash from the entry on, at most `most` bytes: an entry in a control's own layout.
    std::string From(const StashReference& reference, size_t most);

private:
    class Entry;
    Entry At(const StashReference& reference);

    std::filesystem::path folder_;
    std::map<std::string, std::string> files_;  // by upper-case name
};

}  // namespace vbhost
