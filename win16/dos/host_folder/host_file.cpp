#include "win16/dos/host_folder/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "win16/dos/host_folder/host_folder_drive.h"
#include "win16/dos/host_folder/host_status.h"
#include "win16/dos/host_folder/share_locks.h"

namespace win16 {

int HostFile::Status(EntryStatus& status) {
    struct stat host;
    if (fstat(descriptor_.get(), &host) != 0) return errno;
    status = StatusOf(host, drive_.attributes().Get(AttributePlace{descriptor_.get(), {}, true}, host));
    return 0;
}

int HostFile::QuickStatus(EntryStatus& status) {
    if (opened_) {  // asked as the open goes on: the status it just took
        status = QuickStatusOf(*opened_);
        opened_.reset();
        return 0;
    }
    struct stat host;
    if (fstat(descriptor_.get(), &host) != 0) return errno;
    status = QuickStatusOf(host);
    return 0;
}

int64_t HostFile::Read(std::span<BYTE> buffer, uint64_t position) {
    for (;;) {
        ssize_t got = pread(descriptor_.get(), buffer.data(), buffer.size(), static_cast<off_t>(position));
        if (got >= 0) return got;
        if (errno != EINTR) return -errno;
    }
}

int64_t HostFile::Write(std::span<const BYTE> buffer, uint64_t position) {
    opened_.reset();
    if (drive_.LimitsRoom()) {
        size_t fitting = 0;
        if (int error = Fitting(buffer.size(), position, fitting)) return -error;
        if (fitting == 0 && !buffer.empty()) return -ENOSPC;
        buffer = buffer.first(fitting);
    }
    for (;;) {
        ssize_t put = pwrite(descriptor_.get(), buffer.data(), buffer.size(), static_cast<off_t>(position));
        if (put >= 0) return put;
        if (errno != EINTR) return -errno;
    }
}

int HostFile::Fitting(size_t count, uint64_t position, size_t& fitting) {
    struct stat host;
    if (fstat(descriptor_.get(), &host) != 0) return errno;
    uint64_t size = static_cast<uint64_t>(host.st_size);
    uint64_t end = position + count;
    fitting = count;
    if (end <= size) return 0;
    uint64_t growth = end - size;
    uint64_t room = drive_.Space().free;
    if (growth > room) fitting -= static_cast<size_t>(std::min<uint64_t>(growth - room, count));
    return 0;
}

int HostFile::Resize(uint64_t size) {
    opened_.reset();
    return ftruncate(descriptor_.get(), static_cast<off_t>(size)) == 0 ? 0 : errno;
}

int HostFile::SetModified(std::chrono::system_clock::time_point moment) {
    opened_.reset();
    auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
    timespec times[2] = {{0, UTIME_OMIT},
                         {static_cast<time_t>(since / 1000000000), static_cast<long>(since % 1000000000)}};
    return futimens(descriptor_.get(), times) == 0 ? 0 : errno;
}

int HostFile::SetAttributes(BYTE attributes) {
    opened_.reset();
    struct stat host;
    if (fstat(descriptor_.get(), &host) != 0) return errno;
    return drive_.attributes().Set(AttributePlace{descriptor_.get(), {}, true}, host, attributes);
}

bool HostFile::Share(const ShareClaim& claim) { return HoldShareClaim(descriptor_.get(), claim); }

}  // namespace win16
