#include "win16/dos/host_folder/rooted_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

namespace win16 {

namespace {

constexpr int kMostLinks = 40;  // the host's own limit

std::filesystem::path CanonicalFolder(const std::filesystem::path& folder) {
    std::error_code error;
    auto canonical = std::filesystem::canonical(folder, error);
    return error ? std::filesystem::absolute(folder).lexically_normal() : canonical;
}

// The target of the link `name` in `folder`; EINVAL when it is not a link.
int ReadLink(int folder, const std::string& name, std::string& target) {
    char buffer[PATH_MAX];
    ssize_t length = readlinkat(folder, name.c_str(), buffer, sizeof buffer);
    if (length < 0) return errno;
    if (static_cast<size_t>(length) == sizeof buffer) return ENAMETOOLONG;
    target.assign(buffer, static_cast<size_t>(length));
    return 0;
}

}  // namespace

RootedFolder::RootedFolder(const std::filesystem::path& folder)
    : path_(CanonicalFolder(folder)), root_(open(path_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}

int RootedFolder::Splice(const std::string& target, std::deque<std::string>& left,
                         std::vector<UniqueFd>& folders) const {
    std::filesystem::path link(target);
    if (link.is_absolute()) {
        // The host only tells where the target leads; what lies there is walked from the root.
        std::error_code error;
        link = std::filesystem::weakly_canonical(link, error).lexically_relative(path_);
        if (error || link.empty() || *link.begin() == "..") return EXDEV;
        folders.clear();
    }
    left.insert(left.begin(), link.begin(), link.end());
    return 0;
}

int RootedFolder::OpenBeneath(const DrivePath& path, int flags, mode_t mode, UniqueFd& opened) const {
    if (!root_) return ENOENT;
    if (withoutOpenat2_) return kWalkInstead;
    std::string joined;
    for (const std::string& name : path) joined += (joined.empty() ? "" : "/") + name;
    open_how how{};
    how.flags = static_cast<uint64_t>(flags);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    auto descriptor = syscall(SYS_openat2, root_.get(), joined.empty() ? "." : joined.c_str(), &how, sizeof how);
    if (descriptor >= 0) {
        opened = UniqueFd(static_cast<int>(descriptor));
        return 0;
    }
    if (errno == ENOSYS || errno == EPERM) withoutOpenat2_ = true;
    // EXDEV: a link that may yet lead inside by an absolute path; ELOOP: one Walk counts itself.
    if (errno == ENOSYS || errno == EPERM || errno == EXDEV || errno == ELOOP || errno == EAGAIN) return kWalkInstead;
    return errno;
}

int RootedFolder::Walk(const DrivePath& path, bool followLast, Location& location) const {
    if (!root_) return ENOENT;
    std::vector<UniqueFd> folders;  // below the root, down to where the walk stands
    std::deque<std::string> left(path.begin(), path.end());
    std::string name;
    for (int links = 0; !left.empty(); name.clear()) {
        name = std::move(left.front());
        left.pop_front();
        if (name == "..") {
            if (folders.empty()) return EXDEV;
            folders.pop_back();
        }
        if (name.empty() || name == "." || name == "..") continue;
        bool last = left.empty();
        if (last && !followLast) break;
        int folder = folders.empty() ? root_.get() : folders.back().get();
        if (!last) {
            UniqueFd opened(openat(folder, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (opened) {
                folders.push_back(std::move(opened));
                continue;
            }
            if (errno != ENOTDIR) return errno;  // not a folder: a link, or a file
        }
        std::string target;
        int error = ReadLink(folder, name, target);
        if (last && (error == EINVAL || error == ENOENT)) break;  // the entry itself, or a name not taken
        if (error != 0) return error == EINVAL ? ENOTDIR : error;
        if (++links > kMostLinks) return ELOOP;
        if (int spliced = Splice(target, left, folders)) return spliced;
    }
    location.folder = folders.empty() ? root_.get() : folders.back().get();
    location.held = folders.empty() ? UniqueFd() : std::move(folders.back());
    location.name = std::move(name);
    return 0;
}

}  // namespace win16
