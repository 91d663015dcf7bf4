#include "vbhost/file_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "win16/code_page.h"
#include "win16/dos/unique_fd.h"

namespace vbhost {

namespace {

constexpr size_t kLongestProgramFile = 16 * 1024 * 1024;

constexpr char kDosEndOfFile = '\x1A';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Enough of a file to tell text from the rest.
constexpr size_t kLookedAt = 4096;

// None when the bytes are no UTF-8, or hold a character the Windows character set lacks.
std::optional<std::string> WindowsTextOfUtf8(std::string_view utf8) {
    std::string text;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x06 ? 2
                              : (lead >> 4) == 0x0E ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || at + length > utf8.size()) return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(utf8[at + i]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        std::optional<win16::BYTE> ansi = win16::AnsiOfUnicode(code);
        if (!ansi) return std::nullopt;
        text += static_cast<char>(*ansi);
        at += length;
    }
    return text;
}

bool IsControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != kDosEndOfFile;
}

}  // namespace

std::optional<std::string> ReadProgramFile(const std::filesystem::path& path, std::string& problem, bool fromPipe) {
    // Not blocking where no pipe is wanted: a FIFO's open must not wait for a writer.
    win16::UniqueFd file(open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (fromPipe ? 0 : O_NONBLOCK)));
    struct stat status;
    if (!file || fstat(file.get(), &status) != 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) problem = "is a directory, not a file";
    else if (!S_ISREG(status.st_mode) && !(fromPipe && S_ISFIFO(status.st_mode))) problem = "is not a regular file";
    if (!problem.empty()) return std::nullopt;
    std::string bytes;
    char buffer[65536];
    for (ssize_t got; (got = read(file.get(), buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<size_t>(got));
        if (bytes.size() > kLongestProgramFile) {
            problem = "is longer than 16 MB, more than any program's file";
            return std::nullopt;
        }
    }
    return bytes;
}

std::string FileText(std::string_view bytes) {
    bytes = bytes.substr(0, bytes.find(kDosEndOfFile));
    if (!bytes.starts_with(kByteOrderMark)) return std::string(bytes);
    bytes.remove_prefix(kByteOrderMark.size());
    return WindowsTextOfUtf8(bytes).value_or(std::string(bytes));
}

// Text holds no NUL, and a control character only here and there (an escape in a printer's text).
std::optional<std::string> NotTextProblem(std::string_view bytes, std::string_view what) {
    const std::string_view head = bytes.substr(0, kLookedAt);
    const auto controls = static_cast<size_t>(std::ranges::count_if(head, IsControl));
    if (head.find('\0') == std::string_view::npos && controls * 32 <= head.size()) return std::nullopt;
    if (head.starts_with("MZ")) return "the file is a compiled program (.EXE), not the text of a " + std::string(what);
    if (what == "form" || what == "module")
        return "the " + std::string(what) + " is saved in a binary format this host does not read; save it as text";
    return "the " + std::string(what) + " is not text";
}

}  // namespace vbhost
