// The Open and Save As dialogs in the machine's windows, answered by a person: the files of the
// folder that the filter matches, its folders and the drives, a name typed or a folder chosen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/host_fixture.h"
#include "tests/support/person_at_the_machine.h"
#include "win16/commdlg/common_dialogs.h"
#include "win16/commdlg/dos_listing.h"
#include "win16/user/keyboard.h"
#include "win16/user/windows.h"

namespace {

class FileDialogTest : public DriveFixture {
protected:
    FileDialogTest() {
        std::filesystem::create_directories(folder.path() / "data" / "old");
        for (const char* name : {"data/notes.txt", "data/plan.txt", "data/picture.bmp"})
            std::ofstream(folder.path() / name) << "x";
        dialog.filters = {{"Text (*.TXT)", "*.TXT"}, {"All (*.*)", "*.*"}};
        dialog.initialDirectory = "C:\\DATA";
    }
    void Type(const std::string& keys) {
        for (char key : keys) {
            win16::PressKey(static_cast<win16::BYTE>(key));
            win16::ReleaseKey(static_cast<win16::BYTE>(key));
        }
    }

    // A control of the active dialog that shows the text.
    static bool Shows(const std::string& text) {
        for (win16::HWND child = win16::GetWindow(win16::GetActiveWindow(), win16::GW_CHILD); child != 0;
             child = win16::GetWindow(child, win16::GW_HWNDNEXT))
            if (win16::GetWindowText(child) == text) return true;
        return false;
    }

    win16::FileDialog dialog;
    PersonAtTheMachine person{machine};
};

TEST_F(FileDialogTest, ListsTheFolderAsDosSeesIt) {
    EXPECT_EQ(win16::DosListing("C:\\DATA", "*.TXT", false), (std::vector<std::string>{"NOTES.TXT", "PLAN.TXT"}));
    EXPECT_EQ(win16::DosListing("C:\\DATA", "*.TXT;*.BMP", false).size(), 3u);
    EXPECT_EQ(win16::DosListing("C:\\DATA", "", true), (std::vector<std::string>{"..", "OLD"}));
    EXPECT_EQ(win16::DosDrives(), std::vector<char>{'C'});
}

TEST_F(FileDialogTest, ANameTypedAnswersAndEscapeCancels) {
    person.steps.push_back([&] {
        EXPECT_EQ(win16::GetWindowText(win16::GetActiveWindow()), "Open");
        Type("PLAN");
        win16::PressKey(win16::VK_RETURN);
    });
    dialog.defaultExtension = "TXT";
    ASSERT_TRUE(win16::GetOpenFileName(dialog));
    EXPECT_EQ(dialog.fileName, "C:\\DATA\\plan.TXT") << "in the folder, with the default extension";

    person.steps.push_back([&] { win16::PressKey(win16::VK_ESCAPE); });
    EXPECT_FALSE(win16::GetSaveFileName(dialog));
}

TEST_F(FileDialogTest, APatternOrAFolderTypedShowsTheDialogThere) {
    person.steps.push_back([&] {
        Type("OLD");
        win16::PressKey(win16::VK_RETURN);
    });
    person.steps.push_back([&] {
        EXPECT_TRUE(Shows("C:\\DATA\\old")) << "the folder's path over its folders";
        win16::PressKey(win16::VK_ESCAPE);
    });
    EXPECT_FALSE(win16::GetOpenFileName(dialog));
}

TEST_F(FileDialogTest, AFileThatMustBeThereAndIsNotIsSaidAndAskedAgain) {
    dialog.flags = win16::OFN_FILEMUSTEXIST;
    dialog.defaultExtension = "TXT";
    person.steps.push_back([&] {
        Type("GONE");
        win16::PressKey(win16::VK_RETURN);
    });
    person.steps.push_back([&] {
        EXPECT_TRUE(Shows("OK") && !Shows("Cancel")) << "a message box with OK alone";
        win16::PressKey(win16::VK_RETURN);
    });
    person.steps.push_back([&] {
        EXPECT_EQ(win16::GetWindowText(win16::GetActiveWindow()), "Open") << "the dialog again";
        Type("NOTES");
        win16::PressKey(win16::VK_RETURN);
    });
    ASSERT_TRUE(win16::GetOpenFileName(dialog));
    EXPECT_EQ(dialog.fileName, "C:\\DATA\\notes.TXT");
}

}  // namespace
