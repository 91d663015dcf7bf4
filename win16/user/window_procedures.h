// Window procedures written in C++. Each is given a far address (a thunk) so that it is called
// exactly as a window procedure of a loaded module is: through CallWindowProc with Pascal words.
#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "win16/types.h"

namespace win16 {

class ThunkTable;

using NativeWindowProcedure = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

class NativeWindowProcedures {
public:
    explicit NativeWindowProcedures(ThunkTable& thunks) : thunks_(thunks) {}
    ~NativeWindowProcedures();
    NativeWindowProcedures(const NativeWindowProcedures&) = delete;
    NativeWindowProcedures& operator=(const NativeWindowProcedures&) = delete;

    FARPROC Create(NativeWindowProcedure procedure);

private:
    ThunkTable& thunks_;
    // A deque, so that the thunks' context pointers stay valid as procedures are added.
    std::deque<NativeWindowProcedure> procedures_;
    std::vector<FARPROC> addresses_;
};

// A far address for the procedure on the current machine; it lasts as long as the machine.
FARPROC MakeWindowProcedure(NativeWindowProcedure procedure);

}  // namespace win16
