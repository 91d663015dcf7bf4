// KERNEL's tasks: the programs running on the machine, each with its task database, its
// module, its instance and its stack. The host's program is the one task.
#pragma once
#include <string>
#include <vector>

#include "win16/memory/selector_table.h"
#include "win16/types.h"

namespace win16 {

using HTASK = HANDLE;

struct Task {
    HTASK handle = 0;  // the task database's selector
    HINSTANCE instance = 0;
    HMODULE module = 0;
    std::string moduleName;
    WORD stackSegment = 0;
    UINT errorMode = 0;  // SetErrorMode's flags
};

class TaskList {
public:
    explicit TaskList(SelectorTable& selectors) : selectors_(selectors) {}

    HTASK Start(Task task);
    void End(HTASK handle);
    const std::vector<Task>& tasks() const { return tasks_; }
    const Task* Find(HTASK handle) const;
    Task* Find(HTASK handle);
    // The task that runs now: the one started last; 0 before any.
    HTASK current() const { return tasks_.empty() ? 0 : tasks_.back().handle; }

private:
    SelectorTable& selectors_;
    std::vector<Task> tasks_;
};

class Machine;
// The host's program as Windows runs it: its own module (named after the program's file) over
// the data segment it has, and its task.
HTASK StartProgramTask(Machine& machine, HINSTANCE instance, WORD stackSegment);
void EndProgramTask(Machine& machine, HTASK task);

// The Windows API.
HTASK GetCurrentTask();
UINT GetNumTasks();
BOOL IsTask(HTASK task);

}  // namespace win16
