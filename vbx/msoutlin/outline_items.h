// An outline's items in their global block, and the tree their levels make: an item's parent is
// the nearest item above it of a smaller Indent, its subitems those below it of a greater one up
// to the next of its own Indent or less. An item shows when every item above it in the tree is
// expanded.
#pragma once
#include <string>
#include <vector>

#include "vbx/msoutlin/outline_class.h"

namespace vbx::msoutlin {

// One segment of items.
constexpr INT16 kMostItems = 4000;

OutlineItem ReadItem(const OutlineData& data, INT16 index);
void WriteItem(const OutlineData& data, INT16 index, const OutlineItem& item);
std::string ItemText(const OutlineData& data, INT16 index);
void SetItemText(const OutlineData& data, INT16 index, const std::string& text);

// The item at `index` (0 to the count), taking the Indent of the one before it; false when there
// is no room.
bool InsertItem(ControlHandle control, INT16 index, const std::string& text);
// The item and its subitems.
void RemoveItem(ControlHandle control, INT16 index);
void RemoveAll(ControlHandle control);

bool HasSubItems(const OutlineData& data, INT16 index);
// -1 for an item at the top level.
INT16 ParentOf(const OutlineData& data, INT16 index);
bool IsShown(const OutlineData& data, INT16 index);
// The items shown, in order: the outline's rows.
std::vector<INT16> ShownItems(const OutlineData& data);
std::string FullPath(const OutlineData& data, INT16 index, const std::string& separator);
// 0 closed, 1 open, 2 leaf: as PictureType sets it, or as the item is.
INT16 PictureTypeOf(const OutlineData& data, INT16 index);

}  // namespace vbx::msoutlin
