#include "win16/kernel/tasks.h"

#include <algorithm>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {
constexpr DWORD kTaskDatabaseSize = 0x100;
constexpr WORD kSignatureOffset = 0xFA;  // "TD", where Windows keeps it
}  // namespace

HTASK TaskList::Start(Task task) {
    task.handle = selectors_.Allocate(kTaskDatabaseSize, task.moduleName + " task");
    auto signature = selectors_.Bytes(MAKESEGPTR(task.handle, kSignatureOffset), 2);
    signature[0] = 'T';
    signature[1] = 'D';
    tasks_.push_back(std::move(task));
    return tasks_.back().handle;
}

void TaskList::End(HTASK handle) {
    if (Find(handle) == nullptr) return;
    std::erase_if(tasks_, [handle](const Task& task) { return task.handle == handle; });
    selectors_.Free(handle);
}

const Task* TaskList::Find(HTASK handle) const {
    auto found =
        std::find_if(tasks_.begin(), tasks_.end(), [handle](const Task& task) { return task.handle == handle; });
    return found == tasks_.end() ? nullptr : &*found;
}

Task* TaskList::Find(HTASK handle) { return const_cast<Task*>(static_cast<const TaskList&>(*this).Find(handle)); }

HTASK StartProgramTask(Machine& machine, HINSTANCE instance, WORD stackSegment) {
    const std::string& path = machine.configuration().windows.programFileName;
    HMODULE module = machine.loader().Attach(path, path, instance);
    return machine.tasks().Start(Task{0, instance, module, ModuleNameOf(path), stackSegment});
}

void EndProgramTask(Machine& machine, HTASK task) {
    if (const Task* running = machine.tasks().Find(task)) machine.loader().Detach(running->instance);
    machine.tasks().End(task);
}

HTASK GetCurrentTask() { return Machine::Current().tasks().current(); }
UINT GetNumTasks() { return static_cast<UINT>(Machine::Current().tasks().tasks().size()); }
BOOL IsTask(HTASK task) { return task != 0 && Machine::Current().tasks().Find(task) != nullptr; }

}  // namespace win16
