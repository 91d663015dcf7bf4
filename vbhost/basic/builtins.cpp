#include "vbhost/basic/builtins.h"

#include <string>
#include <unordered_map>

#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

// Upper-case names without their $.
const std::unordered_map<std::string, const Builtin*>& Table() {
    static const std::unordered_map<std::string, const Builtin*> table = [] {
        std::unordered_map<std::string, const Builtin*> built;
        for (auto family : {StringBuiltins(), NumberBuiltins(), DateBuiltins(), FileBuiltins(), SystemBuiltins(),
                            PictureBuiltins()}) {
            for (const Builtin& builtin : family) {
                std::string name = UpperCase(builtin.name);
                if (name.ends_with('$')) name.pop_back();
                built.emplace(name, &builtin);
            }
        }
        return built;
    }();
    return table;
}

}  // namespace

const Builtin* FindBuiltin(std::string_view name, char suffix) {
    auto found = Table().find(UpperCase(name));
    if (found == Table().end()) return nullptr;
    std::string_view own = found->second->name;
    bool dollar = own.ends_with('$');
    if (suffix != 0 && !(suffix == '$' && dollar)) return nullptr;
    return found->second;
}

}  // namespace vbhost::basic
