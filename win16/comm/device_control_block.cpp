#include "win16/comm/device_control_block.h"

#include <charconv>
#include <string>
#include <vector>

namespace win16 {

namespace {

constexpr char kXon = 0x11;
constexpr char kXoff = 0x13;

std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        size_t comma = text.find(',', start);
        std::string_view field = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        size_t first = field.find_first_not_of(' ');
        field = first == std::string_view::npos ? std::string_view{} : field.substr(first);
        field = field.substr(0, field.find_last_not_of(' ') + 1);
        fields.push_back(field);
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

std::optional<uint32_t> Number(std::string_view field) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size() || field.empty()) return std::nullopt;
    return value;
}

// MODE takes a rate by its first two digits as well: 96 for 9600, 19 for 19200.
std::optional<UINT> BaudRateOf(std::string_view field) {
    std::optional<uint32_t> value = Number(field);
    if (!value) return std::nullopt;
    static constexpr std::pair<uint32_t, uint32_t> kShort[] = {{11, 110},   {15, 150},   {30, 300},  {60, 600},
                                                               {12, 1200},  {24, 2400},  {48, 4800}, {96, 9600},
                                                               {19, 19200}, {38, 38400}, {57, 57600}};
    for (const auto& [abbreviation, baud] : kShort)
        if (*value == abbreviation) value = baud;
    if (BaudOf(static_cast<UINT>(*value)) != *value && *value != 38400 && *value != 57600) return std::nullopt;
    if (*value == 38400) return CBR_38400;
    if (*value == 57600) return CBR_56000;
    return static_cast<UINT>(*value);
}

std::optional<BYTE> ParityOf(std::string_view field) {
    if (field.size() != 1) return std::nullopt;
    switch (field[0] | 0x20) {
    case 'n': return 0;
    case 'o': return 1;
    case 'e': return 2;
    case 'm': return 3;
    case 's': return 4;
    default: return std::nullopt;
    }
}

}  // namespace

uint32_t BaudOf(UINT baudRate) {
    switch (baudRate) {
    case 110:
    case 150:
    case 300:
    case 600:
    case 1200:
    case 2400:
    case 4800:
    case 9600:
    case 19200: return baudRate;
    case 0xFF10: return 110;
    case 0xFF11: return 300;
    case 0xFF12: return 600;
    case 0xFF13: return 1200;
    case 0xFF14: return 2400;
    case 0xFF15: return 4800;
    case 0xFF16: return 9600;
    case 0xFF18: return 19200;
    case CBR_38400: return 38400;
    case CBR_56000: return 57600;
    case 0xFF23: return 115200;
    default: return 0;
    }
}

std::optional<BYTE> ParseDeviceDefinition(std::string_view text, DCB& block) {
    size_t colon = text.find(':');
    std::string_view device = text.substr(0, colon);
    if (colon == std::string_view::npos || device.size() != 4 || (device[0] | 0x20) != 'c' ||
        (device[1] | 0x20) != 'o' || (device[2] | 0x20) != 'm' || device[3] < '1' || device[3] > '9')
        return std::nullopt;
    std::vector<std::string_view> fields = Fields(text.substr(colon + 1));
    if (fields.size() < 1 || fields.size() > 5) return std::nullopt;
    DCB changed = block;
    changed.Id = static_cast<BYTE>(device[3] - '1');
    std::optional<UINT> baud = BaudRateOf(fields[0]);
    if (!baud) return std::nullopt;
    changed.BaudRate = *baud;
    if (fields.size() > 1 && !fields[1].empty()) {
        std::optional<BYTE> parity = ParityOf(fields[1]);
        if (!parity) return std::nullopt;
        changed.Parity = *parity;
    }
    if (fields.size() > 2 && !fields[2].empty()) {
        std::optional<uint32_t> bits = Number(fields[2]);
        if (!bits || *bits < 5 || *bits > 8) return std::nullopt;
        changed.ByteSize = static_cast<BYTE>(*bits);
    }
    if (fields.size() > 3 && !fields[3].empty()) {
        if (fields[3] == "1") changed.StopBits = ONESTOPBIT;
        else if (fields[3] == "1.5") changed.StopBits = 1;
        else if (fields[3] == "2") changed.StopBits = TWOSTOPBITS;
        else return std::nullopt;
    }
    if (fields.size() > 4 && !fields[4].empty()) {
        char handshake = static_cast<char>(fields[4][0] | 0x20);
        if (fields[4].size() != 1 || (handshake != 'x' && handshake != 'p')) return std::nullopt;
        changed.Flags = static_cast<BYTE>(changed.Flags & ~(DcbFlag::fOutxCtsFlow | DcbFlag::fOutxDsrFlow));
        changed.MoreFlags =
            static_cast<BYTE>(changed.MoreFlags & ~(DcbMoreFlag::fOutX | DcbMoreFlag::fInX | DcbMoreFlag::fRtsflow));
        if (handshake == 'x') changed.MoreFlags |= DcbMoreFlag::fOutX | DcbMoreFlag::fInX;
        else {
            changed.Flags |= DcbFlag::fOutxCtsFlow | DcbFlag::fOutxDsrFlow;
            changed.MoreFlags |= DcbMoreFlag::fRtsflow;
        }
    }
    block = changed;
    return changed.Id;
}

LineSettings SettingsOf(const DCB& block) {
    LineSettings settings;
    settings.baud = BaudOf(block.BaudRate);
    settings.dataBits = block.ByteSize;
    settings.parity = block.Parity;
    settings.stopBits = block.StopBits;
    settings.hardwareFlow = (block.Flags & DcbFlag::fOutxCtsFlow) || (block.MoreFlags & DcbMoreFlag::fRtsflow);
    settings.sendsXonXoff = (block.MoreFlags & DcbMoreFlag::fOutX) != 0;
    settings.receivesXonXoff = (block.MoreFlags & DcbMoreFlag::fInX) != 0;
    return settings;
}

DCB DefaultDcb(BYTE id) {
    DCB block{};
    block.Id = id;
    block.BaudRate = 9600;
    block.ByteSize = 8;
    block.Parity = NOPARITY;
    block.StopBits = ONESTOPBIT;
    block.Flags = DcbFlag::fBinary;
    block.XonChar = kXon;
    block.XoffChar = kXoff;
    block.XonLim = 10;
    block.XoffLim = 10;
    return block;
}

}  // namespace win16
