// MS-DOS over host folders, reached as interrupt 21h.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "win16/cpu_registers.h"
#include "win16/dos/dos_configuration.h"
#include "win16/dos/drive.h"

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

    // Makes `drive` the drive `letter`, in place of any drive there (files open on that one stay
    // open); its current directory is the root.
    void Mount(char letter, std::unique_ptr<Drive> drive);

    // Whole files by DOS name, read or replaced at once (whole_files.h): what Windows keeps in
    // files of its own.
    WORD ReadWholeFile(std::string_view name, std::string& contents);
    WORD ReplaceWholeFile(std::string_view name, std::string_view contents);
    WORD MakeFolders(std::string_view name);

    // The DOS path of a host folder on a drive the configuration maps, by its entries' 8.3 names
    // ("C:\", "C:\LEDGER\DATA"); none when no drive holds it.
    std::optional<std::string> PathOfHostFolder(const std::filesystem::path& folder);

private:
    std::unique_ptr<DosState> state_;
    Trace trace_;
};

// KERNEL's entry for MS-DOS on the current machine.
void DOS3Call(CpuRegisters& registers);

}  // namespace win16
