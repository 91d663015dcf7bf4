#include "tools/vudazo/scripted_dialogs.h"

#include <ostream>

#include "tools/vudazo/terminal_text.h"
#include "vbhost/source_text.h"
#include "vbhost/value.h"
#include "win16/user/message_box.h"

namespace cli {

namespace {

// A box's line ends as the terminal's.
std::string WithLineEnds(std::string_view text) {
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        lines += text[i] == '\r' ? '\n' : text[i];
    }
    return lines;
}

}  // namespace

void ScriptedDialogs::Show(std::string_view kind, std::string_view key, std::string_view text) {
    if (json_) out_ << "{\"" << key << "\": " << vbhost::JsonString(std::string(text)) << "}\n";
    else out_ << kind << ": " << ToTerminal(WithLineEnds(text)) << '\n';
    out_.flush();
}

int16_t ScriptedDialogs::MessageBox(std::string_view text, int16_t buttons, std::string_view) {
    Show("MsgBox", "msgbox", text);
    const auto type = static_cast<win16::UINT>(static_cast<uint16_t>(buttons));
    std::optional<std::string> answer = script_ != nullptr ? script_->TakeAnswer() : std::nullopt;
    if (!answer) return win16::DefaultMessageBoxButton(type);
    std::string offered;
    for (const win16::MessageBoxButton& button : win16::MessageBoxButtons(type)) {
        if (vbhost::SameName(button.caption, *answer)) return button.id;
        offered += (offered.empty() ? "" : ", ") + std::string(button.caption);
    }
    refused_(":answer " + *answer + " names no button of the box, which has " + offered);
    return win16::DefaultMessageBoxButton(type);
}

std::optional<std::string> ScriptedDialogs::InputBox(std::string_view prompt, std::string_view,
                                                     std::string_view initial) {
    Show("InputBox", "inputbox", prompt);
    std::optional<std::string> answer = script_ != nullptr ? script_->TakeAnswer() : std::nullopt;
    return answer ? FromTerminal(*answer) : std::string(initial);
}

}  // namespace cli
