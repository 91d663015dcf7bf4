// SHELL called from programs: the registration database kept in REG.DAT as REGEDIT's text, and
// documents and programs opened by name on a machine that runs only its own program.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/person_at_the_machine.h"
#include "tests/vbhost/basic_fixture.h"
#include "win16/user/keyboard.h"
#include "win16/user/windows.h"

namespace {

constexpr const char* kShell = R"(Declare Function RegCreateKey& Lib "Shell" (ByVal hKey&, ByVal lpszSubKey$, lphKey&)
Declare Function RegOpenKey& Lib "Shell" (ByVal hKey&, ByVal lpszSubKey$, lphKey&)
Declare Function RegCloseKey& Lib "Shell" (ByVal hKey&)
Declare Function RegSetValue& Lib "Shell" (ByVal hKey&, ByVal lpszSubKey$, ByVal fdwType&, ByVal lpszValue$, ByVal cb&)
Declare Function RegQueryValue& Lib "Shell" (ByVal hKey&, ByVal lpszSubKey$, ByVal lpszValue$, lpcb&)
Declare Function RegEnumKey& Lib "Shell" (ByVal hKey&, ByVal iSubKey&, ByVal lpszName$, ByVal cchName&)
Declare Function RegDeleteKey& Lib "Shell" (ByVal hKey&, ByVal lpszSubKey$)
Declare Function ShellExecute Lib "Shell" (ByVal hWnd%, ByVal lpszOp$, ByVal lpszFile$, ByVal lpszParams$, ByVal lpszDir$, ByVal fsShowCmd%) As Integer
Declare Function FindExecutable Lib "Shell" (ByVal lpszFile$, ByVal lpszDir$, ByVal lpszResult$) As Integer
Declare Function WinExec Lib "Kernel" (ByVal lpCmdLine As String, ByVal nCmdShow As Integer) As Integer
Declare Function ShellAbout Lib "Shell" (ByVal hWnd%, ByVal szApp$, ByVal szOtherStuff$, ByVal hIcon%) As Integer
Function Before0$ (b$)
    Before0$ = Left$(b$, InStr(b$ + Chr$(0), Chr$(0)) - 1)
End Function
)";

class Shell : public BasicFixture {
protected:
    Shell() { std::filesystem::create_directories(HostPath("WINDOWS")); }
    std::string Run(const std::string& body) {
        return RunModule(std::string(kShell) + "Sub Main ()\n" + body + "\nEnd Sub\n");
    }
};

TEST_F(Shell, TheRegistrationDatabaseIsKeptInRegDatAsRegeditsText) {
    EXPECT_EQ(Run(R"(Const HKEY_CLASSES_ROOT = 1
Debug.Print RegSetValue(HKEY_CLASSES_ROOT, ".nte", 1, "notefile", 0);
Debug.Print RegCreateKey(HKEY_CLASSES_ROOT, "notefile\shell\open", k&);
Debug.Print RegSetValue(k&, "command", 1, "C:\NOTES\NOTES.EXE %1", 0); RegCloseKey(k&); RegCloseKey(k&)
b$ = Space$(40)
n& = 40
Debug.Print RegQueryValue(HKEY_CLASSES_ROOT, "NOTEFILE\SHELL\OPEN\COMMAND", b$, n&); n&; Before0(b$)
n& = 6
Debug.Print RegQueryValue(HKEY_CLASSES_ROOT, ".nte", b$, n&); n&; Before0(b$)
Debug.Print RegOpenKey(HKEY_CLASSES_ROOT, "nosuch", k&); RegEnumKey(HKEY_CLASSES_ROOT, 1, b$, 40); Before0(b$); RegEnumKey(HKEY_CLASSES_ROOT, 2, b$, 40)
Debug.Print RegDeleteKey(HKEY_CLASSES_ROOT, "notefile\shell"); RegOpenKey(HKEY_CLASSES_ROOT, "notefile\shell\open", k&))"),
              " 0  0  0  0  2 \n 0  22 C:\\NOTES\\NOTES.EXE %1\n 0  6 notef\n 2  0 notefile 259 \n 0  2 \n");
    EXPECT_EQ(ReadHostFile("WINDOWS/REG.DAT"),
              "REGEDIT\r\nHKEY_CLASSES_ROOT\\.nte = notefile\r\nHKEY_CLASSES_ROOT\\notefile = \r\n");
}

TEST_F(Shell, ARegDatInAnotherFormIsNeverWrittenOver) {
    WriteHostFile("WINDOWS/REG.DAT", std::string("SHCC3.10\0\0binary", 16));
    EXPECT_EQ(Run("Debug.Print RegSetValue(1, \".txt\", 1, \"txtfile\", 0)"), " 1 \n");
    EXPECT_EQ(ReadHostFile("WINDOWS/REG.DAT"), std::string("SHCC3.10\0\0binary", 16));
}

TEST_F(Shell, DocumentsAndProgramsAreFoundButNoneIsStarted) {
    WriteHostFile("WINDOWS/WIN.INI", "[extensions]\r\ntxt=notepad.exe ^.txt\r\n");
    WriteHostFile("README.TXT", "hello");
    WriteHostFile("DATA.XYZ", "?");
    WriteHostFile("WINDOWS/NOTEPAD.EXE", "MZ");
    EXPECT_EQ(Run(R"(b$ = Space$(40)
Debug.Print ShellExecute(0, "open", "C:\README.TXT", "", "", 1); ShellExecute(0, "open", "data.xyz", "", "C:\", 1);
Debug.Print ShellExecute(0, "open", "C:\NONE.TXT", "", "", 1); ShellExecute(0, "open", "C:\NO\NONE.TXT", "", "", 1)
Debug.Print FindExecutable("README.TXT", "C:\", b$); Before0(b$); FindExecutable("C:\DATA.XYZ", "", b$); "["; Before0(b$); "]"
Debug.Print WinExec("NOTEPAD C:\README.TXT", 1); WinExec("NOSUCH.EXE", 1))"),
              " 0  31  2  3 \n 33 notepad.exe 31 []\n 0  2 \n");
}

TEST_F(Shell, TheAboutBoxTellsTheMachinesWindowsAndIsAnsweredLikeAnyMessageBox) {
    PersonAtTheMachine person{machine};
    std::string title;
    person.steps.push_back([&] {
        win16::DispatchWaitingMessages();
        title = win16::GetWindowText(win16::GetActiveWindow());
        win16::PressKey(0x0D);
        win16::ReleaseKey(0x0D);
    });
    EXPECT_EQ(Run("Debug.Print ShellAbout(0, \"Notes#Notes 1.0\", \"By nobody\", 0)"), " 1 \n");
    EXPECT_EQ(title, "About Notes");
}

}  // namespace
