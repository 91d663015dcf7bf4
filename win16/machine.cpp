#include "win16/machine.h"

#include <stdexcept>

#include "win16/bios/bios.h"
#include "win16/comm/comm_ports.h"
#include "win16/dos/dos.h"
#include "win16/gdi/gdi_system.h"
#include "win16/mmsystem/mci_devices.h"
#include "win16/shell/shell_state.h"
#include "win16/sound/sound_system.h"
#include "win16/system_modules.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {
thread_local Machine* currentMachine = nullptr;
}  // namespace

Machine::Machine(MachineConfiguration configuration, std::unique_ptr<TimeSource> time)
    : configuration_(configuration), time_(std::move(time)), previous_(currentMachine) {
    currentMachine = this;
    bios_ = std::make_unique<Bios>(*this, configuration_.bios);
    dos_ = std::make_unique<Dos>(*this, configuration_.dos);
    gdi_ = std::make_unique<Gdi>(*this);
    user_ = std::make_unique<User>(*this);
    sound_ = std::make_unique<Sound>(*this);
    mci_ = std::make_unique<MciDevices>(*this);
    comm_ = std::make_unique<CommPorts>(configuration_.comm);
    shell_ = std::make_unique<ShellState>();
    loader_.SetSystemDirectory(configuration_.windows.systemDirectory);
    RegisterSystemModules(loader_);
}

Machine::~Machine() {
    comm_.reset();
    mci_.reset();
    sound_.reset();
    user_.reset();
    gdi_.reset();
    dos_.reset();
    bios_.reset();
    if (currentMachine == this) currentMachine = previous_;
}

Machine& Machine::Current() {
    if (currentMachine == nullptr) throw std::logic_error("no machine is running");
    return *currentMachine;
}

bool Machine::HasCurrent() { return currentMachine != nullptr; }

}  // namespace win16
