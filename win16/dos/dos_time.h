// DOS's packed date and time words in the machine's local time: date = (year - 1980) << 9 |
// month << 5 | day, time = hour << 11 | minute << 5 | seconds / 2.
#pragma once
#include <chrono>

#include "win16/local_time.h"
#include "win16/types.h"

namespace win16 {

struct DosStamp {
    WORD date = 0x21;  // 1 January 1980
    WORD time = 0;
};

// Moments before 1980 or after 2107 take the nearest stamp DOS can hold.
DosStamp ToDosStamp(std::chrono::system_clock::time_point moment);
DosStamp ToDosStamp(const LocalDateTime& local);
std::chrono::system_clock::time_point FromDosStamp(DosStamp stamp);

}  // namespace win16
