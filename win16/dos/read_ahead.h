// Bytes read ahead of the program from an open file, so that many small sequential reads of
// function 3Fh cost one drive read per block. Whoever changes the file's bytes or length must
// Forget what every open of it holds.
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "win16/dos/drive.h"
#include "win16/types.h"

namespace win16 {

class ReadAhead {
public:
    // Up to `buffer.size()` bytes at `position` of `file`, fewer only at the end of the file:
    // the count read, or -errno when the drive cannot read them. Where no other program may
    // write the file (`othersWrite` false), an end once found holds until Forget.
    int64_t Read(DriveFile& file, std::span<BYTE> buffer, uint32_t position, bool othersWrite);
    void Forget() {
        held_ = 0;
        endFound_ = false;
    }

private:
    // Reads the block at `position`; 0 or the drive's errno.
    int Fill(DriveFile& file, uint64_t position);

    std::unique_ptr<BYTE[]> block_;  // allocated at the first read
    uint64_t start_ = 0;             // file offset of block_[0]
    size_t held_ = 0;                // bytes of block_ that hold the file
    bool endFound_ = false;          // the file ends where the block does
};

// Reads until `buffer` is full or the file ends, however few bytes each drive read gives.
int64_t ReadFully(DriveFile& file, std::span<BYTE> buffer, uint64_t position);

}  // namespace win16
