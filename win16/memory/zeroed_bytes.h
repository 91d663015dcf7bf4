// A segment's bytes, zeros when made. From calloc, which takes fresh pages from the system
// without writing them: a new 64 KB segment (a stack, the thunks' code, the BIOS's) costs nothing
// until its program touches its pages, where a vector would write all 64 KB at every start.
#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>

#include "win16/types.h"

namespace win16 {

class ZeroedBytes {
public:
    ZeroedBytes() = default;
    // `size` zeros in place of what was there; throws std::bad_alloc.
    void Assign(size_t size);
    // Keeps what fits and zeros what is added; throws std::bad_alloc.
    void Resize(size_t size);

    size_t size() const { return size_; }
    BYTE* data() { return bytes_.get(); }
    operator std::span<BYTE>() { return {bytes_.get(), size_}; }

private:
    struct Release {
        void operator()(BYTE* bytes) const { std::free(bytes); }
    };
    std::unique_ptr<BYTE[], Release> bytes_;
    size_t size_ = 0;
};

}  // namespace win16
