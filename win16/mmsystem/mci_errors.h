// MCI's error numbers, as mciSendString returns them, and the texts mciGetErrorString gives.
#pragma once
#include <string_view>

#include "win16/types.h"

namespace win16 {

constexpr DWORD MCIERR_INVALID_DEVICE_ID = 257;
constexpr DWORD MCIERR_UNRECOGNIZED_KEYWORD = 259;
constexpr DWORD MCIERR_UNRECOGNIZED_COMMAND = 261;
constexpr DWORD MCIERR_INVALID_DEVICE_NAME = 263;
constexpr DWORD MCIERR_CANNOT_LOAD_DRIVER = 266;
constexpr DWORD MCIERR_MISSING_COMMAND_STRING = 267;
constexpr DWORD MCIERR_PARAM_OVERFLOW = 268;
constexpr DWORD MCIERR_BAD_INTEGER = 270;
constexpr DWORD MCIERR_MISSING_PARAMETER = 273;
constexpr DWORD MCIERR_UNSUPPORTED_FUNCTION = 274;
constexpr DWORD MCIERR_FILE_NOT_FOUND = 275;
constexpr DWORD MCIERR_EXTENSION_NOT_FOUND = 281;
constexpr DWORD MCIERR_OUTOFRANGE = 282;
constexpr DWORD MCIERR_DUPLICATE_ALIAS = 289;
constexpr DWORD MCIERR_MISSING_DEVICE_NAME = 292;
constexpr DWORD MCIERR_BAD_TIME_FORMAT = 293;
constexpr DWORD MCIERR_NO_CLOSING_QUOTE = 294;
constexpr DWORD MCIERR_INVALID_FILE = 296;
constexpr DWORD MCIERR_FILENAME_REQUIRED = 304;
constexpr DWORD MCIERR_DEVICE_NOT_INSTALLED = 306;

// Empty for a number that is no MCI error.
std::string_view MciErrorText(DWORD error);
// Copies the error's text, cut to the buffer; 0 (and an empty text) for an unknown number.
BOOL mciGetErrorString(DWORD error, SEGPTR buffer, UINT length);

}  // namespace win16
