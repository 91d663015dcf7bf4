#include "win16/kernel/task_control.h"

#include <algorithm>
#include <string>

#include "win16/faults.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

UINT SetErrorMode(UINT mode) {
    Machine& machine = Machine::Current();
    Task* task = machine.tasks().Find(machine.tasks().current());
    if (task == nullptr) return 0;
    UINT before = task->errorMode;
    task->errorMode = mode;
    return before;
}

INT16 Catch(SEGPTR catchBuffer) {
    auto buffer = FarBytes(catchBuffer, kCatchBufferBytes);
    std::fill(buffer.begin(), buffer.end(), BYTE{0});
    Registers& registers = Machine::Current().registers();
    FarWriteWord(FarAdvance(catchBuffer, 2), registers.sp);
    FarWriteWord(FarAdvance(catchBuffer, 4), registers.ss);
    FarWriteWord(FarAdvance(catchBuffer, 6), registers.ds);
    return 0;
}

void Throw(SEGPTR catchBuffer, INT16 result) {
    (void)FarBytes(catchBuffer, kCatchBufferBytes);
    throw GeneralProtectionFault(catchBuffer, kCatchBufferBytes,
                                 "Throw " + std::to_string(result) + " to a Catch whose caller has returned");
}

void FatalExit(INT16 code) { throw GeneralProtectionFault(0, 0, "FatalExit " + std::to_string(code)); }

void OutputDebugString(SEGPTR text) { (void)TerminatedText(text); }  // no debugger listens

void SwapRecording(WORD flag) { (void)flag; }

}  // namespace win16
