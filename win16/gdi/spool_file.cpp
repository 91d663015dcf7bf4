#include "win16/gdi/spool_file.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "win16/dos/dos.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/printer.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"

namespace win16 {

namespace {}  // namespace

INT16 SpoolFile(SEGPTR printer, SEGPTR port, SEGPTR job, SEGPTR file) {
    (void)printer;
    (void)job;
    Machine& machine = Machine::Current();
    std::string contents;
    if (machine.dos().ReadWholeFile(TextAt(file), contents) != 0) return SP_ERROR;
    std::string name = TextAt(port);
    if (name.ends_with(':')) name.pop_back();
    if (name.empty()) name = "LPT1";
    try {
        const std::filesystem::path spooled = machine.gdi().printer().PortFile(name);
        std::ofstream out(spooled, std::ios::binary);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        if (!out) return SP_ERROR;
        // The job's number is its file's: lpt1-0003.prn is job 3.
        std::string stem = spooled.stem().string();
        return static_cast<INT16>(std::stoi(stem.substr(stem.rfind('-') + 1)));
    } catch (const std::exception&) {
        return SP_ERROR;
    }
}

}  // namespace win16
