// MS-DOS over host folders, reached as interrupt 21h.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "win16/cpu_registers.h"
#include "win16/dos/dos_configuration.h"

namespace win16 {

class Machine;
struct DosState;

class Dos {
public:
    Dos(Machine& machine, const DosConfiguration& configuration);
    ~Dos();
    Dos(const Dos&) = delete;
    Dos& operator=(const Dos&) = delete;

    // Registers in and out exactly as interrupt 21h takes and gives them.
    void Interrupt21(CpuRegisters& registers);

    // Called after every interrupt 21h with the registers it took and gave (--trace-dos).
    using Trace = std::function<void(const CpuRegisters& in, const CpuRegisters& out)>;
    void SetTrace(Trace trace) { trace_ = std::move(trace); }

    // Fault injection for tests.
    // Reads of `hostFile` that reach beyond its first `bytes` bytes fail (error 30).
    void FailReadsAfter(const std::filesystem::path& hostFile, uint64_t bytes);
    // `letter`'s drive takes `bytes` more bytes of writes, then it is full.
    void FillDriveAfter(char letter, uint64_t bytes);
    // Only handles below `count` can be opened (20 is DOS's own limit; 5 leaves none free).
    void LimitHandles(WORD count);

private:
    std::unique_ptr<DosState> state_;
    Trace trace_;
};

// KERNEL's entry for MS-DOS on the current machine.
void DOS3Call(CpuRegisters& registers);

}  // namespace win16
