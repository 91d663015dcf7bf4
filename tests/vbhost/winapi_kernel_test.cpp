// KERNEL's functions called from programs through Declare, declared as programs of the time
// declared them: results, what they write into the program's strings and records, and how a
// buffer that is too small cuts what they write.
#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

struct DeclaredCase {
    const char* what;
    const char* declarations;
    const char* body;  // the statements of Sub Main
    const char* printed;
};

class WindowsApi : public BasicFixture {
protected:
    void RunCases(std::span<const DeclaredCase> cases) {
        for (const DeclaredCase& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(RunModule(std::string(c.declarations) + "Sub Main ()\n" + c.body + "\nEnd Sub\n"), c.printed);
            EXPECT_EQ(RunError(), "");
        }
    }
};

using KernelCalls = WindowsApi;

constexpr const char* kDirectories =
    "Declare Function GetWindowsDirectory% Lib \"Kernel\" (ByVal lpBuffer$, ByVal nSize%)\n"
    "Declare Function GetSystemDirectory Lib \"kernel\" (ByVal Buffer As String, ByVal Size As Integer) As Integer\n";

constexpr DeclaredCase kFacts[] = {
    {"version and flags",
     "Declare Function GetVersion Lib \"Kernel\" () As Long\n"
     "Declare Function GetWinFlags Lib \"kernel\" () As Long\n",
     "v& = GetVersion()\nDebug.Print Hex$(v& And &HFFFF&); \" \"; Hex$(v& \\ &H10000); \" \"; Hex$(GetWinFlags())",
     "A03 616 425\n"},
    {"the environment block, its first string",
     "Declare Function GetDOSEnvironment& Lib \"Kernel\" ()\n"
     "Declare Function lstrcpy& Lib \"Kernel\" (ByVal lpString1$, ByVal lpString2&)\n",
     "b$ = String$(64, 0)\nr& = lstrcpy(b$, GetDOSEnvironment())\nDebug.Print Left$(b$, InStr(b$, Chr$(0)) - 1)",
     "COMSPEC=C:\\COMMAND.COM\n"},
    {"the Windows directory into a buffer of room", kDirectories,
     "b$ = String$(144, 0)\nn% = GetWindowsDirectory(b$, Len(b$))\nDebug.Print n%; Left$(b$, n%); Asc(Mid$(b$, n% + 1))",
     " 10 C:\\WINDOWS 0 \n"},
    {"a buffer too small: the size it needs, nothing written", kDirectories,
     "b$ = \"xxxxx\"\nDebug.Print GetSystemDirectory(b$, 5); b$", " 18 xxxxx\n"},
    {"free memory",
     "Declare Function GetFreeSpace Lib \"kernel\" (ByVal flag%) As Long\n"
     "Declare Function GlobalCompact Lib \"kernel\" (ByVal flag&) As Long\n",
     "Debug.Print GetFreeSpace(0) > 1000000; GlobalCompact(&HFFFF&) = GetFreeSpace(0)", "-1 -1 \n"},
    {"drives", "Declare Function GetDriveType% Lib \"Kernel\" (ByVal nDrive%)\n",
     "Debug.Print GetDriveType(2); GetDriveType(25)", " 3  0 \n"},
    {"the program is the one task",
     "Declare Function GetCurrentTask Lib \"Kernel\" () As Integer\n"
     "Declare Function GetNumTasks Lib \"Kernel\" () As Integer\n"
     "Declare Function IsTask Lib \"Kernel\" (ByVal hTask As Integer) As Integer\n",
     "Debug.Print GetNumTasks(); IsTask(GetCurrentTask()); IsTask(0)", " 1  1  0 \n"},
    {"the keyboard, as its driver tells",
     "Declare Function GetKeyboardType Lib \"Keyboard\" (ByVal nTypeFlag As Integer) As Integer\n",
     "Debug.Print GetKeyboardType(0); GetKeyboardType(2)", " 4  12 \n"},
};

TEST_F(KernelCalls, TellTheMachinesFacts) { RunCases(kFacts); }

constexpr const char* kModules =
    "Declare Function GetModuleHandle Lib \"Kernel\" (ByVal lpModuleName As String) As Integer\n"
    "Declare Function GetModuleUsage% Lib \"Kernel\" (ByVal hModule%)\n"
    "Declare Function GetModuleFileName Lib \"Kernel\" (ByVal hModule As Integer, ByVal lpFilename As String, "
    "ByVal nSize As Integer) As Integer\n"
    "Declare Function LoadLibrary% Lib \"Kernel\" (ByVal lpLibFileName$)\n"
    "Declare Sub FreeLibrary Lib \"Kernel\" (ByVal hLibModule%)\n"
    "Declare Function GetProcAddress Lib \"Kernel\" (ByVal hModule As Integer, ByVal lpProcName As Any) As Long\n";

constexpr DeclaredCase kModuleCases[] = {
    {"Windows' modules are loaded, each once", kModules,
     "Debug.Print GetModuleHandle(\"USER\") <> 0; GetModuleUsage(GetModuleHandle(\"kernel\")); "
     "GetModuleHandle(\"NOSUCH\"); GetModuleUsage(0)",
     "-1  2  0  0 \n"},  // this program's Declares loaded KERNEL once more
    {"the program's own module is its file's", kModules,
     "b$ = Space$(64)\nn% = GetModuleFileName(GetModuleHandle(\"VB\"), b$, 64)\nDebug.Print Left$(b$, n%)\n"
     "n% = GetModuleFileName(GetModuleHandle(\"USER\"), b$, 8)\nDebug.Print n%; Left$(b$, n%)",
     "C:\\VB\\VB.EXE\n 7 C:\\WIND\n"},
    {"a library loaded twice is used twice, and freed as often", kModules,
     "h% = LoadLibrary(\"GDI.EXE\")\nDebug.Print h% >= 32; GetModuleUsage(h%)\nFreeLibrary h%\n"
     "Debug.Print GetModuleUsage(h%); LoadLibrary(\"C:\\WINDOWS\\NOSUCH.DRV\")",
     "-1  2 \n 1  2 \n"},
    {"entries by name and by ordinal", kModules,
     "h% = GetModuleHandle(\"KERNEL\")\nDebug.Print GetProcAddress(h%, \"GetVersion\") = GetProcAddress(h%, ByVal 3&); "
     "GetProcAddress(h%, \"NoSuchEntry\")",
     "-1  0 \n"},
};

TEST_F(KernelCalls, FindModulesAndTheirEntries) { RunCases(kModuleCases); }

constexpr const char* kStrings =
    "Declare Function lstrlen Lib \"Kernel\" (ByVal lpString As Any) As Integer\n"
    "Declare Function lstrcpy Lib \"Kernel\" (ByVal lpString1 As Any, ByVal lpString2 As Any) As Long\n"
    "Declare Function lstrcat Lib \"Kernel\" (ByVal lpString1 As Any, ByVal lpString2 As Any) As Long\n"
    "Declare Function lstrcpyn Lib \"Kernel\" (ByVal lpString1 As Any, ByVal lpString2 As Any, "
    "ByVal n As Integer) As Long\n"
    "Declare Sub hmemcpy Lib \"Kernel\" (hpvDest As Any, hpvSource As Any, ByVal cbCopy As Long)\n"
    "Declare Function IsBadReadPtr Lib \"Kernel\" (ByVal lp As Long, ByVal cb As Integer) As Integer\n";

constexpr DeclaredCase kStringCases[] = {
    {"copying and joining texts into a buffer", kStrings,
     "b$ = String$(12, \"-\")\nx& = lstrcpy(b$, \"abc\")\nx& = lstrcat(b$, \"de\")\n"
     "Debug.Print lstrlen(b$); Left$(b$, 5); Asc(Mid$(b$, 6))",
     " 5 abcde 0 \n"},
    {"lstrcpyn copies n - 1 characters and a zero", kStrings,
     "b$ = String$(8, \"-\")\nx& = lstrcpyn(b$, \"abcdef\", 4)\nDebug.Print Left$(b$, 3); Asc(Mid$(b$, 4)); Mid$(b$, 5)",
     "abc 0 ----\n"},
    {"hmemcpy between records", kStrings,
     "Dim a As Long, b As Long\na = &H12345678\nhmemcpy b, a, 4\nDebug.Print Hex$(b); IsBadReadPtr(0, 1)",
     "12345678 1 \n"},
};

TEST_F(KernelCalls, WorkOnTheProgramsTexts) { RunCases(kStringCases); }

TEST_F(KernelCalls, AWriteBeyondTheBufferIsAFaultOfTheCallNotOfTheProgram) {
    RunModule(std::string(kStrings) + "Sub Main ()\nb$ = \"ab\"\nx& = lstrcpy(b$, \"far too long\")\nEnd Sub\n");
    EXPECT_NE(outcome.ToText().find("beyond the limit of segment strings in lstrcpy"), std::string::npos)
        << outcome.ToText();
}

TEST_F(KernelCalls, FileHandlesAreThoseOfTheProgramsOwnFiles) {
    EXPECT_EQ(RunModule("Declare Function lopen Lib \"Kernel\" Alias \"_lopen\" (ByVal lpPathName As String, "
                        "ByVal iReadWrite As Integer) As Integer\n"
                        "Declare Function lcreat Lib \"Kernel\" Alias \"_lcreat\" (ByVal lpPathName As String, "
                        "ByVal iAttribute As Integer) As Integer\n"
                        "Declare Function lwrite Lib \"Kernel\" Alias \"_lwrite\" (ByVal hFile As Integer, "
                        "ByVal lpBuffer As String, ByVal wBytes As Integer) As Integer\n"
                        "Declare Function lread Lib \"Kernel\" Alias \"_lread\" (ByVal hFile As Integer, "
                        "ByVal lpBuffer As String, ByVal wBytes As Integer) As Integer\n"
                        "Declare Function llseek Lib \"Kernel\" Alias \"_llseek\" (ByVal hFile As Integer, "
                        "ByVal lOffset As Long, ByVal iOrigin As Integer) As Long\n"
                        "Declare Function lclose Lib \"Kernel\" Alias \"_lclose\" (ByVal hFile As Integer) As Integer\n"
                        "Sub Main ()\nh% = lcreat(\"C:\\NOTE.TXT\", 0)\nDebug.Print lwrite(h%, \"hello\", 5);\n"
                        "Debug.Print llseek(h%, 1, 0);\nb$ = Space$(3)\nDebug.Print lread(h%, b$, 3); b$;\n"
                        "Debug.Print lclose(h%); lclose(h%); lopen(\"C:\\NONE.TXT\", 0)\n"
                        "Open \"C:\\NOTE.TXT\" For Input As #1\nLine Input #1, t$\nClose #1\nDebug.Print t$\n"
                        "End Sub\n"),
              " 5  1  3 ell 0 -1 -1 \nhello\n");
}

}  // namespace
