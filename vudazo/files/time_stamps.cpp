#include "vudazo/files/dos_call.h"
#include "vudazo/files/files.h"
#include "win16/kernel/open_file.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

struct Stamp {
    WORD time = 0;
    WORD date = 0;
};

// Opens the file, reads its packed time and date and closes it again.
INT16 ReadStamp(SEGPTR name, WORD style, Stamp& stamp) {
    WORD handle = 0;
    if (INT16 error = OpenByName(name, style, handle); error != 0) return error;
    INT16 error = DosGetStamp(handle, stamp.time, stamp.date);
    DosClose(handle);
    return error;
}

// Opens the file and sets its stamp to `change` applied to the stamp it has; the file is closed
// whatever the outcome.
template <typename Change>
INT16 ChangeStamp(SEGPTR name, WORD style, Change change) {
    WORD handle = 0;
    if (INT16 error = OpenByName(name, style, handle); error != 0) return error;
    Stamp stamp;
    INT16 error = DosGetStamp(handle, stamp.time, stamp.date);
    if (error == 0) {
        change(stamp);
        error = DosSetStamp(handle, stamp.time, stamp.date);
    }
    DosClose(handle);
    return error;
}

}  // namespace

INT16 FDATEGET(SEGPTR name, SEGPTR month, SEGPTR day, SEGPTR year) {
    Stamp stamp;
    if (INT16 error = ReadStamp(name, win16::OF_READ | win16::OF_SHARE_DENY_WRITE, stamp); error != 0) return error;
    win16::FarWriteWord(month, static_cast<WORD>((stamp.date >> 5) & 0x0F));
    win16::FarWriteWord(day, static_cast<WORD>(stamp.date & 0x1F));
    win16::FarWriteWord(year, static_cast<WORD>((stamp.date >> 9) + 1980));
    return 0;
}

INT16 FDATESET(SEGPTR name, INT16 month, INT16 day, INT16 year) {
    // A year of 1979 or less counts as years since 1980.
    auto years = static_cast<WORD>(year > 1979 ? year - 1980 : year);
    auto date = static_cast<WORD>((years & 0x7F) << 9 | (month & 0x0F) << 5 | (day & 0x1F));
    return ChangeStamp(name, win16::OF_READWRITE, [date](Stamp& stamp) { stamp.date = date; });
}

INT16 FTIMEGET(SEGPTR name, SEGPTR hour, SEGPTR minute, SEGPTR second) {
    Stamp stamp;
    if (INT16 error = ReadStamp(name, win16::OF_READ | win16::OF_SHARE_DENY_NONE, stamp); error != 0) return error;
    win16::FarWriteWord(hour, static_cast<WORD>((stamp.time >> 11) & 0x1F));
    win16::FarWriteWord(minute, static_cast<WORD>((stamp.time >> 5) & 0x3F));
    win16::FarWriteWord(second, static_cast<WORD>((stamp.time & 0x1F) * 2));
    return 0;
}

INT16 FTIMESET(SEGPTR name, INT16 hour, INT16 minute, INT16 second) {
    // An odd second becomes the even second below it.
    auto time = static_cast<WORD>((hour & 0x1F) << 11 | (minute & 0x3F) << 5 | ((second >> 1) & 0x1F));
    return ChangeStamp(name, win16::OF_READ | win16::OF_SHARE_DENY_WRITE, [time](Stamp& stamp) { stamp.time = time; });
}

}  // namespace vudazo
