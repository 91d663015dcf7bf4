// Everything MS-DOS keeps for the running program, shared by the interrupt 21h handlers.
#pragma once
#include <cstdint>

#include "win16/dos/dos_configuration.h"
#include "win16/dos/drive_table.h"
#include "win16/dos/file_attributes.h"
#include "win16/dos/open_files.h"
#include "win16/dos/search_table.h"

namespace win16 {

class Machine;

struct DosState {
    DosState(Machine& machine, const DosConfiguration& configuration);
    ~DosState();
    DosState(const DosState&) = delete;
    DosState& operator=(const DosState&) = delete;

    Machine& machine;
    DosConfiguration configuration;
    DriveTable drives;
    FileTable files;
    SearchTable searches;
    WORD environment = 0;  // selector of the environment, which the prefix names at 2Ch
    WORD psp = 0;          // selector of the program segment prefix
    SEGPTR dta = 0;
    bool verify = false;
    uint32_t uniqueCounter = 0;  // names of function 5Ah
    uint64_t program;            // tells this program's opens from other programs' (ShareClaim)
};

}  // namespace win16
