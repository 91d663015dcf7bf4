// COMMDLG: the common dialogs that programs ask for a file to open or save, a colour, a font or
// how to print. Whoever shows the machine presents them: the live window draws them as Windows
// 3.1 did, a script answers them headless.
#pragma once
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

// OPENFILENAME's flags that the dialogs act on.
constexpr DWORD OFN_READONLY = 0x0001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
constexpr DWORD OFN_HIDEREADONLY = 0x0004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x0800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

struct FileFilter {
    std::string description;  // "Text (*.TXT)"
    std::string pattern;      // "*.TXT", or several: "*.BMP;*.ICO"
};

struct FileDialog {
    bool save = false;
    std::string title;  // empty: "Open" or "Save As"
    std::vector<FileFilter> filters;
    int filterIndex = 1;           // from 1
    std::string initialDirectory;  // empty: the current one
    std::string fileName;          // the name offered; the full DOS path chosen
    std::string defaultExtension;  // added to a chosen name without one
    DWORD flags = 0;

    // "Open" or "Save As" unless the program gave a title.
    std::string Title() const;
    // The pattern of the filter chosen, or "*.*".
    std::string Pattern() const;
};

struct ColourDialog {
    COLORREF colour = 0;
    DWORD flags = 0;
};

struct FontDialog {
    std::string faceName;
    INT16 pointSize = 8;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    COLORREF colour = 0;
    DWORD flags = 0;
};

struct PrintDialog {
    WORD copies = 1;
    WORD fromPage = 0, toPage = 0, minPage = 0, maxPage = 0;
    DWORD flags = 0;
};

// What WinHelp is asked to show: `context` for a topic's number, `key` for a keyword or a macro.
struct HelpRequest {
    std::string file;
    UINT command = 0;
    DWORD context = 0;
    std::string key;

    // "C:\APP\APP.HLP, context 12".
    std::string Asked() const;
};

// Each answers true for OK, with the request's fields holding the choice.
class CommonDialogPresenter {
public:
    virtual ~CommonDialogPresenter() = default;
    virtual bool ChooseFile(FileDialog& dialog) = 0;
    // The name chosen is of no file, and the dialog's flags want one that is: the presenter says
    // so and answers whether to ask again (else the dialog is cancelled).
    virtual bool NoSuchFile(const FileDialog& dialog) = 0;
    virtual bool ChooseColour(ColourDialog& dialog) = 0;
    virtual bool ChooseFont(FontDialog& dialog) = 0;
    virtual bool Print(PrintDialog& dialog) = 0;
    // The machine has no help viewer: the presenter says what was asked, and answers whether
    // help is shown.
    virtual bool Help(const HelpRequest& request) = 0;
};

// The file name chosen is a full DOS path (a name without a folder lies in the dialog's folder)
// with the default extension added to a name that has none; with OFN_FILEMUSTEXIST, that of a
// file that is there.
bool GetOpenFileName(FileDialog& dialog);
bool GetSaveFileName(FileDialog& dialog);
bool ChooseColor(ColourDialog& dialog);
bool ChooseFont(FontDialog& dialog);
bool PrintDlg(PrintDialog& dialog);

// "FILE.TXT" of "C:\DATA\FILE.TXT".
std::string FileTitleOf(const std::string& path);

}  // namespace win16
