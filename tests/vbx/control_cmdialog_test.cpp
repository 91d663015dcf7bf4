// CommonDialog of CMDIALOG.VBX: what each Action asks of the common dialogs, the fields that bring
// the answer back, CancelError's 32755, and a control that no running program sees.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/vbx/control_library_fixture.h"
#include "vbhost/forms/property_error.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace {

// Remembers what was asked and answers as the test says: nullopt cancels.
class AnsweringDialogs : public win16::CommonDialogPresenter {
public:
    bool ChooseFile(win16::FileDialog& dialog) override {
        file = dialog;
        if (!fileAnswer) return false;
        dialog.fileName = *fileAnswer;
        dialog.filterIndex = 2;
        return true;
    }
    bool NoSuchFile(const win16::FileDialog& dialog) override {
        missing.push_back(dialog.fileName);
        return missing.size() < 2;  // asks once again, then gives up
    }
    bool ChooseColour(win16::ColourDialog& dialog) override {
        colour = dialog;
        dialog.colour = 0x00FF00;
        return accept;
    }
    bool ChooseFont(win16::FontDialog& dialog) override {
        font = dialog;
        dialog.faceName = "Courier";
        dialog.pointSize = 12;
        dialog.italic = true;
        return accept;
    }
    bool Print(win16::PrintDialog& dialog) override {
        print = dialog;
        dialog.copies = 3;
        return accept;
    }
    bool Help(const win16::HelpRequest& request) override {
        help.push_back(request.Asked());
        return false;
    }

    std::optional<std::string> fileAnswer;
    std::vector<std::string> help;
    std::vector<std::string> missing;
    bool accept = true;
    win16::FileDialog file;
    win16::ColourDialog colour;
    win16::FontDialog font;
    win16::PrintDialog print;
};

class CommonDialogTest : public ControlLibraryFixture {
protected:
    CommonDialogTest() : ControlLibraryFixture("CMDIALOG.VBX") {
        machine.user().SetCommonDialogs(&dialogs);
        LoadForm(
            " Begin CommonDialog Dialog1\n  Left = 150\n  Top = 150\n"
            "  Filter = \"Text (*.TXT)|*.TXT|Pictures|*.BMP;*.ICO\"\n  FilterIndex = 2\n"
            "  DialogTitle = \"Pick one\"\n  InitDir = \"C:\\DATA\"\n  DefaultExt = \"TXT\"\n"
            "  Flags = 4\n End\n");
    }
    ~CommonDialogTest() override { machine.user().SetCommonDialogs(nullptr); }

    std::string Text(const std::string& property) { return std::get<std::string>(Property("Dialog1", property)); }

    AnsweringDialogs dialogs;
};

TEST_F(CommonDialogTest, OpenOffersTheFieldsAndBringsTheFileBack) {
    dialogs.fileAnswer = "REPORT";
    Set("Dialog1", "Action", 1);
    EXPECT_FALSE(dialogs.file.save);
    EXPECT_EQ(dialogs.file.Title(), "Pick one");
    ASSERT_EQ(dialogs.file.filters.size(), 2u);
    EXPECT_EQ(dialogs.file.filters[1].description, "Pictures");
    EXPECT_EQ(dialogs.file.Pattern(), "*.BMP;*.ICO") << "FilterIndex 2";
    EXPECT_EQ(dialogs.file.initialDirectory, "C:\\DATA");
    EXPECT_EQ(dialogs.file.flags, 4u);
    EXPECT_EQ(Text("FileName"), "C:\\DATA\\REPORT.TXT") << "in InitDir, with DefaultExt";
    EXPECT_EQ(Text("FileTitle"), "REPORT.TXT");
    EXPECT_EQ(Number("Dialog1", "FilterIndex"), 2);

    dialogs.fileAnswer = "A:\\OLD.DOC";
    Set("Dialog1", "Action", 2);
    EXPECT_TRUE(dialogs.file.save);
    EXPECT_EQ(dialogs.file.fileName, "C:\\DATA\\REPORT.TXT") << "the last name offered again";
    EXPECT_EQ(Text("FileName"), "A:\\OLD.DOC") << "the name chosen, as it stands";
    EXPECT_EQ(Text("FileTitle"), "OLD.DOC");
}

TEST_F(CommonDialogTest, FileMustExistTakesOnlyAFileThatIsThere) {
    Set("Dialog1", "Flags", 0x1000);
    dialogs.fileAnswer = "NOWHERE";
    Set("Dialog1", "Action", 1);
    EXPECT_EQ(dialogs.missing, (std::vector<std::string>{"C:\\DATA\\NOWHERE.TXT", "C:\\DATA\\NOWHERE.TXT"}))
        << "said, asked again, then cancelled";
    EXPECT_EQ(Text("FileName"), "");
}

TEST_F(CommonDialogTest, CancelKeepsTheFieldsAndCancelErrorFailsTheStatement) {
    dialogs.fileAnswer.reset();
    Set("Dialog1", "Action", 1);
    EXPECT_EQ(Text("FileName"), "") << "no error without CancelError";
    Set("Dialog1", "CancelError", -1);
    try {
        Set("Dialog1", "Action", 1);
        FAIL() << "a cancelled dialog with CancelError True is an error";
    } catch (const vbhost::PropertyError& error) {
        EXPECT_EQ(error.number(), 32755);
    }
    dialogs.accept = false;
    EXPECT_THROW(Set("Dialog1", "Action", 3), vbhost::PropertyError);
    EXPECT_EQ(Number("Dialog1", "Color"), 0);
}

TEST_F(CommonDialogTest, ColourFontAndPrintBringTheirAnswersBack) {
    Set("Dialog1", "Color", 0x0000FF);
    Set("Dialog1", "Action", 3);
    EXPECT_EQ(dialogs.colour.colour, 0x0000FFu);
    EXPECT_EQ(Number("Dialog1", "Color"), 0x00FF00);

    SetProperty("Dialog1", "FontName", vbhost::PropertyValue(std::string("Helv")));
    Set("Dialog1", "FontSize", 10);
    Set("Dialog1", "Action", 4);
    EXPECT_EQ(dialogs.font.faceName, "Helv");
    EXPECT_EQ(dialogs.font.pointSize, 10);
    EXPECT_EQ(Text("FontName"), "Courier");
    EXPECT_EQ(Number("Dialog1", "FontSize"), 12);
    EXPECT_EQ(Number("Dialog1", "FontItalic"), -1);

    Set("Dialog1", "Min", 1);
    Set("Dialog1", "Max", 9);
    Set("Dialog1", "Action", 5);
    EXPECT_EQ(dialogs.print.copies, 1) << "Copies starts at 1";
    EXPECT_EQ(dialogs.print.maxPage, 9);
    EXPECT_EQ(Number("Dialog1", "Copies"), 3);
}

TEST_F(CommonDialogTest, HelpAsksWinHelpForWhatHelpCommandNames) {
    SetProperty("Dialog1", "HelpFile", vbhost::PropertyValue(std::string("C:\\APP\\APP.HLP")));
    SetProperty("Dialog1", "HelpKey", vbhost::PropertyValue(std::string("Printing")));
    Set("Dialog1", "HelpContext", 70000);
    Set("Dialog1", "CancelError", -1);
    const struct {
        int command;
        const char* asked;
    } cases[] = {
        {1, "C:\\APP\\APP.HLP, context 70000"},
        {3, "C:\\APP\\APP.HLP, contents"},
        {5, "C:\\APP\\APP.HLP, contents set to context 70000"},
        {0x101, "C:\\APP\\APP.HLP, keyword Printing"},
        {0x102, "C:\\APP\\APP.HLP, macro Printing"},
        {0x105, "C:\\APP\\APP.HLP, search for Printing"},
        {4, "help on help"},
    };
    for (const auto& each : cases) {
        dialogs.help.clear();
        Set("Dialog1", "HelpCommand", each.command);
        Set("Dialog1", "Action", 6);  // help not shown is no cancel: no error
        EXPECT_EQ(dialogs.help, std::vector<std::string>{each.asked}) << "HelpCommand " << each.command;
    }
    dialogs.help.clear();
    Set("Dialog1", "HelpCommand", 2);
    Set("Dialog1", "Action", 6);
    EXPECT_TRUE(dialogs.help.empty()) << "closing help asks nothing";
}

TEST_F(CommonDialogTest, IsNeverSeenWhileTheProgramRuns) {
    EXPECT_EQ(win16::IsWindowVisible(Get("Dialog1").window), 0);
    EXPECT_EQ(Number("Dialog1", "MaxFileSize"), 256);
    EXPECT_EQ(Number("Dialog1", "PrinterDefault"), -1);
}

}  // namespace
