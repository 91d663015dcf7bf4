// The state of directory searches (functions 4Eh and 4Fh). Find first reads the folder once: its
// names, their 8.3 forms and which of them match the pattern; find next then asks the drive only
// for the status of matching names, in batches ahead of the search that grow as it goes on. The
// search's number and position sit in the reserved bytes of the caller's DTA, as DOS keeps its
// own state there.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "win16/dos/drive.h"
#include "win16/dos/entry_lookups.h"
#include "win16/dos/short_names.h"
#include "win16/local_time.h"
#include "win16/types.h"

namespace win16 {

// Offsets in the 43-byte find record.
namespace FindRecord {
constexpr WORD kDrive = 0;
constexpr WORD kPattern = 1;  // 11 bytes
constexpr WORD kSearchAttributes = 12;
constexpr WORD kPosition = 13;      // dword: the next candidate
constexpr WORD kSearchNumber = 17;  // dword: the search
constexpr WORD kAttribute = 21;
constexpr WORD kTime = 22;
constexpr WORD kDate = 24;
constexpr WORD kSize = 26;
constexpr WORD kName = 30;  // 13 bytes, zero-terminated
constexpr WORD kLength = 43;
}  // namespace FindRecord

// What find first or next writes from offset 21: attribute, time, date, size and name.
using FoundEntry = std::array<BYTE, FindRecord::kLength - FindRecord::kAttribute>;

struct Search {
    size_t candidates() const { return found.size() + matches.size(); }

    std::shared_ptr<Drive> drive;  // kept for as long as its folder is open
    std::unique_ptr<DriveDirectory> folder;
    BYTE mask = 0;
    std::vector<FoundEntry> found;     // candidates known whole at the start: dot entries, the label
    std::vector<HostEntry> matches;    // then the names that match, in the folder's order
    std::vector<EntryLookup> lookups;  // of the first matches
    size_t batch = 1;                  // matches in the next lookup
    LocalTimeReader localTime;         // of the entries' stamps
};

class SearchTable {
public:
    // Keeps a new search and gives its number (never 0). The oldest of more than kKept searches
    // is dropped: DOS has no call that ends a search.
    uint32_t Start(Search search);
    // The search `number`, or null when it is over or gone.
    Search* Find(uint32_t number);
    // Drops a search that is over, its memory and its folder at once rather than as it ages out.
    void End(uint32_t number);

private:
    static constexpr size_t kKept = 32;
    std::unordered_map<uint32_t, Search> searches_;
    std::deque<uint32_t> order_;
    uint32_t next_ = 1;
};

}  // namespace win16
