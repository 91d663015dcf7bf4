#include "vbx/msoutlin/outline_items.h"

#include <cstring>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vbx/shared/control_window.h"
#include "win16/kernel/global_heap.h"
#include "win16/memory/far_memory.h"

namespace vbx::msoutlin {

namespace {

constexpr WORD kItemBytes = sizeof(OutlineItem);

win16::SEGPTR ItemAddress(const OutlineData& data, INT16 index) {
    return win16::FarAdvance(win16::GlobalLock(data.items), static_cast<WORD>(index * kItemBytes));
}

// Moves the items from `from` on by `by` places within the block (which has room for them).
void Shift(const OutlineData& data, INT16 from, INT16 by) {
    const auto moved = static_cast<DWORD>((data.count - from) * kItemBytes);
    if (moved == 0) return;
    const win16::SEGPTR base = win16::GlobalLock(data.items);
    auto bytes = win16::FarBytes(base, static_cast<DWORD>((data.count + std::max<INT16>(by, 0)) * kItemBytes));
    std::memmove(bytes.data() + (from + by) * kItemBytes, bytes.data() + from * kItemBytes, moved);
    win16::GlobalUnlock(data.items);
}

void SetCount(ControlHandle control, INT16 count) { WriteBlock(control, offsetof(OutlineData, count), count); }

}  // namespace

OutlineItem ReadItem(const OutlineData& data, INT16 index) {
    const auto item = win16::FarReadRecord<OutlineItem>(ItemAddress(data, index));
    win16::GlobalUnlock(data.items);
    return item;
}

void WriteItem(const OutlineData& data, INT16 index, const OutlineItem& item) {
    win16::FarWriteRecord(ItemAddress(data, index), item);
    win16::GlobalUnlock(data.items);
}

std::string ItemText(const OutlineData& data, INT16 index) {
    return TextOfString(static_cast<HostString>(ReadItem(data, index).text));
}

void SetItemText(const OutlineData& data, INT16 index, const std::string& text) {
    const win16::SEGPTR at = win16::FarAdvance(ItemAddress(data, index), offsetof(OutlineItem, text));
    StackText characters(text);
    HostSetString(at, characters.address(), static_cast<WORD>(text.size()));
    win16::GlobalUnlock(data.items);
}

bool InsertItem(ControlHandle control, INT16 index, const std::string& text) {
    auto data = ReadBlock<OutlineData>(control);
    if (data.count >= kMostItems) return false;
    const auto bytes = static_cast<DWORD>((data.count + 1) * kItemBytes);
    const win16::HGLOBAL grown = data.items == 0
                                     ? win16::GlobalAlloc(win16::GMEM_MOVEABLE | win16::GMEM_ZEROINIT, bytes)
                                     : win16::GlobalReAlloc(data.items, bytes, win16::GMEM_ZEROINIT);
    if (grown == 0) return false;
    data.items = grown;
    WriteBlock(control, offsetof(OutlineData, items), grown);
    Shift(data, index, 1);
    StackText characters(text);
    OutlineItem item{};
    item.text = static_cast<DWORD>(HostCreateString(characters.address(), static_cast<WORD>(text.size())));
    item.indent = index > 0 ? ReadItem(data, static_cast<INT16>(index - 1)).indent : INT16{1};
    item.pictureType = -1;
    WriteItem(data, index, item);
    SetCount(control, static_cast<INT16>(data.count + 1));
    return true;
}

void RemoveItem(ControlHandle control, INT16 index) {
    const auto data = ReadBlock<OutlineData>(control);
    const INT16 indent = ReadItem(data, index).indent;
    INT16 end = static_cast<INT16>(index + 1);
    while (end < data.count && ReadItem(data, end).indent > indent) ++end;
    for (INT16 each = index; each < end; ++each) HostFreeString(static_cast<HostString>(ReadItem(data, each).text));
    const auto removed = static_cast<INT16>(end - index);
    const win16::SEGPTR base = win16::GlobalLock(data.items);
    auto bytes = win16::FarBytes(base, static_cast<DWORD>(data.count * kItemBytes));
    std::memmove(bytes.data() + index * kItemBytes, bytes.data() + end * kItemBytes,
                 static_cast<size_t>((data.count - end) * kItemBytes));
    win16::GlobalUnlock(data.items);
    SetCount(control, static_cast<INT16>(data.count - removed));
}

void RemoveAll(ControlHandle control) {
    const auto data = ReadBlock<OutlineData>(control);
    for (INT16 index = 0; index < data.count; ++index)
        HostFreeString(static_cast<HostString>(ReadItem(data, index).text));
    if (data.items != 0) win16::GlobalFree(data.items);
    WriteBlock(control, offsetof(OutlineData, items), WORD{0});
    SetCount(control, 0);
}

bool HasSubItems(const OutlineData& data, INT16 index) {
    return index + 1 < data.count &&
           ReadItem(data, static_cast<INT16>(index + 1)).indent > ReadItem(data, index).indent;
}

INT16 ParentOf(const OutlineData& data, INT16 index) {
    const INT16 indent = ReadItem(data, index).indent;
    for (INT16 above = static_cast<INT16>(index - 1); above >= 0; --above)
        if (ReadItem(data, above).indent < indent) return above;
    return -1;
}

bool IsShown(const OutlineData& data, INT16 index) {
    for (INT16 parent = ParentOf(data, index); parent >= 0; parent = ParentOf(data, parent))
        if (ReadItem(data, parent).expanded == 0) return false;
    return true;
}

std::vector<INT16> ShownItems(const OutlineData& data) {
    // Walking down, an item hidden hides everything deeper than it until the level comes back up.
    std::vector<INT16> shown;
    INT16 hiddenBelow = 0x7FFF;
    for (INT16 index = 0; index < data.count; ++index) {
        const OutlineItem item = ReadItem(data, index);
        if (item.indent > hiddenBelow) continue;
        hiddenBelow = 0x7FFF;
        shown.push_back(index);
        if (item.expanded == 0) hiddenBelow = item.indent;
    }
    return shown;
}

std::string FullPath(const OutlineData& data, INT16 index, const std::string& separator) {
    std::string path = ItemText(data, index);
    for (INT16 parent = ParentOf(data, index); parent >= 0; parent = ParentOf(data, parent))
        path = ItemText(data, parent) + separator + path;
    return path;
}

INT16 PictureTypeOf(const OutlineData& data, INT16 index) {
    const OutlineItem item = ReadItem(data, index);
    if (item.pictureType >= 0) return item.pictureType;
    if (!HasSubItems(data, index)) return 2;
    return item.expanded != 0 ? 1 : 0;
}

}  // namespace vbx::msoutlin
