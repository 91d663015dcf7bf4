#include "win16/comm/comm_calls.h"

#include <sys/ioctl.h>

#include <algorithm>
#include <string>

#include "win16/comm/comm_ports.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/profiles.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

namespace win16 {

namespace {

constexpr INT16 kFailed = -1;
constexpr WORD kComstatSize = 5;

// EscapeCommFunction's functions.
constexpr INT16 SETXOFF = 1;
constexpr INT16 SETXON = 2;
constexpr INT16 SETRTS = 3;
constexpr INT16 CLRRTS = 4;
constexpr INT16 SETDTR = 5;
constexpr INT16 CLRDTR = 6;
constexpr INT16 GETMAXCOM = 9;

CommPorts& Ports() { return Machine::Current().comm(); }

SerialPort* Serviced(INT16 id) {
    SerialPort* port = Ports().Find(id);
    if (port != nullptr) Ports().Service(*port);
    return port;
}

// The port a name such as "COM2" or "com2:" names.
std::optional<BYTE> PortOfName(std::string_view name) {
    if (name.ends_with(':')) name.remove_suffix(1);
    if (name.size() != 4 || (name[0] | 0x20) != 'c' || (name[1] | 0x20) != 'o' || (name[2] | 0x20) != 'm' ||
        name[3] < '1' || name[3] > '9')
        return std::nullopt;
    return static_cast<BYTE>(name[3] - '1');
}

// A port starts with the settings WIN.INI's [ports] gives it ("COM1:=9600,n,8,1,x").
DCB StartingState(BYTE id) {
    DCB state = DefaultDcb(id);
    std::string port = "COM" + std::to_string(id + 1) + ":";
    if (std::optional<std::string> settings = WinIniValue("ports", port))
        ParseDeviceDefinition(port + *settings, state);
    state.Id = id;
    return state;
}

// The word of the port's events, in COMM's data segment.
SEGPTR EventWord(BYTE id) {
    const Loader& loader = Machine::Current().loader();
    std::optional<ModuleFacts> comm = loader.Facts(loader.ModuleHandle("COMM"));
    return comm ? MAKESEGPTR(loader.DataSegment(comm->instance), static_cast<WORD>(2 * id)) : 0;
}

void PublishEvents(const SerialPort& port) {
    if (SEGPTR word = EventWord(port.id)) FarWriteWord(word, port.events);
}

}  // namespace

INT16 OpenComm(SEGPTR deviceName, UINT inQueue, UINT outQueue) {
    auto name = TerminatedText(deviceName);
    std::optional<BYTE> id = PortOfName(std::string_view(reinterpret_cast<const char*>(name.data()), name.size()));
    if (!id) return IE_BADID;
    return Ports().Open(*id, inQueue, outQueue, StartingState(*id));
}

INT16 CloseComm(INT16 id) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    Ports().Close(*port);
    return 0;
}

INT16 ReadComm(INT16 id, SEGPTR buffer, INT16 size) {
    SerialPort* port = Serviced(id);
    if (port == nullptr || size < 0) return kFailed;
    auto target = FarBytes(buffer, static_cast<DWORD>(size));
    size_t read = 0;
    if (port->putBack && !target.empty()) {
        target[read++] = *port->putBack;
        port->putBack.reset();
    }
    int64_t got = port->line.Read(target.subspan(read, std::min(target.size() - read, port->inQueue)));
    if (got < 0) port->errors |= CE_IOE;
    else read += static_cast<size_t>(got);
    PublishEvents(*port);
    return static_cast<INT16>(port->errors ? -static_cast<INT16>(read) : static_cast<INT16>(read));
}

INT16 WriteComm(INT16 id, SEGPTR buffer, INT16 size) {
    SerialPort* port = Serviced(id);
    if (port == nullptr || size < 0) return kFailed;
    auto bytes = FarBytes(buffer, static_cast<DWORD>(size));
    size_t room = port->outQueue - std::min(port->outQueue, port->unsent.size());
    size_t taken = std::min(room, bytes.size());
    port->unsent.insert(port->unsent.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken));
    Ports().Service(*port);
    PublishEvents(*port);
    if (taken < bytes.size()) {
        port->errors |= CE_TXFULL;
        return static_cast<INT16>(-static_cast<INT16>(taken));
    }
    return static_cast<INT16>(taken);
}

INT16 GetCommState(INT16 id, SEGPTR dcb) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    FarWriteRecord(dcb, port->state);
    return 0;
}

INT16 SetCommState(SEGPTR dcb) {
    DCB state = FarReadRecord<DCB>(dcb);
    SerialPort* port = Serviced(state.Id);
    if (port == nullptr) return IE_NOPEN;
    return ApplySettings(*port, state);
}

INT16 BuildCommDCB(SEGPTR definition, SEGPTR dcb) {
    auto text = TerminatedText(definition);
    DCB state = FarReadRecord<DCB>(dcb);
    if (!ParseDeviceDefinition(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), state))
        return kFailed;
    FarWriteRecord(dcb, state);
    return 0;
}

INT16 GetCommError(INT16 id, SEGPTR status) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    if (status != 0) {
        auto record = FarBytes(status, kComstatSize);
        size_t waiting = port->line.Waiting() + (port->putBack ? 1 : 0);
        size_t unsent = port->unsent.size() + port->line.Unsent();
        record[0] = 0;  // nothing holds the line back
        FarWriteWord(FarAdvance(status, 1), static_cast<WORD>(std::min<size_t>(waiting, 0xFFFF)));
        FarWriteWord(FarAdvance(status, 3), static_cast<WORD>(std::min<size_t>(unsent, 0xFFFF)));
    }
    return static_cast<INT16>(std::exchange(port->errors, WORD{0}));
}

INT16 TransmitCommChar(INT16 id, INT16 character) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    const BYTE byte = static_cast<BYTE>(character);
    return port->line.Write({&byte, 1}) == 1 ? 0 : kFailed;
}

INT16 UngetCommChar(INT16 id, INT16 character) {
    SerialPort* port = Serviced(id);
    if (port == nullptr || port->putBack) return kFailed;
    port->putBack = static_cast<BYTE>(character);
    return 0;
}

INT16 FlushComm(INT16 id, INT16 queue) {
    SerialPort* port = Serviced(id);
    if (port == nullptr || queue < 0 || queue > 1) return kFailed;
    if (queue == 0) {
        port->unsent.clear();
        port->line.DiscardOutput();
    } else {
        port->putBack.reset();
        port->line.DiscardInput();
    }
    return 0;
}

LONG EscapeCommFunction(INT16 id, INT16 function) {
    if (function == GETMAXCOM) return static_cast<LONG>(kSerialPorts - 1);
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    switch (function) {
    case SETXOFF: port->line.SuspendOutput(true); return 0;
    case SETXON: port->line.SuspendOutput(false); return 0;
    case SETRTS: port->line.SetModemLines(TIOCM_RTS, true); return 0;
    case CLRRTS: port->line.SetModemLines(TIOCM_RTS, false); return 0;
    case SETDTR: port->line.SetModemLines(TIOCM_DTR, true); return 0;
    case CLRDTR: port->line.SetModemLines(TIOCM_DTR, false); return 0;
    default: return kFailed;
    }
}

INT16 SetCommBreak(INT16 id) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    port->line.SetBreak(true);
    return 0;
}

INT16 ClearCommBreak(INT16 id) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return kFailed;
    port->line.SetBreak(false);
    return 0;
}

SEGPTR SetCommEventMask(INT16 id, UINT mask) {
    SerialPort* port = Ports().Find(id);
    if (port == nullptr) return 0;
    port->eventMask = mask;
    port->events = 0;
    Ports().Service(*port);
    PublishEvents(*port);
    return EventWord(port->id);
}

UINT GetCommEventMask(INT16 id, INT16 mask) {
    SerialPort* port = Serviced(id);
    if (port == nullptr) return 0;
    WORD happened = static_cast<WORD>(port->events & static_cast<WORD>(mask));
    port->events = static_cast<WORD>(port->events & ~happened);
    PublishEvents(*port);
    return happened;
}

}  // namespace win16
