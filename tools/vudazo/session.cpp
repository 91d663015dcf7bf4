#include "tools/vudazo/session.h"

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "win16/dos/dos.h"

namespace cli {

namespace {

std::unique_ptr<win16::TimeSource> ClockFor(const MachineOptions& options) {
    if (options.clockStart) return std::make_unique<win16::OffsetClock>(*options.clockStart);
    return std::make_unique<win16::RealClock>();
}

std::string RegisterText(const win16::CpuRegisters& r) {
    char text[96];
    std::snprintf(text, sizeof text, "AX=%04X BX=%04X CX=%04X DX=%04X SI=%04X DI=%04X DS=%04X ES=%04X CF=%d", r.ax,
                  r.bx, r.cx, r.dx, r.si, r.di, r.ds, r.es, r.carry() ? 1 : 0);
    return text;
}

}  // namespace

Session::Session(const MachineOptions& options, std::ostream& trace)
    : machine(options.configuration, ClockFor(options)) {
    if (!options.traceDos) return;
    machine.dos().SetTrace([&trace](const win16::CpuRegisters& in, const win16::CpuRegisters& out) {
        trace << "int 21h " << RegisterText(in) << " -> " << RegisterText(out) << '\n';
    });
}

}  // namespace cli
