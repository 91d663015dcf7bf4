// A form or module saved in Visual Basic's binary format holds something this host does not
// read: the message names the file and the byte where it was met ("FILE:OFFSET: what").
#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vbhost {

class BinaryFileError : public std::runtime_error {
public:
    BinaryFileError(const std::string& file, size_t offset, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(offset) + ": " + message),
          file_(file),
          offset_(offset),
          message_(message) {}
    const std::string& file() const { return file_; }
    size_t offset() const { return offset_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    size_t offset_;
    std::string message_;
};

}  // namespace vbhost
