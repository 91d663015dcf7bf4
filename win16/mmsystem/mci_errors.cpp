#include "win16/mmsystem/mci_errors.h"

#include <algorithm>
#include <utility>

#include "win16/kernel/lstr.h"

namespace win16 {

namespace {

constexpr std::pair<DWORD, std::string_view> kTexts[] = {
    {MCIERR_INVALID_DEVICE_ID, "The device identifier is not that of an open device."},
    {MCIERR_UNRECOGNIZED_KEYWORD, "The command holds a word the device does not know."},
    {MCIERR_UNRECOGNIZED_COMMAND, "The device does not know this command."},
    {MCIERR_INVALID_DEVICE_NAME, "No device of this name is open."},
    {MCIERR_CANNOT_LOAD_DRIVER, "The device's driver cannot be loaded."},
    {MCIERR_MISSING_COMMAND_STRING, "There is no command."},
    {MCIERR_PARAM_OVERFLOW, "The answer does not fit in the buffer given."},
    {MCIERR_BAD_INTEGER, "A number is expected where the command has none."},
    {MCIERR_MISSING_PARAMETER, "The command lacks a value it needs."},
    {MCIERR_UNSUPPORTED_FUNCTION, "The device cannot do what the command asks."},
    {MCIERR_FILE_NOT_FOUND, "The file cannot be found."},
    {MCIERR_EXTENSION_NOT_FOUND, "No device plays files with this extension."},
    {MCIERR_OUTOFRANGE, "A value lies outside the range the device takes."},
    {MCIERR_DUPLICATE_ALIAS, "Another open device has this alias."},
    {MCIERR_MISSING_DEVICE_NAME, "The command names no device."},
    {MCIERR_BAD_TIME_FORMAT, "The device does not know this time format."},
    {MCIERR_NO_CLOSING_QUOTE, "A quoted text in the command has no closing quote."},
    {MCIERR_INVALID_FILE, "The file is not one the device can play."},
    {MCIERR_FILENAME_REQUIRED, "The device needs a file to do this."},
    {MCIERR_DEVICE_NOT_INSTALLED, "This machine has no such device."},
};

}  // namespace

std::string_view MciErrorText(DWORD error) {
    for (const auto& [number, text] : kTexts)
        if (number == error) return text;
    return {};
}

BOOL mciGetErrorString(DWORD error, SEGPTR buffer, UINT length) {
    std::string_view text = MciErrorText(error);
    if (length == 0) return 0;
    CopyTextTo(buffer, text, length);
    return text.empty() ? 0 : 1;
}

}  // namespace win16
