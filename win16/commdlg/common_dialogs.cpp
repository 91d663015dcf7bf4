#include "win16/commdlg/common_dialogs.h"

#include "win16/commdlg/dos_listing.h"
#include "win16/machine.h"
#include "win16/user/user_system.h"
#include "win16/user/win_help.h"

namespace win16 {

namespace {

CommonDialogPresenter& Presenter() { return Machine::Current().user().commonDialogs(); }

bool HasFolder(const std::string& name) {
    return name.find('\\') != std::string::npos || (name.size() >= 2 && name[1] == ':');
}

// A name without a folder lies in the dialog's folder; a name without an extension gets the
// default one.
void Complete(FileDialog& dialog) {
    std::string& name = dialog.fileName;
    if (!HasFolder(name)) {
        std::string folder =
            dialog.initialDirectory.empty() ? DosCurrentDirectory(DosCurrentDrive()) : dialog.initialDirectory;
        if (!folder.ends_with('\\')) folder += '\\';
        name = folder + name;
    }
    const std::string title = FileTitleOf(name);
    if (!dialog.defaultExtension.empty() && title.find('.') == std::string::npos) name += "." + dialog.defaultExtension;
}

bool FileIsThere(const std::string& path) {
    const size_t slash = path.find_last_of('\\');
    return slash != std::string::npos && !DosListing(path.substr(0, slash), path.substr(slash + 1), false).empty();
}

bool ChooseAndComplete(FileDialog& dialog) {
    const std::string offered = dialog.fileName;
    for (;;) {
        if (!Presenter().ChooseFile(dialog)) return false;
        Complete(dialog);
        if ((dialog.flags & OFN_FILEMUSTEXIST) == 0 || FileIsThere(dialog.fileName)) return true;
        if (!Presenter().NoSuchFile(dialog)) return false;
        dialog.fileName = offered;
    }
}

}  // namespace

std::string FileDialog::Title() const {
    if (!title.empty()) return title;
    return save ? "Save As" : "Open";
}

std::string FileDialog::Pattern() const {
    if (filters.empty()) return "*.*";
    const size_t chosen = filterIndex >= 1 && static_cast<size_t>(filterIndex) <= filters.size()
                              ? static_cast<size_t>(filterIndex - 1)
                              : 0;
    return filters[chosen].pattern;
}

bool GetOpenFileName(FileDialog& dialog) {
    dialog.save = false;
    return ChooseAndComplete(dialog);
}

bool GetSaveFileName(FileDialog& dialog) {
    dialog.save = true;
    return ChooseAndComplete(dialog);
}

bool ChooseColor(ColourDialog& dialog) { return Presenter().ChooseColour(dialog); }
bool ChooseFont(FontDialog& dialog) { return Presenter().ChooseFont(dialog); }
bool PrintDlg(PrintDialog& dialog) { return Presenter().Print(dialog); }

std::string HelpRequest::Asked() const {
    const std::string number = std::to_string(context);
    std::string what;
    switch (command) {
    case HELP_CONTEXT: what = "context " + number; break;
    case HELP_CONTEXTPOPUP: what = "context " + number + " in a pop-up"; break;
    case HELP_INDEX: what = "contents"; break;
    case HELP_SETINDEX: what = "contents set to context " + number; break;
    case HELP_HELPONHELP: return "help on help";
    case HELP_FORCEFILE: return file;
    case HELP_KEY: what = "keyword " + key; break;
    case HELP_PARTIALKEY: what = key.empty() ? "search" : "search for " + key; break;
    case HELP_COMMAND: what = "macro " + key; break;
    default: what = "command " + std::to_string(command) + " with " + number; break;
    }
    return file + ", " + what;
}

std::string FileTitleOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace win16
