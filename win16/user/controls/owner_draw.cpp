#include "win16/user/controls/owner_draw.h"

#include "win16/gdi/device_contexts.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"

namespace win16 {

DRAWITEMSTRUCT ReadDrawItemStruct(SEGPTR at) {
    FarBytes(at, kDrawItemStructSize);
    DRAWITEMSTRUCT item;
    item.CtlType = FarReadWord(at);
    item.CtlID = FarReadWord(FarAdvance(at, 2));
    item.itemID = FarReadWord(FarAdvance(at, 4));
    item.itemAction = FarReadWord(FarAdvance(at, 6));
    item.itemState = FarReadWord(FarAdvance(at, 8));
    item.hwndItem = FarReadWord(FarAdvance(at, 10));
    item.hDC = FarReadWord(FarAdvance(at, 12));
    item.rcItem = ReadRect(FarAdvance(at, 14));
    item.itemData = FarReadDword(FarAdvance(at, 22));
    return item;
}

void SendDrawItem(HWND to, const DRAWITEMSTRUCT& item) {
    StackLocal record(kDrawItemStructSize);
    const SEGPTR at = record.address();
    FarWriteWord(at, item.CtlType);
    FarWriteWord(FarAdvance(at, 2), item.CtlID);
    FarWriteWord(FarAdvance(at, 4), item.itemID);
    FarWriteWord(FarAdvance(at, 6), item.itemAction);
    FarWriteWord(FarAdvance(at, 8), item.itemState);
    FarWriteWord(FarAdvance(at, 10), item.hwndItem);
    FarWriteWord(FarAdvance(at, 12), item.hDC);
    WriteRect(FarAdvance(at, 14), item.rcItem);
    FarWriteDword(FarAdvance(at, 22), item.itemData);
    SendMessage(to, WM_DRAWITEM, item.CtlID, static_cast<LPARAM>(at));
}

}  // namespace win16
