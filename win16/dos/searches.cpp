// Functions 1Ah, 2Fh, 4Eh, 4Fh and 11h: the disk transfer area and directory searches.
#include <algorithm>
#include <optional>

#include "win16/dos/dos_errors.h"
#include "win16/dos/dos_functions.h"
#include "win16/dos/dos_time.h"
#include "win16/dos/handler_support.h"
#include "win16/dos/short_names.h"
#include "win16/memory/far_memory.h"

namespace win16::DosFunctions {

namespace {

constexpr BYTE kSelectable = DosAttribute::kHidden | DosAttribute::kSystem | DosAttribute::kDirectory;
constexpr BYTE kExtendedFcb = 0xFF;
constexpr BYTE kNotFound = 0xFF;
constexpr size_t kLabelLength = 11;
// The extended FCB that function 11h writes: header, drive, then the directory entry.
constexpr WORD kFcbAttributeByte = 6;
constexpr WORD kFcbDrive = 7;
constexpr WORD kFcbName = 8;
constexpr WORD kFcbEntryAttribute = 19;
constexpr WORD kFoundFcbLength = 40;

void PutWord(BYTE* at, WORD value) {
    at[0] = static_cast<BYTE>(value);
    at[1] = static_cast<BYTE>(value >> 8);
}

void PutDword(BYTE* at, DWORD value) {
    PutWord(at, LOWORD(value));
    PutWord(at + 2, HIWORD(value));
}

DWORD GetDword(const BYTE* at) {
    return MAKELONG(static_cast<WORD>(at[0] | at[1] << 8), static_cast<WORD>(at[2] | at[3] << 8));
}

FoundEntry MakeFound(BYTE attributes, DosStamp stamp, uint64_t size, const std::string& name) {
    FoundEntry found{};
    constexpr WORD base = FindRecord::kAttribute;
    found[0] = attributes;
    PutWord(&found[FindRecord::kTime - base], stamp.time);
    PutWord(&found[FindRecord::kDate - base], stamp.date);
    PutDword(&found[FindRecord::kSize - base], static_cast<DWORD>(std::min<uint64_t>(size, 0xFFFFFFFF)));
    std::copy_n(name.begin(), std::min<size_t>(name.size(), 12), found.begin() + (FindRecord::kName - base));
    return found;
}

// The label as DOS stores it: eleven characters, padded with spaces.
std::string StoredLabel(const std::string& label) {
    std::string stored = label.substr(0, kLabelLength);
    stored.resize(kLabelLength, ' ');
    return stored;
}

// The label as a find record names it: 8.3 with a full stop.
std::string LabelAsName(const std::string& label) {
    FcbName name;
    std::string stored = StoredLabel(label);
    std::copy(stored.begin(), stored.end(), name.begin());
    return FromFcbName(name);
}

bool IsSelected(BYTE attributes, BYTE mask) { return (attributes & kSelectable & ~mask) == 0; }

// Only files and folders are found; a drive's other entries (FIFOs, devices) are none of DOS's.
std::optional<FoundEntry> Found(const EntryStatus& status, const std::string& dosName, Search& search) {
    if (status.kind == EntryKind::Other || !IsSelected(status.attributes, search.mask)) return std::nullopt;
    uint64_t size = status.kind == EntryKind::Directory ? 0 : status.size;
    return MakeFound(status.attributes, ToDosStamp(search.localTime.ToLocal(status.modified)), size, dosName);
}

Search Start(const ResolvedPath& resolved, const FcbName& pattern, BYTE mask) {
    Search search;
    search.drive = resolved.drive->drive;
    search.mask = mask;
    Drive& drive = *search.drive;
    if (mask == DosAttribute::kVolumeLabel) {
        const std::string& label = drive.Label();
        if (!label.empty() && resolved.path.directory.empty())
            search.found.push_back(MakeFound(DosAttribute::kVolumeLabel, {}, 0, LabelAsName(label)));
        return search;
    }
    EntryStatus status;
    if (!resolved.path.directory.empty() && drive.Status(resolved.folder, status) == 0) {
        for (const char* dots : {".", ".."}) {
            if (!MatchesPattern(pattern, ToFcbName(dots))) continue;
            if (auto found = Found(status, dots, search)) search.found.push_back(*found);
        }
    }
    if (drive.OpenDirectory(resolved.folder, search.folder) != 0) return search;
    search.matches = ListDirectory(*search.folder);
    std::erase_if(search.matches, [&](const HostEntry& entry) { return !MatchesPattern(pattern, entry.fcbName); });
    return search;
}

// A search that finds its first match looks at no more; one that goes on looks ahead further,
// at once far enough that many threads share the batch: each batch costs its threads' start.
constexpr size_t kLargestBatch = 16384;
constexpr size_t kBatchGrowth = 256;

void LookAhead(Search& search) {
    size_t had = search.lookups.size();
    size_t count = std::min(search.batch, search.matches.size() - had);
    search.lookups.resize(had + count);
    LookUp(*search.folder, std::span<const HostEntry>(search.matches).subspan(had, count),
           std::span(search.lookups).subspan(had));
    search.batch = std::min(search.batch * kBatchGrowth, kLargestBatch);
}

// The candidate at `position`, when the drive still has it and the mask selects it.
std::optional<FoundEntry> CandidateAt(DosState& state, Search& search, size_t position) {
    if (position < search.found.size()) return search.found[position];
    size_t match = position - search.found.size();
    // Sizes and stamps looked up are those of every byte written; a failure is told by its file.
    if (match >= search.lookups.size()) state.files.WriteOutAll();
    // The position comes from the program's memory, and may be anywhere among the matches.
    while (match >= search.lookups.size()) LookAhead(search);
    const EntryLookup& lookup = search.lookups[match];
    if (lookup.error != 0) return std::nullopt;
    return Found(lookup.status, search.matches[match].dosName, search);
}

// Copies the search's next entry into the DTA, or answers 18 when there is none.
WORD NextEntry(DosState& state, std::span<BYTE> dta) {
    uint32_t number = GetDword(&dta[FindRecord::kSearchNumber]);
    uint32_t position = GetDword(&dta[FindRecord::kPosition]);
    Search* search = state.searches.Find(number);
    while (search != nullptr && position < search->candidates()) {
        auto entry = CandidateAt(state, *search, position++);
        if (!entry) continue;
        std::copy(entry->begin(), entry->end(), dta.begin() + FindRecord::kAttribute);
        PutDword(&dta[FindRecord::kPosition], position);
        return 0;
    }
    state.searches.End(number);
    return DosError::kNoMoreFiles;
}

}  // namespace

WORD SetDta(DosState& state, CpuRegisters& registers) {
    state.dta = DsDx(registers);
    return 0;
}

WORD GetDta(DosState& state, CpuRegisters& registers) {
    registers.es = SELECTOROF(state.dta);
    registers.bx = OFFSETOF(state.dta);
    return 0;
}

WORD FindFirst(DosState& state, CpuRegisters& registers) {
    ResolvedPath resolved;
    if (WORD error = ResolveName(state, DsDx(registers), resolved)) return error;
    if (resolved.path.name.empty()) return DosError::kPathNotFound;
    auto pattern = PatternName(resolved.path.name);
    if (!pattern) return DosError::kFileNotFound;
    auto dta = FarBytes(state.dta, FindRecord::kLength);
    BYTE mask = registers.cl();
    dta[FindRecord::kDrive] = static_cast<BYTE>(resolved.path.drive + 1);
    std::copy(pattern->begin(), pattern->end(), dta.begin() + FindRecord::kPattern);
    dta[FindRecord::kSearchAttributes] = mask;
    PutDword(&dta[FindRecord::kPosition], 0);
    PutDword(&dta[FindRecord::kSearchNumber], state.searches.Start(Start(resolved, *pattern, mask)));
    return NextEntry(state, dta);
}

WORD FindNext(DosState& state, CpuRegisters&) { return NextEntry(state, FarBytes(state.dta, FindRecord::kLength)); }

// Only the volume label is found through an FCB; any other search finds nothing.
WORD FindFirstByFcb(DosState& state, CpuRegisters& registers) {
    SEGPTR fcb = DsDx(registers);
    bool extended = FarReadByte(fcb) == kExtendedFcb;
    BYTE attributes = extended ? FarReadByte(FarAdvance(fcb, kFcbAttributeByte)) : 0;
    BYTE driveNumber = FarReadByte(FarAdvance(fcb, extended ? kFcbDrive : 0));
    int drive = driveNumber == 0 ? state.drives.defaultDrive() : driveNumber - 1;
    const MountedDrive* mounted = state.drives.Find(drive);
    registers.set_al(kNotFound);
    if (!(attributes & DosAttribute::kVolumeLabel) || mounted == nullptr || mounted->drive->Label().empty()) return 0;
    auto found = FarBytes(state.dta, kFoundFcbLength);
    std::fill(found.begin(), found.end(), BYTE{0});
    found[0] = kExtendedFcb;
    found[kFcbAttributeByte] = DosAttribute::kVolumeLabel;
    found[kFcbDrive] = static_cast<BYTE>(drive + 1);
    std::string label = StoredLabel(mounted->drive->Label());
    std::copy(label.begin(), label.end(), found.begin() + kFcbName);
    found[kFcbEntryAttribute] = DosAttribute::kVolumeLabel;
    registers.set_al(0);
    return 0;
}

}  // namespace win16::DosFunctions
