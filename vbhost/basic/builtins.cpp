#include "vbhost/basic/builtins.h"

#include <string>
#include <unordered_map>

#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

// Upper-case names as spelled, with their $.
const std::unordered_map<std::string, const Builtin*>& Table() {
    static const std::unordered_map<std::string, const Builtin*> table = [] {
        std::unordered_map<std::string, const Builtin*> built;
        for (auto family : {StringBuiltins(), NumberBuiltins(), DateBuiltins(), FileBuiltins(), SystemBuiltins(),
                            PictureBuiltins(), VariantBuiltins()})
            for (const Builtin& builtin : family) built.emplace(UpperCase(builtin.name), &builtin);
        return built;
    }();
    return table;
}

const Builtin* Find(const std::string& name) {
    auto found = Table().find(name);
    return found == Table().end() ? nullptr : found->second;
}

}  // namespace

const Builtin* FindBuiltin(std::string_view name, char suffix, bool variantForms) {
    std::string upper = UpperCase(name);
    if (suffix == '$') return Find(upper + "$");
    if (suffix != 0) return nullptr;
    const Builtin* own = Find(upper);
    const Builtin* withDollar = Find(upper + "$");
    if (own != nullptr && (variantForms || own->result != ValueKind::Variant || withDollar == nullptr)) return own;
    return withDollar;
}

}  // namespace vbhost::basic
