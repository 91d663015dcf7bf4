// What a program asks its user with MsgBox and InputBox$. In the machine's windows they are
// modal boxes that a person answers; without a window a script answers them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vbhost {

class ProgramDialogs {
public:
    virtual ~ProgramDialogs() = default;
    // The button pressed (1 OK, 2 Cancel, 6 Yes, 7 No, ...); `buttons` as MsgBox takes them.
    virtual int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) = 0;
    // The text typed, or none when the box was cancelled.
    virtual std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                                std::string_view initial) = 0;
};

// USER's MessageBox, and the host's own input box: a prompt, a text box with the initial text
// selected, OK and Cancel.
class WindowDialogs : public ProgramDialogs {
public:
    int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view initial) override;
};

}  // namespace vbhost
