#include "win16/comm/serial_line.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>

#include <cerrno>
#include <utility>

namespace win16 {

namespace {

constexpr std::pair<uint32_t, speed_t> kSpeeds[] = {
    {110, B110},     {150, B150},       {300, B300},       {600, B600},     {1200, B1200},
    {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200}, {38400, B38400},
    {57600, B57600}, {115200, B115200}, {230400, B230400},
};

tcflag_t DataBitsFlag(BYTE bits) {
    switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
    }
}

tcflag_t ParityFlags(BYTE parity) {
    switch (parity) {
    case 1: return PARENB | PARODD;
    case 2: return PARENB;
    case 3: return PARENB | CMSPAR | PARODD;
    case 4: return PARENB | CMSPAR;
    default: return 0;
    }
}

}  // namespace

int SerialLine::Open(const std::filesystem::path& device) {
    UniqueFd opened(open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!opened) return errno;
    if (!isatty(opened.get())) return ENOTTY;
    descriptor_ = std::move(opened);
    return 0;
}

int SerialLine::Apply(const LineSettings& settings) {
    termios line{};
    if (tcgetattr(descriptor_.get(), &line) != 0) return errno;
    cfmakeraw(&line);
    line.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    line.c_cflag |= CLOCAL | CREAD | DataBitsFlag(settings.dataBits) | ParityFlags(settings.parity);
    if (settings.stopBits != 0) line.c_cflag |= CSTOPB;
    if (settings.hardwareFlow) line.c_cflag |= CRTSCTS;
    line.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (settings.sendsXonXoff) line.c_iflag |= IXON;
    if (settings.receivesXonXoff) line.c_iflag |= IXOFF;
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    speed_t speed = 0;
    for (const auto& [baud, code] : kSpeeds)
        if (baud == settings.baud) speed = code;
    if (speed == 0) return EINVAL;
    cfsetispeed(&line, speed);
    cfsetospeed(&line, speed);
    return tcsetattr(descriptor_.get(), TCSANOW, &line) == 0 ? 0 : errno;
}

int64_t SerialLine::Read(std::span<BYTE> buffer) {
    for (;;) {
        ssize_t got = read(descriptor_.get(), buffer.data(), buffer.size());
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        // A pseudo-terminal whose other end is closed reads as an error; nothing has come then.
        return errno == EAGAIN || errno == EIO ? 0 : -1;
    }
}

int64_t SerialLine::Write(std::span<const BYTE> bytes) {
    for (;;) {
        ssize_t put = write(descriptor_.get(), bytes.data(), bytes.size());
        if (put >= 0) return put;
        if (errno == EINTR) continue;
        return errno == EAGAIN ? 0 : -1;
    }
}

size_t SerialLine::Waiting() const {
    int count = 0;
    return ioctl(descriptor_.get(), FIONREAD, &count) == 0 && count > 0 ? static_cast<size_t>(count) : 0;
}

size_t SerialLine::Unsent() const {
    int count = 0;
    return ioctl(descriptor_.get(), TIOCOUTQ, &count) == 0 && count > 0 ? static_cast<size_t>(count) : 0;
}

void SerialLine::DiscardInput() { tcflush(descriptor_.get(), TCIFLUSH); }
void SerialLine::DiscardOutput() { tcflush(descriptor_.get(), TCOFLUSH); }
void SerialLine::SetBreak(bool on) { ioctl(descriptor_.get(), on ? TIOCSBRK : TIOCCBRK); }

void SerialLine::SetModemLines(int lines, bool on) { ioctl(descriptor_.get(), on ? TIOCMBIS : TIOCMBIC, &lines); }

int SerialLine::ModemLines() const {
    int lines = 0;
    return ioctl(descriptor_.get(), TIOCMGET, &lines) == 0 ? lines : 0;
}

void SerialLine::SuspendOutput(bool suspended) { tcflow(descriptor_.get(), suspended ? TCOOFF : TCOON); }

}  // namespace win16
