// Visual Basic's text form format, read as it stands:
//
//   VERSION 1.00
//   Begin Form Form1
//      Caption = "Form1"
//      Begin TextBox Text1
//         Left = 240
//      End
//   End
//   Sub Form_Load ()
//   ...
//
// A ' outside a text starts a comment. What follows the form's End is its code section. Files of
// the later versions 2.00 and 3.00 are read too. Which classes and properties exist is the
// loader's matter; here only the shape of the file is checked.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vbhost {

// A form file is wrong: the message names the file and the line ("FILE:LINE: what").
class FormFileError : public std::runtime_error {
public:
    FormFileError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
          file_(file),
          line_(line),
          message_(message) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

struct PropertyLine {
    std::string name;
    std::string value;  // as written, quotes included
    int line = 0;
};

struct ControlBlock {
    std::string className;
    std::string name;
    int line = 0;
    std::vector<PropertyLine> properties;
    std::vector<ControlBlock> children;
};

struct FormFile {
    std::string version;  // "1.00", "2.00" or "3.00"
    ControlBlock form;
    std::string code;  // everything after the form's End
    int codeLine = 0;  // the file's line where the code starts
    // A binary form's pictures, laid out as the .FRX beside its text would hold them; empty for a
    // text form, whose values point into the file beside it.
    std::string stash = {};
};

FormFile ParseFormFile(std::string_view text, const std::string& file);

}  // namespace vbhost
