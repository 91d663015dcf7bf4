// What SHELL keeps for the running program: the keys of the registration database it has open.
#pragma once
#include <map>
#include <optional>
#include <string>

#include "win16/types.h"

namespace win16 {

class ShellState {
public:
    // A new handle for the key at `path`.
    DWORD Open(std::string path);
    bool Close(DWORD key) { return keys_.erase(key) != 0; }
    std::optional<std::string> OpenKey(DWORD key) const;

private:
    std::map<DWORD, std::string> keys_;
    DWORD next_ = 0x100;
};

}  // namespace win16
