#include "win16/memory/zeroed_bytes.h"

#include <algorithm>
#include <new>

namespace win16 {

void ZeroedBytes::Assign(size_t size) {
    auto* zeros = static_cast<BYTE*>(std::calloc(std::max<size_t>(size, 1), 1));
    if (zeros == nullptr) throw std::bad_alloc();
    bytes_.reset(zeros);
    size_ = size;
}

void ZeroedBytes::Resize(size_t size) {
    if (size <= size_) {
        size_ = size;
        return;
    }
    auto* grown = static_cast<BYTE*>(std::realloc(bytes_.get(), size));
    if (grown == nullptr) throw std::bad_alloc();
    (void)bytes_.release();
    bytes_.reset(grown);
    std::fill(grown + size_, grown + size, BYTE{0});
    size_ = size;
}

}  // namespace win16
