#include "win16/user/window_classes.h"

#include <algorithm>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/ansi_characters.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

bool SameName(std::string_view first, std::string_view second) {
    return std::ranges::equal(first, second, [](char a, char b) {
        return AnsiUpperChar(static_cast<BYTE>(a)) == AnsiUpperChar(static_cast<BYTE>(b));
    });
}

WindowClassTable& Classes() { return Machine::Current().user().classes(); }

WindowClass ReadWndClass(SEGPTR record) {
    FarBytes(record, kWndClassSize);
    WindowClass windowClass;
    windowClass.style = FarReadWord(record);
    windowClass.procedure = FarReadDword(FarAdvance(record, 2));
    windowClass.classExtra = static_cast<INT16>(FarReadWord(FarAdvance(record, 6)));
    windowClass.windowExtra = static_cast<INT16>(FarReadWord(FarAdvance(record, 8)));
    windowClass.instance = FarReadWord(FarAdvance(record, 10));
    windowClass.icon = FarReadWord(FarAdvance(record, 12));
    windowClass.cursor = FarReadWord(FarAdvance(record, 14));
    windowClass.background = FarReadWord(FarAdvance(record, 16));
    windowClass.menuName = FarReadDword(FarAdvance(record, 18));
    return windowClass;
}

// The class name's pointer is left as the caller had it, as Windows does.
void WriteWndClass(SEGPTR record, const WindowClass& windowClass) {
    FarBytes(record, kWndClassSize);
    FarWriteWord(record, static_cast<WORD>(windowClass.style));
    FarWriteDword(FarAdvance(record, 2), windowClass.procedure);
    FarWriteWord(FarAdvance(record, 6), static_cast<WORD>(windowClass.classExtra));
    FarWriteWord(FarAdvance(record, 8), static_cast<WORD>(windowClass.windowExtra));
    FarWriteWord(FarAdvance(record, 10), windowClass.instance);
    FarWriteWord(FarAdvance(record, 12), windowClass.icon);
    FarWriteWord(FarAdvance(record, 14), windowClass.cursor);
    FarWriteWord(FarAdvance(record, 16), windowClass.background);
    FarWriteDword(FarAdvance(record, 18), windowClass.menuName);
}

}  // namespace

ATOM WindowClassTable::Register(const WindowClass& windowClass) {
    if (windowClass.name.empty() || Find(windowClass.name) != nullptr) return 0;
    if (nextAtom_ == 0) return 0;  // every atom is spent
    ATOM atom = nextAtom_++;
    classes_.emplace(atom, windowClass);
    return atom;
}

const WindowClass* WindowClassTable::Find(std::string_view name) const { return Find(AtomOf(name)); }

const WindowClass* WindowClassTable::Find(ATOM atom) const {
    auto found = classes_.find(atom);
    return found == classes_.end() ? nullptr : &found->second;
}

ATOM WindowClassTable::AtomOf(std::string_view name) const {
    for (const auto& [atom, windowClass] : classes_)
        if (SameName(windowClass.name, name)) return atom;
    return 0;
}

const WindowClass* FindClass(SEGPTR className) {
    if (SELECTOROF(className) == 0) return Classes().Find(static_cast<ATOM>(OFFSETOF(className)));
    return Classes().Find(TextAt(className));
}

ATOM RegisterClass(SEGPTR wndClass) {
    WindowClass windowClass = ReadWndClass(wndClass);
    windowClass.name = TextAt(FarReadDword(FarAdvance(wndClass, 22)));
    return RegisterClass(windowClass);
}

ATOM RegisterClass(const WindowClass& windowClass) { return Classes().Register(windowClass); }

BOOL GetClassInfo(HINSTANCE, SEGPTR className, SEGPTR wndClass) {
    const WindowClass* windowClass = FindClass(className);
    if (windowClass == nullptr) return 0;
    WriteWndClass(wndClass, *windowClass);
    return 1;
}

std::optional<WindowClass> GetClassInfo(std::string_view className) {
    const WindowClass* windowClass = Classes().Find(className);
    if (windowClass == nullptr) return std::nullopt;
    return *windowClass;
}

}  // namespace win16
