#include "win16/dos/dos_time.h"

namespace win16 {

DosStamp ToDosStamp(std::chrono::system_clock::time_point moment) { return ToDosStamp(ToLocal(moment)); }

DosStamp ToDosStamp(const LocalDateTime& local) {
    if (local.year < 1980) return {};
    if (local.year > 2107)
        return {static_cast<WORD>((127 << 9) | (12 << 5) | 31), static_cast<WORD>((23 << 11) | (59 << 5) | 29)};
    return {static_cast<WORD>(((local.year - 1980) << 9) | (local.month << 5) | local.day),
            static_cast<WORD>((local.hour << 11) | (local.minute << 5) | (local.second / 2))};
}

std::chrono::system_clock::time_point FromDosStamp(DosStamp stamp) {
    LocalDateTime local;
    local.year = 1980 + (stamp.date >> 9);
    local.month = (stamp.date >> 5) & 0x0F;
    local.day = stamp.date & 0x1F;
    local.hour = stamp.time >> 11;
    local.minute = (stamp.time >> 5) & 0x3F;
    local.second = (stamp.time & 0x1F) * 2;
    return FromLocal(local);
}

}  // namespace win16
