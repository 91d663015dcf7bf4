// A host serial device open for a port: bytes in and out without waiting, the line's settings
// (speed, framing, flow control) as termios has them, breaks, and the modem's lines. A
// pseudo-terminal takes what it can of the settings and has no modem lines.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

#include "win16/dos/unique_fd.h"
#include "win16/types.h"

namespace win16 {

struct LineSettings {
    uint32_t baud = 9600;
    BYTE dataBits = 8;
    BYTE parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
    BYTE stopBits = 0;  // 0 one, 1 one and a half, 2 two
    bool hardwareFlow = false;
    bool sendsXonXoff = false;     // the line stops sending at XOFF
    bool receivesXonXoff = false;  // the line sends XOFF when its input fills
};

class SerialLine {
public:
    // errno when the device cannot be opened or is no terminal.
    int Open(const std::filesystem::path& device);
    bool IsOpen() const { return descriptor_.get() >= 0; }
    // errno when the host refuses them (a speed it has not).
    int Apply(const LineSettings& settings);

    // What could be read or written now, without waiting; -1 on a failure of the line.
    int64_t Read(std::span<BYTE> buffer);
    int64_t Write(std::span<const BYTE> bytes);
    // Bytes the host holds that have come in, and that have not yet gone out.
    size_t Waiting() const;
    size_t Unsent() const;
    void DiscardInput();
    void DiscardOutput();
    void SetBreak(bool on);
    // TIOCM_DTR and TIOCM_RTS.
    void SetModemLines(int lines, bool on);
    // The modem's status lines (TIOCM_CTS, TIOCM_DSR, TIOCM_CD, TIOCM_RI); none on a
    // pseudo-terminal.
    int ModemLines() const;
    // As XOFF and XON from the other end would: the line stops or goes on sending.
    void SuspendOutput(bool suspended);

private:
    UniqueFd descriptor_;
};

}  // namespace win16
