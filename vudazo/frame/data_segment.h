// The library's one data segment: where each global lives, and the image the loader copies in.
#pragma once
#include <vector>

#include "vbapi/data_segment.h"
#include "vudazo/frame/types.h"

namespace vudazo {

// Offsets within the data segment. The first 16 bytes are the header that Windows reserves in
// every data segment.
namespace DataSegment {
constexpr WORD kInstanceHandle = 0x10;
constexpr WORD kVersionNumbers = 0x12;       // three words
constexpr WORD kStopwatchSlots = 0x18;       // six slots of start and stop count, 8 bytes each
constexpr WORD kDaysInMonth = 0x48;          // 12 words, common year then 12 for a leap year
constexpr WORD kDaysBeforeMonth = 0x78;      // 12 words, common year then 12 for a leap year
constexpr WORD kInsertFlag = 0xA8;           // the extended edit control's insert flag
constexpr WORD kKBStatPanelColour = 0xAA;    // the keyboard status control's panel colour, 32 bits
constexpr WORD kClockTimeConversion = 0xAE;  // the Clock's time conversion, 16 bytes
constexpr WORD kEnd = 0xBE;                  // end of the globals
// After the globals: the control class records with their texts and lists (control_records.h),
// the six ControlModel records first.
constexpr WORD kControlModels = kEnd;
}  // namespace DataSegment

std::vector<BYTE> DataSegmentImage();

}  // namespace vudazo
