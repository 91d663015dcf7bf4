// The machine's serial ports: those open, each over its host device, with the settings of its
// DCB, what waits to go out (its transmit queue, of the size OpenComm asked for), a character
// put back, its errors and its events. Whatever the line has brought in waits on the host.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "win16/comm/comm_configuration.h"
#include "win16/comm/device_control_block.h"
#include "win16/comm/serial_line.h"
#include "win16/types.h"

namespace win16 {

// OpenComm's and SetCommState's errors.
constexpr INT16 IE_BADID = -1;
constexpr INT16 IE_OPEN = -2;
constexpr INT16 IE_NOPEN = -3;
constexpr INT16 IE_MEMORY = -4;
constexpr INT16 IE_DEFAULT = -5;
constexpr INT16 IE_HARDWARE = -10;
constexpr INT16 IE_BYTESIZE = -11;
constexpr INT16 IE_BAUDRATE = -12;

// GetCommError's bits.
constexpr WORD CE_RXOVER = 0x0001;
constexpr WORD CE_TXFULL = 0x0100;
constexpr WORD CE_IOE = 0x0400;
constexpr WORD CE_MODE = 0x8000;

// The events of SetCommEventMask.
constexpr WORD EV_RXCHAR = 0x0001;
constexpr WORD EV_RXFLAG = 0x0002;
constexpr WORD EV_TXEMPTY = 0x0004;
constexpr WORD EV_CTS = 0x0008;
constexpr WORD EV_DSR = 0x0010;
constexpr WORD EV_RLSD = 0x0020;
constexpr WORD EV_BREAK = 0x0040;
constexpr WORD EV_ERR = 0x0080;
constexpr WORD EV_RING = 0x0100;

struct SerialPort {
    BYTE id = 0;  // 0 for COM1
    SerialLine line;
    DCB state{};
    size_t inQueue = 0;
    size_t outQueue = 0;
    std::vector<BYTE> unsent;  // accepted by WriteComm, not yet taken by the line
    std::optional<BYTE> putBack;
    WORD errors = 0;
    WORD eventMask = 0;
    WORD events = 0;
    int modemLines = 0;  // as last seen, for the events of their changes
};

class CommPorts {
public:
    explicit CommPorts(const CommConfiguration& configuration) : configuration_(configuration) {}

    // The port's number, or an IE_ error.
    INT16 Open(BYTE id, size_t inQueue, size_t outQueue, const DCB& state);
    SerialPort* Find(INT16 id);
    void Close(SerialPort& port);
    // Hands the line what waits to go out, and notes the events since it was last asked.
    void Service(SerialPort& port);

private:
    const CommConfiguration& configuration_;
    std::array<std::unique_ptr<SerialPort>, kSerialPorts> open_;
};

// 0, IE_BAUDRATE or IE_BYTESIZE, or IE_HARDWARE when the host refuses the settings.
INT16 ApplySettings(SerialPort& port, const DCB& state);

}  // namespace win16
