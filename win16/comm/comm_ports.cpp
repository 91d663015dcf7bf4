#include "win16/comm/comm_ports.h"

#include <sys/ioctl.h>

#include <algorithm>

namespace win16 {

namespace {

// The largest queues a port can have; more is refused as too much memory.
constexpr size_t kLargestQueue = 0x7FFF;

WORD ModemEvents(int before, int now) {
    WORD events = 0;
    if ((before ^ now) & TIOCM_CTS) events |= EV_CTS;
    if ((before ^ now) & TIOCM_DSR) events |= EV_DSR;
    if ((before ^ now) & TIOCM_CD) events |= EV_RLSD;
    if (now & ~before & TIOCM_RI) events |= EV_RING;
    return events;
}

}  // namespace

INT16 ApplySettings(SerialPort& port, const DCB& state) {
    if (BaudOf(state.BaudRate) == 0) return IE_BAUDRATE;
    if (state.ByteSize < 5 || state.ByteSize > 8) return IE_BYTESIZE;
    if (state.Parity > 4 || state.StopBits > TWOSTOPBITS) return IE_DEFAULT;
    if (port.line.Apply(SettingsOf(state)) != 0) return IE_HARDWARE;
    port.state = state;
    return 0;
}

INT16 CommPorts::Open(BYTE id, size_t inQueue, size_t outQueue, const DCB& state) {
    if (id >= kSerialPorts) return IE_BADID;
    if (open_[id]) return IE_OPEN;
    if (configuration_.ports[id].empty()) return IE_HARDWARE;
    if (inQueue == 0 || outQueue == 0 || inQueue > kLargestQueue || outQueue > kLargestQueue) return IE_MEMORY;
    auto port = std::make_unique<SerialPort>();
    port->id = id;
    if (port->line.Open(configuration_.ports[id]) != 0) return IE_HARDWARE;
    if (INT16 error = ApplySettings(*port, state)) return error;
    port->inQueue = inQueue;
    port->outQueue = outQueue;
    port->modemLines = port->line.ModemLines();
    open_[id] = std::move(port);
    return id;
}

SerialPort* CommPorts::Find(INT16 id) {
    if (id < 0 || id >= static_cast<INT16>(kSerialPorts)) return nullptr;
    return open_[static_cast<size_t>(id)].get();
}

void CommPorts::Close(SerialPort& port) { open_[port.id].reset(); }

void CommPorts::Service(SerialPort& port) {
    if (!port.unsent.empty()) {
        int64_t taken = port.line.Write(port.unsent);
        if (taken < 0) port.errors |= CE_IOE;
        else port.unsent.erase(port.unsent.begin(), port.unsent.begin() + taken);
    }
    WORD events = 0;
    if (port.line.Waiting() > 0 || port.putBack) events |= EV_RXCHAR;
    if (port.unsent.empty() && port.line.Unsent() == 0) events |= EV_TXEMPTY;
    if (port.errors) events |= EV_ERR;
    int lines = port.line.ModemLines();
    events |= ModemEvents(port.modemLines, lines);
    port.modemLines = lines;
    port.events |= static_cast<WORD>(events & port.eventMask);
}

}  // namespace win16
