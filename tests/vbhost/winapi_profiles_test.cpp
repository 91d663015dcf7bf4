// The profile functions called from programs: WIN.INI in the Windows directory and private
// profiles on the drives, read with Windows 3.1's rules for names, blanks, comments, quotes,
// buffers and defaults, and written so that the file on the drive is the one Windows wrote.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/vbhost/basic_fixture.h"

namespace {

constexpr const char* kReading =
    "Declare Function GetProfileString% Lib \"Kernel\" (ByVal lpAppName$, ByVal lpKeyName As Any, "
    "ByVal lpDefault$, ByVal lpReturnedString$, ByVal nSize%)\n"
    "Declare Function GetProfileInt% Lib \"Kernel\" (ByVal lpAppName$, ByVal lpKeyName$, ByVal nDefault%)\n"
    "Declare Function GetPrivateProfileString Lib \"Kernel\" (ByVal Section As String, ByVal Entry As String, "
    "ByVal DefaultText As String, ByVal Buffer As String, ByVal Size As Integer, ByVal IniFile As String) As Integer\n"
    "Declare Function GetPrivateProfileInt Lib \"Kernel\" (ByVal Section As String, ByVal Entry As String, "
    "ByVal DefaultValue As Integer, ByVal IniFile As String) As Integer\n"
    // What the cases print: the count returned and the buffer's characters before its first zero.
    "Function Got$ (n%, b$)\nGot$ = Str$(n%) + \" [\" + Left$(b$, InStr(b$ + Chr$(0), Chr$(0)) - 1) + \"]\"\nEnd Function\n";

constexpr const char* kWinIni =
    "[windows]\r\n"
    "Beep=yes\r\n"
    "  Spooler = yes  \r\n"
    "; a comment=not a key\r\n"
    "DoubleClickSpeed=452\r\n"
    "\r\n"
    "[Desktop]\r\n"
    "Wallpaper=\"C:\\WINDOWS\\ARCADE.BMP\"\r\n"
    "Pattern='(None)'\r\n"
    "GridGranularity=-3\r\n"
    "TileWallpaper=12 tiles\r\n"
    "IconSpacing=many\r\n"
    "Empty=\r\n"
    "\r\n"
    "[windows]\r\n"
    "Beep=no\r\n";

struct ProfileCase {
    const char* what;
    const char* expression;
    const char* printed;
};

constexpr ProfileCase kReadCases[] = {
    {"a key, names in any case", "Got(GetProfileString(\"WINDOWS\", \"beep\", \"\", b$, 20), b$)", " 3 [yes]"},
    {"blanks around the key and value", "Got(GetProfileString(\"windows\", \"Spooler\", \"\", b$, 20), b$)",
     " 3 [yes]"},
    {"the first section of a name wins", "Got(GetProfileString(\"windows\", \"DoubleClickSpeed\", \"?\", b$, 20), b$)",
     " 3 [452]"},
    {"a comment is no key", "Got(GetProfileString(\"windows\", \"; a comment\", \"none\", b$, 20), b$)", " 4 [none]"},
    {"quotes are taken off", "Got(GetProfileString(\"Desktop\", \"Wallpaper\", \"\", b$, 40), b$)",
     " 21 [C:\\WINDOWS\\ARCADE.BMP]"},
    {"single quotes too", "Got(GetProfileString(\"Desktop\", \"Pattern\", \"\", b$, 40), b$)", " 6 [(None)]"},
    {"an empty value is no default", "Got(GetProfileString(\"Desktop\", \"Empty\", \"dflt\", b$, 20), b$)", " 0 []"},
    {"a value cut to size - 1", "Got(GetProfileString(\"Desktop\", \"Wallpaper\", \"\", b$, 6), b$)", " 5 [C:\\WI]"},
    {"the default when the key is missing, cut the same way",
     "Got(GetProfileString(\"Desktop\", \"Missing\", \"a default\", b$, 4), b$)", " 3 [a d]"},
    {"no section of that name", "Got(GetProfileString(\"NoSuch\", \"Beep\", \"x\", b$, 20), b$)", " 1 [x]"},
    {"a size of 0 writes nothing", "Got(GetProfileString(\"windows\", \"Beep\", \"\", b$, 0), b$)", " 0 [untouched]"},
    {"numbers",
     "Str$(GetProfileInt(\"windows\", \"DoubleClickSpeed\", 0)) + Str$(GetProfileInt(\"Desktop\", "
     "\"GridGranularity\", 0)) + Str$(GetProfileInt(\"Desktop\", \"TileWallpaper\", 0))",
     " 452-3 12"},
    {"a value that is no number is 0, a missing key the default",
     "Str$(GetProfileInt(\"Desktop\", \"IconSpacing\", 7)) + Str$(GetProfileInt(\"Desktop\", \"Missing\", 7))", " 0 7"},
    {"a private profile by its path",
     "Got(GetPrivateProfileString(\"Options\", \"Colour\", \"\", b$, 20, \"C:\\APP\\APP.INI\"), b$) + "
     "Str$(GetPrivateProfileInt(\"options\", \"Size\", 1, \"c:\\app\\app.ini\"))",
     " 3 [red] 14"},
    {"a bare name lies in the Windows directory",
     "Got(GetPrivateProfileString(\"boot\", \"shell\", \"\", b$, 20, \"SYSTEM.INI\"), b$)", " 11 [progman.exe]"},
    {"a file that is not there gives the default",
     "Got(GetPrivateProfileString(\"a\", \"b\", \"c\", b$, 20, \"C:\\NONE\\NONE.INI\"), b$)", " 1 [c]"},
};

class Profiles : public BasicFixture {
protected:
    Profiles() {
        std::filesystem::create_directories(HostPath("WINDOWS"));
        std::filesystem::create_directories(HostPath("APP"));
        WriteHostFile("WINDOWS/WIN.INI", kWinIni);
        WriteHostFile("WINDOWS/system.ini", "[boot]\r\nshell=progman.exe\r\n");
        WriteHostFile("APP/App.Ini", "[Options]\nColour=red\nSize=14\n");
    }
    std::string Read(const std::string& expression) {
        return RunModule(std::string(kReading) +
                         "Sub Main ()\nb$ = \"untouched\" + Chr$(0) + String$(40, \"-\")\nDebug.Print " + expression +
                         "\nEnd Sub\n");
    }
};

TEST_F(Profiles, AreReadAsWindowsReadsThem) {
    for (const ProfileCase& c : kReadCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.expression), std::string(c.printed) + "\n");
    }
}

TEST_F(Profiles, ANullKeyListsTheSectionsKeysEachEndingInAZero) {
    std::string keys = "Wallpaper|Pattern|GridGranularity|TileWallpaper|IconSpacing|Empty||";
    std::string list =
        "Function Listed (b$) As String\nFor i% = 1 To Len(b$)\nc$ = Mid$(b$, i%, 1)\n"
        "If c$ = Chr$(0) Then c$ = \"|\"\nl$ = l$ + c$\nNext\nListed = l$\nEnd Function\n";
    EXPECT_EQ(
        RunModule(std::string(kReading) + list +
                  "Sub Main ()\nb$ = String$(80, \"-\")\nn% = GetProfileString(\"Desktop\", ByVal 0&, \"\", b$, 80)\n"
                  "Debug.Print n%; Left$(Listed(b$), n% + 1)\n"
                  "b$ = String$(14, \"-\")\nDebug.Print GetProfileString(\"Desktop\", ByVal 0&, \"\", b$, 14); "
                  "Listed(b$)\nb$ = String$(4, \"-\")\n"
                  "Debug.Print GetProfileString(\"NoSuch\", ByVal 0&, \"\", b$, 4); Listed(b$)\nEnd Sub\n"),
        " 66 " + keys + "\n 12 Wallpaper|Pa||\n 0 ||--\n");
}

constexpr const char* kWriting =
    "Declare Function WriteProfileString% Lib \"Kernel\" (ByVal lpApplicationName$, ByVal lpKeyName$, "
    "ByVal lpString$)\n"
    "Declare Function WritePrivateProfileString Lib \"Kernel\" (ByVal lpApplicationName As String, "
    "ByVal lpKeyName As String, ByVal lpString As String, ByVal lplFileName As String) As Integer\n"
    "Declare Function DeleteProfileItem Lib \"Kernel\" Alias \"WritePrivateProfileString\" "
    "(ByVal lpApplicationName As String, lpKeyName As Any, lpString As Any, ByVal lplFileName As String) "
    "As Integer\n";

TEST_F(Profiles, AreWrittenChangingOnlyTheLinesTheyMust) {
    WriteHostFile("APP/App.Ini", "; settings\n[Options]\nColour = red\nSize=14\n\n[Window]\nTop=10\n");
    EXPECT_EQ(RunModule(std::string(kWriting) +
                        "Sub Main ()\nf$ = \"C:\\APP\\APP.INI\"\n"
                        "Debug.Print WritePrivateProfileString(\"options\", \"COLOUR\", \"blue\", f$);\n"
                        "Debug.Print WritePrivateProfileString(\"Options\", \"Font\", \"Arial\", f$);\n"
                        "Debug.Print WritePrivateProfileString(\"Recent\", \"File1\", \"C:\\A.TXT\", f$);\n"
                        "Debug.Print DeleteProfileItem(\"Window\", ByVal \"Top\", ByVal 0&, f$);\n"
                        "Debug.Print DeleteProfileItem(\"NoSuch\", ByVal 0&, ByVal 0&, f$)\nEnd Sub\n"),
              " 1  1  1  1  1 \n");
    EXPECT_EQ(ReadHostFile("APP/App.Ini"),
              "; settings\n[Options]\nColour=blue\nSize=14\nFont=Arial\r\n\n[Window]\n\r\n[Recent]\r\n"
              "File1=C:\\A.TXT\r\n");
}

TEST_F(Profiles, ANewFileHoldsItsSectionAndKeyAndANullKeyDeletesTheSection) {
    EXPECT_EQ(
        RunModule(std::string(kWriting) +
                  "Sub Main ()\nDebug.Print WritePrivateProfileString(\"Game\", \"Level\", \"3\", \"C:\\GAME.INI\");\n"
                  "Debug.Print WritePrivateProfileString(\"Game\", \"Name\", \"Ann\", \"C:\\GAME.INI\");\n"
                  "Debug.Print WritePrivateProfileString(\"Scores\", \"Ann\", \"120\", \"C:\\GAME.INI\")\n"
                  "x% = DeleteProfileItem(\"game\", ByVal 0&, ByVal 0&, \"C:\\GAME.INI\")\nEnd Sub\n"),
        " 1  1  1 \n");
    EXPECT_EQ(ReadHostFile("GAME.INI"), "[Scores]\r\nAnn=120\r\n");
}

TEST_F(Profiles, WinIniIsWrittenInAWindowsDirectoryMadeFreshWhenItIsMissing) {
    std::filesystem::remove_all(HostPath("WINDOWS"));
    EXPECT_EQ(
        RunModule(std::string(kWriting) + kReading +
                  "Sub Main ()\nDebug.Print WriteProfileString(\"Sounds\", \"SystemStart\", \"tada.wav\");\n"
                  "b$ = Space$(20)\nDebug.Print Got(GetProfileString(\"sounds\", \"systemstart\", \"\", b$, 20), b$)\n"
                  "End Sub\n"),
        " 1  8 [tada.wav]\n");
    EXPECT_EQ(ReadHostFile("WINDOWS/WIN.INI"), "[Sounds]\r\nSystemStart=tada.wav\r\n");
}

TEST_F(Profiles, AFileThatCannotBeWrittenIsLeftAsItWasAndTheWriteFails) {
    WriteHostFile("LOCKED.INI", "[a]\r\nb=c\r\n");
    EXPECT_EQ(RunModule(std::string(kWriting) +
                        "Declare Function FATTRSET Lib \"VUDAZO\" (ByVal FileName As String, ByVal Attributes As Long) "
                        "As Integer\nSub Main ()\nx% = FATTRSET(\"C:\\LOCKED.INI\", 1)\n"
                        "Debug.Print WritePrivateProfileString(\"a\", \"b\", \"d\", \"C:\\LOCKED.INI\");\n"
                        "Debug.Print WritePrivateProfileString(\"a\", \"b\", \"d\", \"C:\\NO\\DIR\\X.INI\");\n"
                        "Open \"C:\\OPEN.INI\" For Binary Lock Read Write As #1\n"
                        "Debug.Print WritePrivateProfileString(\"a\", \"b\", \"d\", \"C:\\OPEN.INI\")\nClose #1\n"
                        "End Sub\n"),
              " 0  0  0 \n");
    EXPECT_EQ(ReadHostFile("LOCKED.INI"), "[a]\r\nb=c\r\n");
    EXPECT_FALSE(std::filesystem::exists(HostPath("NO")));
}

class FullDrive : public BasicFixture {
protected:
    FullDrive() : BasicFixture([](win16::MachineConfiguration& c) { c.dos.drives[0].capacity = 600; }) {}
};

TEST_F(FullDrive, AProfileThatNoLongerFitsStaysWholeAsItWas) {
    std::string settings = "[a]\r\n" + std::string(200, 'k') + "=1\r\n";
    WriteHostFile("SET.INI", settings);
    EXPECT_EQ(RunModule(std::string(kWriting) + "Sub Main ()\nDebug.Print WritePrivateProfileString(\"a\", \"b\", "
                                                "String$(400, \"v\"), \"C:\\SET.INI\")\nEnd Sub\n"),
              " 0 \n");
    EXPECT_EQ(ReadHostFile("SET.INI"), settings);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
