#include "tools/vudazo/scripted_dialogs.h"

#include <exception>
#include <ostream>
#include <string>
#include <vector>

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

bool IsCancel(const std::string& answer) { return vbhost::SameName(answer, "Cancel"); }

// Decimal, or &H hexadecimal with or without the closing &.
std::optional<int32_t> ParseNumber(std::string text) {
    int base = 10;
    if (text.size() > 2 && (text.starts_with("&H") || text.starts_with("&h"))) {
        text = text.substr(2);
        if (text.ends_with('&')) text.pop_back();
        base = 16;
    }
    if (text.empty() || text.size() > 9) return std::nullopt;
    size_t used = 0;
    int64_t value = 0;
    try {
        value = std::stoll(text, &used, base);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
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
    std::optional<ProgramScript::Answer> answer = script_ != nullptr ? script_->TakeAnswer() : std::nullopt;
    if (!answer) return win16::DefaultMessageBoxButton(type);
    std::string offered;
    for (const win16::MessageBoxButton& button : win16::MessageBoxButtons(type)) {
        if (vbhost::SameName(button.caption, answer->text)) return button.id;
        offered += (offered.empty() ? "" : ", ") + std::string(button.caption);
    }
    refused_(":answer " + answer->text + " names no button of the box, which has " + offered);
    return win16::DefaultMessageBoxButton(type);
}

std::optional<std::string> ScriptedDialogs::InputBox(std::string_view prompt, std::string_view,
                                                     std::string_view initial) {
    Show("InputBox", "inputbox", prompt);
    std::optional<ProgramScript::Answer> answer = script_ != nullptr ? script_->TakeAnswer() : std::nullopt;
    if (!answer) return std::string(initial);
    // A button's name presses it: Cancel gives the empty text; a quoted answer is always typed.
    if (!answer->quoted && IsCancel(answer->text)) return std::nullopt;
    if (!answer->quoted && vbhost::SameName(answer->text, "OK")) return std::string(initial);
    return FromTerminal(answer->text);
}

std::optional<std::string> ScriptedDialogs::AskCommonDialog(const std::string& asked) {
    Show("CommonDialog", "commondialog", asked);
    std::optional<ProgramScript::Answer> answer = script_ != nullptr ? script_->TakeAnswer() : std::nullopt;
    return answer ? std::optional(FromTerminal(answer->text)) : std::nullopt;
}

bool ScriptedDialogs::ChooseFile(win16::FileDialog& dialog) {
    std::optional<std::string> answer = AskCommonDialog(dialog.Title() + " (" + dialog.Pattern() + ")");
    if (!answer || IsCancel(*answer)) return false;
    dialog.fileName = *answer;
    return true;
}

// The script's answer is wrong: the dialog would not take it.
bool ScriptedDialogs::NoSuchFile(const win16::FileDialog& dialog) {
    refused_(":answer " + ToTerminal(dialog.fileName) + " names no file, and the dialog takes only one that is there");
    return false;
}

bool ScriptedDialogs::ChooseColour(win16::ColourDialog& dialog) {
    std::optional<std::string> answer = AskCommonDialog("Color");
    if (!answer) return true;
    if (IsCancel(*answer)) return false;
    std::optional<int32_t> colour = ParseNumber(*answer);
    if (!colour || *colour < 0 || *colour > 0xFFFFFF) {
        refused_(":answer " + *answer + " is not a colour: give one as &HBBGGRR& or a number");
        return false;
    }
    dialog.colour = static_cast<win16::COLORREF>(*colour);
    return true;
}

bool ScriptedDialogs::ChooseFont(win16::FontDialog& dialog) {
    std::optional<std::string> answer = AskCommonDialog("Font");
    if (!answer) return true;
    if (IsCancel(*answer)) return false;
    // NAME[,SIZE][,Bold][,Italic][,Underline][,Strikethru]
    std::vector<std::string> parts;
    for (size_t start = 0; start <= answer->size();) {
        const size_t comma = std::min(answer->find(',', start), answer->size());
        parts.push_back(answer->substr(start, comma - start));
        start = comma + 1;
    }
    dialog.faceName = parts[0];
    dialog.bold = dialog.italic = dialog.underline = dialog.strikeOut = false;
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (std::optional<int32_t> size = ParseNumber(part); size && *size > 0 && *size < 1000)
            dialog.pointSize = static_cast<win16::INT16>(*size);
        else if (vbhost::SameName(part, "Bold")) dialog.bold = true;
        else if (vbhost::SameName(part, "Italic")) dialog.italic = true;
        else if (vbhost::SameName(part, "Underline")) dialog.underline = true;
        else if (vbhost::SameName(part, "Strikethru")) dialog.strikeOut = true;
        else
            refused_(":answer " + *answer + ": " + part +
                     " is neither a size nor Bold, Italic, Underline or Strikethru");
    }
    return true;
}

bool ScriptedDialogs::Print(win16::PrintDialog& dialog) {
    std::optional<std::string> answer = AskCommonDialog("Print");
    if (!answer) return true;
    if (IsCancel(*answer)) return false;
    if (vbhost::SameName(*answer, "OK")) return true;
    std::optional<int32_t> copies = ParseNumber(*answer);
    if (!copies || *copies < 1 || *copies > 9999) {
        refused_(":answer " + *answer + " is neither OK, Cancel nor a number of copies");
        return false;
    }
    dialog.copies = static_cast<win16::WORD>(*copies);
    return true;
}

// No help viewer shows it: the program hears that help was not shown.
bool ScriptedDialogs::Help(const win16::HelpRequest& request) {
    Show("Help", "help", request.Asked());
    return false;
}

}  // namespace cli
