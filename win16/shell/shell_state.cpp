#include "win16/shell/shell_state.h"

namespace win16 {

DWORD ShellState::Open(std::string path) {
    keys_[next_] = std::move(path);
    return next_++;
}

std::optional<std::string> ShellState::OpenKey(DWORD key) const {
    auto found = keys_.find(key);
    return found == keys_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace win16
