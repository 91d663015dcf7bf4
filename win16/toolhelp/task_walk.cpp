#include "win16/toolhelp/task_walk.h"

#include "win16/machine.h"
#include "win16/memory/selector_table.h"
#include "win16/toolhelp/toolhelp_records.h"

namespace win16 {

namespace {

// The stack's words below this offset are the host's own, as a task's stack starts above them.
constexpr WORD kStackTop = 0x100;
// Where a task database's program segment prefix begins.
constexpr WORD kPspOffset = 0x100;

BOOL Fill(SEGPTR taskEntry, size_t index) {
    std::optional<TASKENTRY> entry = SizedRecord<TASKENTRY>(taskEntry);
    Machine& machine = Machine::Current();
    const std::vector<Task>& tasks = machine.tasks().tasks();
    if (!entry || index >= tasks.size()) return 0;
    const Task& task = tasks[index];
    WORD stackSize = static_cast<WORD>(machine.selectors().Size(task.stackSegment) - 2);
    bool running = task.handle == machine.tasks().current();
    *entry = TASKENTRY{entry->dwSize,
                       task.handle,
                       0,
                       task.instance,
                       task.module,
                       task.stackSegment,
                       running ? machine.registers().sp : stackSize,
                       kStackTop,
                       kStackTop,
                       stackSize,
                       0,
                       0,
                       {},
                       kPspOffset,
                       index + 1 < tasks.size() ? tasks[index + 1].handle : HANDLE{0}};
    CopyName(entry->szModule, task.moduleName);
    FarWriteRecord(taskEntry, *entry);
    return 1;
}

}  // namespace

BOOL TaskFirst(SEGPTR taskEntry) { return Fill(taskEntry, 0); }

BOOL TaskNext(SEGPTR taskEntry) {
    std::optional<TASKENTRY> entry = SizedRecord<TASKENTRY>(taskEntry);
    if (!entry || entry->hNext == 0) return 0;
    return TaskFindHandle(taskEntry, entry->hNext);
}

BOOL TaskFindHandle(SEGPTR taskEntry, HANDLE task) {
    const std::vector<Task>& tasks = Machine::Current().tasks().tasks();
    for (size_t i = 0; i < tasks.size(); ++i)
        if (task != 0 && tasks[i].handle == task) return Fill(taskEntry, i);
    return 0;
}

}  // namespace win16
