// All platform state of one emulated PC running Windows 3.x. The Windows-style API functions act
// on the current machine; a machine becomes current when it is made and stops being current when
// it goes away, so every test builds its own.
#pragma once
#include <memory>

#include "win16/bios/bios.h"
#include "win16/comm/comm_configuration.h"
#include "win16/dos/dos_configuration.h"
#include "win16/gdi/gdi_configuration.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/global_heap.h"
#include "win16/kernel/loader.h"
#include "win16/kernel/system_info.h"
#include "win16/kernel/tasks.h"
#include "win16/memory/selector_table.h"
#include "win16/sound/sound_configuration.h"
#include "win16/time_source.h"
#include "win16/user/user_configuration.h"

namespace win16 {

struct MachineConfiguration {
    DosConfiguration dos = {};
    BiosConfiguration bios = {};
    GdiConfiguration gdi = {};
    UserConfiguration user = {};
    WindowsConfiguration windows = {};
    SoundConfiguration sound = {};
    CommConfiguration comm = {};
};

class Dos;
class User;
class Gdi;
class Sound;
class MciDevices;
class CommPorts;
class ShellState;

// The segment registers and stack pointer that routines running on the caller's stack share.
struct Registers {
    WORD ds = 0;
    WORD ss = 0;
    WORD sp = 0;
};

class Machine {
public:
    explicit Machine(MachineConfiguration configuration = {},
                     std::unique_ptr<TimeSource> time = std::make_unique<RealClock>());
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    static Machine& Current();
    static bool HasCurrent();

    const MachineConfiguration& configuration() const { return configuration_; }
    SelectorTable& selectors() { return selectors_; }
    GlobalHeap& globalHeap() { return globalHeap_; }
    ThunkTable& thunks() { return thunks_; }
    Loader& loader() { return loader_; }
    TaskList& tasks() { return tasks_; }
    Registers& registers() { return registers_; }
    const TimeSource& time() const { return *time_; }
    Dos& dos() { return *dos_; }
    Bios& bios() { return *bios_; }
    User& user() { return *user_; }
    Gdi& gdi() { return *gdi_; }
    Sound& sound() { return *sound_; }
    MciDevices& mci() { return *mci_; }
    CommPorts& comm() { return *comm_; }
    ShellState& shell() { return *shell_; }

private:
    MachineConfiguration configuration_;
    std::unique_ptr<TimeSource> time_;
    SelectorTable selectors_;
    GlobalHeap globalHeap_{selectors_};
    ThunkTable thunks_{selectors_};
    Loader loader_{selectors_, thunks_};
    TaskList tasks_{selectors_};
    Registers registers_;
    Machine* previous_;
    std::unique_ptr<Bios> bios_;
    std::unique_ptr<Dos> dos_;
    std::unique_ptr<Gdi> gdi_;
    std::unique_ptr<User> user_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<MciDevices> mci_;
    std::unique_ptr<CommPorts> comm_;
    std::unique_ptr<ShellState> shell_;
};

}  // namespace win16
