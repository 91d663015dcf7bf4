#include "win16/dos/handler_support.h"

#include <algorithm>

#include "win16/dos/dos_errors.h"
#include "win16/memory/far_memory.h"

namespace win16 {

std::optional<std::string> ReadDosName(SEGPTR pointer) {
    auto bytes = FarBytesToLimit(pointer);
    auto end = std::find(bytes.begin(), bytes.begin() + std::min(bytes.size(), kMaxPathLength), BYTE{0});
    if (end == bytes.end() || end - bytes.begin() >= static_cast<std::ptrdiff_t>(kMaxPathLength)) return std::nullopt;
    return std::string(bytes.begin(), end);
}

WORD ResolveName(DosState& state, SEGPTR pointer, ResolvedPath& resolved) {
    auto name = ReadDosName(pointer);
    if (!name) return DosError::kPathNotFound;
    return state.drives.Resolve(*name, resolved);
}

std::optional<struct stat> HostStatus(const std::filesystem::path& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

WORD MissingNameError(const ResolvedPath& resolved, WORD invalidNameError) {
    return resolved.validName ? DosError::kFileNotFound : invalidNameError;
}

}  // namespace win16
