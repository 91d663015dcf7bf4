// MsgBox and InputBox$ without a window: the text goes to standard output ("MsgBox: TEXT",
// "InputBox: PROMPT"; in JSON {"msgbox": TEXT}, {"inputbox": PROMPT}) and the script's next
// ":answer BUTTON|TEXT" line answers, or else the default button (an input box's OK with its
// initial text). The common dialogs likewise: "CommonDialog: Open (*.TXT)" says what was asked,
// and ":answer" gives a file's DOS path, a colour (&H0000FF&), a font (Helv,12,Bold,Italic), or
// Cancel; without one a file dialog is cancelled and the others keep what they were given.
// WinHelp's request is said ("Help: C:\APP\APP.HLP, context 12") and takes no answer.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "tools/vudazo/program_script.h"
#include "vbhost/running/program_dialogs.h"
#include "win16/commdlg/common_dialogs.h"

namespace cli {

class ScriptedDialogs : public vbhost::ProgramDialogs, public win16::CommonDialogPresenter {
public:
    // `script` may be none; `refused` hears of an answer that names no button of the box.
    ScriptedDialogs(ProgramScript* script, std::ostream& out, bool json,
                    std::function<void(const std::string& problem)> refused)
        : script_(script), out_(out), json_(json), refused_(std::move(refused)) {}

    int16_t MessageBox(std::string_view text, int16_t buttons, std::string_view title) override;
    std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                        std::string_view initial) override;

    bool ChooseFile(win16::FileDialog& dialog) override;
    bool NoSuchFile(const win16::FileDialog& dialog) override;
    bool ChooseColour(win16::ColourDialog& dialog) override;
    bool ChooseFont(win16::FontDialog& dialog) override;
    bool Print(win16::PrintDialog& dialog) override;
    bool Help(const win16::HelpRequest& request) override;

private:
    void Show(std::string_view kind, std::string_view key, std::string_view text);
    // The answer to the common dialog, none for Cancel or for no answer.
    std::optional<std::string> AskCommonDialog(const std::string& asked);

    ProgramScript* script_;
    std::ostream& out_;
    bool json_;
    std::function<void(const std::string&)> refused_;
};

}  // namespace cli
