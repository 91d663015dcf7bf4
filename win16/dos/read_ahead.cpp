#include "win16/dos/read_ahead.h"

#include <algorithm>

namespace win16 {

namespace {

// Larger blocks measured no faster, and from 128 KB on slower.
constexpr size_t kBlock = 64 * 1024;

}  // namespace

int64_t ReadFully(DriveFile& file, std::span<BYTE> buffer, uint64_t position) {
    size_t done = 0;
    while (done < buffer.size()) {
        int64_t got = file.Read(buffer.subspan(done), position + done);
        if (got < 0) return got;
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    return static_cast<int64_t>(done);
}

int64_t ReadAhead::Read(DriveFile& file, std::span<BYTE> buffer, uint32_t position, bool othersWrite) {
    size_t done = 0;
    if (othersWrite) endFound_ = false;
    while (done < buffer.size()) {
        uint64_t at = uint64_t{position} + done;
        if (at < start_ || at >= start_ + held_) {
            if (endFound_ && at == start_ + held_) break;
            // A block that cannot be read may still hold the bytes asked for, as when a bad
            // sector lies beyond them: those alone are read.
            if (Fill(file, at) != 0) {
                int64_t got = ReadFully(file, buffer.subspan(done), at);
                return got < 0 ? got : static_cast<int64_t>(done) + got;
            }
            if (held_ == 0) break;  // the end of the file
            endFound_ = held_ < kBlock;
        }
        auto offset = static_cast<size_t>(at - start_);
        size_t count = std::min(buffer.size() - done, held_ - offset);
        std::copy_n(block_.get() + offset, count, buffer.data() + done);
        done += count;
    }
    return static_cast<int64_t>(done);
}

int ReadAhead::Fill(DriveFile& file, uint64_t position) {
    // Not zeroed: the drive fills what is read, and nothing else is looked at.
    if (!block_) block_ = std::make_unique_for_overwrite<BYTE[]>(kBlock);
    held_ = 0;
    int64_t got = ReadFully(file, std::span<BYTE>(block_.get(), kBlock), position);
    if (got < 0) return static_cast<int>(-got);
    start_ = position;
    held_ = static_cast<size_t>(got);
    return 0;
}

}  // namespace win16
