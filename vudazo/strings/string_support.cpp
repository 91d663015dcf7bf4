#include "vudazo/strings/string_support.h"

#include "vbapi/host_services.h"
#include "vudazo/frame/text_length.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/global_heap.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

WORD TextSize(SEGPTR text) { return static_cast<WORD>(TextLength(text)); }

std::span<BYTE> TextBytes(SEGPTR text) { return win16::FarBytes(text, TextSize(text)); }

WorkingBlock::WorkingBlock(WORD size) : handle_(win16::GlobalAlloc(win16::GMEM_MOVEABLE, size)), size_(size) {
    if (handle_ != 0) address_ = win16::GlobalLock(handle_);
}

WorkingBlock::~WorkingBlock() {
    if (handle_ == 0) return;
    if (address_ != 0) win16::GlobalUnlock(handle_);
    win16::GlobalFree(handle_);
}

std::span<BYTE> WorkingBlock::bytes() const { return win16::FarBytes(address_, size_); }

INT16 SetStringVariable(HostString variable, SEGPTR characters, WORD length) {
    win16::StackLocal argument(4);
    win16::FarWriteRecord(argument.address(), variable);
    return HostSetString(argument.address(), characters, length);
}

}  // namespace vudazo
