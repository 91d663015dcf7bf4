// Bytes read ahead of the program from an open host file, so that many small sequential reads
// of function 3Fh cost one host read per block. Whoever changes the file's bytes or length must
// Forget what every open of it holds.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <span>
#include <vector>

#include "win16/types.h"

namespace win16 {

class ReadAhead {
public:
    // Up to `buffer.size()` bytes at `position` of the file open as `descriptor`, fewer only at
    // the end of the file: the count read, or -1 when the host read fails.
    ssize_t Read(int descriptor, std::span<BYTE> buffer, uint32_t position);
    void Forget() { held_ = 0; }

private:
    // Reads the block at `position`; false when the host read fails.
    bool Fill(int descriptor, uint64_t position);

    std::vector<BYTE> block_;  // allocated at the first read
    uint64_t start_ = 0;       // file offset of block_[0]
    size_t held_ = 0;          // bytes of block_ that hold the file
};

}  // namespace win16
