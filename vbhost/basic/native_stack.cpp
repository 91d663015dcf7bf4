#include "vbhost/basic/native_stack.h"

#include <pthread.h>

namespace vbhost::basic {

namespace {
// Enough for one procedure's deepest expression and the library call it may make.
constexpr uintptr_t kMargin = 512 * 1024;
}  // namespace

NativeStack::NativeStack() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return;
    void* address = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attributes, &address, &size) == 0) {
        lowest_ = reinterpret_cast<uintptr_t>(address);
        highest_ = lowest_ + size;
    }
    pthread_attr_destroy(&attributes);
}

// The frame's own address, not a local's: a sanitizer may move locals into frames on the heap.
__attribute__((noinline)) bool NativeStack::NearlyFull() const {
    auto position = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return position >= lowest_ && position < highest_ && position < lowest_ + kMargin;
}

}  // namespace vbhost::basic
