#include "vudazo/frame/library_entry.h"

#include "vudazo/frame/data_segment.h"
#include "win16/kernel/loader.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

WORD LibraryInit(HINSTANCE instance, WORD dataSegment, WORD heapSize) {
    (void)dataSegment;
    (void)heapSize;  // the declared local heap is never used
    WriteGlobalWord(DataSegment::kInstanceHandle, instance);
    win16::UnlockSegment(0xFFFF);
    return 1;
}

INT16 WEP(INT16 exitCode) {
    (void)exitCode;
    return 1;
}

INT16 GETVUDAZOVER(SEGPTR second, SEGPTR third) {
    win16::FarWriteWord(second, ReadGlobalWord(DataSegment::kVersionNumbers + 2));
    win16::FarWriteWord(third, ReadGlobalWord(DataSegment::kVersionNumbers + 4));
    return static_cast<INT16>(ReadGlobalWord(DataSegment::kVersionNumbers));
}

}  // namespace vudazo
