// The device control block of a serial port as a program lays it out (DCB, 25 bytes, its bit
// fields in two bytes, low bit first), and the MODE-style text that BuildCommDCB reads into
// one: "COM1:9600,n,8,1" with an optional handshake, x for XON/XOFF, p for the hardware lines.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "win16/comm/serial_line.h"
#include "win16/types.h"

namespace win16 {

#pragma pack(push, 1)
struct DCB {
    BYTE Id;
    UINT BaudRate;
    BYTE ByteSize;
    BYTE Parity;
    BYTE StopBits;
    UINT RlsTimeout;
    UINT CtsTimeout;
    UINT DsrTimeout;
    BYTE Flags;      // fBinary, fRtsDisable, fParity, fOutxCtsFlow, fOutxDsrFlow, -, -, fDtrDisable
    BYTE MoreFlags;  // fOutX, fInX, fPeChar, fNull, fChEvt, fDtrflow, fRtsflow, -
    char XonChar;
    char XoffChar;
    UINT XonLim;
    UINT XoffLim;
    char PeChar;
    char EofChar;
    char EvtChar;
    UINT TxDelay;
};
#pragma pack(pop)
static_assert(sizeof(DCB) == 25 && offsetof(DCB, Flags) == 12 && offsetof(DCB, TxDelay) == 23);

namespace DcbFlag {
constexpr BYTE fBinary = 0x01;
constexpr BYTE fOutxCtsFlow = 0x08;
constexpr BYTE fOutxDsrFlow = 0x10;
}  // namespace DcbFlag
namespace DcbMoreFlag {
constexpr BYTE fOutX = 0x01;
constexpr BYTE fInX = 0x02;
constexpr BYTE fRtsflow = 0x40;
}  // namespace DcbMoreFlag

constexpr BYTE NOPARITY = 0;
constexpr BYTE ONESTOPBIT = 0;
constexpr BYTE TWOSTOPBITS = 2;

// The rates of 38400 and above, which no 16-bit count holds, as their codes.
constexpr UINT CBR_110 = 0xFF10;
constexpr UINT CBR_38400 = 0xFF1B;
constexpr UINT CBR_56000 = 0xFF1F;

// The port's number (0 for COM1) and its settings; nothing for a text MODE would refuse.
std::optional<BYTE> ParseDeviceDefinition(std::string_view text, DCB& block);
// The baud rate a DCB's BaudRate stands for; 0 for a code that names none.
uint32_t BaudOf(UINT baudRate);
LineSettings SettingsOf(const DCB& block);
// What a port starts with: 9600 bits a second, 8 data bits, no parity, one stop bit.
DCB DefaultDcb(BYTE id);

}  // namespace win16
