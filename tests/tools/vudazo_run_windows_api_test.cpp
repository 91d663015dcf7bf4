// Programs that call Windows itself, run by `vudazo run`: settings kept in a profile file from one
// run to the next, a sound played, a serial port that is a pseudo-terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"
#include "win16/dos/unique_fd.h"

namespace {

class VudazoWindowsApi : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(Path(name), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    Output Run(const std::string& program, std::vector<std::string> more = {}) {
        std::vector<std::string> words{"run", Path(program), "--for", "1000", "--drive", "C=" + folder.path().string()};
        words.insert(words.end(), more.begin(), more.end());
        return Vudazo(words);
    }

    TemporaryFolder folder;
};

constexpr const char* kSettings =
    R"VB(Declare Function GetPrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal lpDefault As String, ByVal lpReturnedString As String, ByVal nSize As Integer, ByVal lpFileName As String) As Integer
Declare Function GetPrivateProfileInt Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal nDefault As Integer, ByVal lpFileName As String) As Integer
Declare Function WritePrivateProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal lpString As String, ByVal lpFileName As String) As Integer
Declare Function WriteProfileString Lib "Kernel" (ByVal lpApplicationName As String, ByVal lpKeyName As String, ByVal lpString As String) As Integer
Sub Main ()
    Runs% = GetPrivateProfileInt("Notes", "Runs", 0, "NOTES.INI") + 1
    b$ = Space$(64)
    n% = GetPrivateProfileString("Notes", "Last", "(none)", b$, Len(b$), "NOTES.INI")
    Debug.Print "run"; Runs%; "last "; Left$(b$, n%)
    x% = WritePrivateProfileString("Notes", "Runs", Format$(Runs%), "NOTES.INI")
    x% = WritePrivateProfileString("Notes", "Last", "C:\NOTES\RUN" & Runs% & ".TXT", "NOTES.INI")
    x% = WriteProfileString("Notes", "Runs", Format$(Runs%))
End Sub
)VB";

TEST_F(VudazoWindowsApi, SettingsWrittenInOneRunAreReadInTheNextAndTheFilesAreWhatWindowsWrote) {
    Write("NOTES.BAS", kSettings);
    std::filesystem::create_directory(Path("WINDOWS"));
    Write("WINDOWS/WIN.INI", "[windows]\r\nload=\r\nrun=\r\n\r\n[Desktop]\r\nWallpaper=(None)\r\n");
    Output first = Run("NOTES.BAS");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, "run 1 last (none)\n");
    Output second = Run("NOTES.BAS");
    EXPECT_EQ(second.out, "run 2 last C:\\NOTES\\RUN1.TXT\n") << second.err;
    EXPECT_EQ(Read("WINDOWS/NOTES.INI"), "[Notes]\r\nRuns=2\r\nLast=C:\\NOTES\\RUN2.TXT\r\n");
    EXPECT_EQ(Read("WINDOWS/WIN.INI"),
              "[windows]\r\nload=\r\nrun=\r\n\r\n[Desktop]\r\nWallpaper=(None)\r\n\r\n[Notes]\r\nRuns=2\r\n");
}

TEST_F(VudazoWindowsApi, ASoundIsPrintedAsItStartsAndASynchronousOneTakesItsTime) {
    auto little = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    std::string samples(11025, '\x80');  // half a second
    Write("TADA.WAV", "RIFF" + little(36 + 11025, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) +
                          little(22050, 4) + little(22050, 4) + little(1, 2) + little(8, 2) + "data" +
                          little(11025, 4) + samples);
    Write("TADA.BAS",
          "Declare Function sndPlaySound Lib \"MMSYSTEM\" (ByVal lpszSoundName As String, "
          "ByVal uFlags As Integer) As Integer\n"
          "Sub Main ()\nt! = Timer\nDebug.Print sndPlaySound(\"C:\\TADA.WAV\", 0); "
          "Format$(Timer - t!, \"0.0\")\nEnd Sub\n");
    Output run = Run("TADA.BAS", {"--clock", "1993-09-13T10:00:00"});
    EXPECT_EQ(run.out, "sound C:\\TADA.WAV\n 1 0.5\n") << run.err;
}

// The far end of a pseudo-terminal, answering as a modem: "OK" to every line it is sent.
class Modem {
public:
    Modem() : line_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (!line_ || grantpt(line_.get()) != 0 || unlockpt(line_.get()) != 0) return;
        name_ = ptsname(line_.get());
        termios raw{};
        tcgetattr(line_.get(), &raw);
        cfmakeraw(&raw);
        tcsetattr(line_.get(), TCSANOW, &raw);
        answering_ = std::thread([this] { Answer(); });
    }
    ~Modem() {
        line_ = win16::UniqueFd();
        if (answering_.joinable()) answering_.join();
    }
    const std::string& name() const { return name_; }
    std::string heard() const { return heard_; }

private:
    void Answer() {
        pollfd waiting{line_.get(), POLLIN, 0};
        while (poll(&waiting, 1, 10000) == 1 && !(waiting.revents & (POLLHUP | POLLNVAL))) {
            char c = 0;
            if (read(line_.get(), &c, 1) != 1) break;
            heard_ += c;
            if (c == '\r' && write(line_.get(), "\r\nOK\r\n", 6) != 6) break;
            if (heard_.size() >= 16) return;
        }
    }

    win16::UniqueFd line_;
    std::string name_;
    std::string heard_;
    std::thread answering_;
};

TEST_F(VudazoWindowsApi, AProgramTalksToAModemOnAPseudoTerminalAsCom1) {
    Modem modem;
    ASSERT_FALSE(modem.name().empty());
    Write(
        "DIAL.BAS",
        R"(Declare Function OpenComm Lib "User" (ByVal lpComName As String, ByVal wInQueue As Integer, ByVal wOutQueue As Integer) As Integer
Declare Function CloseComm Lib "User" (ByVal nCid As Integer) As Integer
Declare Function ReadComm Lib "User" (ByVal nCid As Integer, ByVal lpBuf As String, ByVal nSize As Integer) As Integer
Declare Function WriteComm Lib "User" (ByVal nCid As Integer, ByVal lpBuf As String, ByVal nSize As Integer) As Integer
Sub Main ()
    cid% = OpenComm("COM1", 256, 256)
    Dial$ = "ATDT5551234" + Chr$(13)
    Debug.Print cid%; WriteComm(cid%, Dial$, Len(Dial$))
    Do
        DoEvents
        b$ = Space$(16)
        n% = ReadComm(cid%, b$, 16)
        Got$ = Got$ + Left$(b$, n%)
    Loop Until InStr(Got$, "OK" + Chr$(13) + Chr$(10))
    Debug.Print Mid$(Got$, 3, 2); CloseComm(cid%)
End Sub
)");
    Output run = Vudazo({"run", Path("DIAL.BAS"), "--for", "100000000", "--com", "1=" + modem.name()});
    EXPECT_EQ(run.out, " 0  12 \nOK 0 \n") << run.err;
}

TEST_F(VudazoWindowsApi, APortTheMachineHasNotCannotBeOpened) {
    Write("PORT.BAS",
          "Declare Function OpenComm Lib \"User\" (ByVal lpComName As String, ByVal wInQueue As Integer, "
          "ByVal wOutQueue As Integer) As Integer\nSub Main ()\nDebug.Print OpenComm(\"COM1\", 64, 64)\n"
          "End Sub\n");
    EXPECT_EQ(Run("PORT.BAS").out, "-10 \n");
}

}  // namespace

namespace {

TEST(VudazoListModules, AModuleOfWindowsListsItsExportsByOrdinal) {
    Output list = Vudazo({"list", "mmsystem"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out.substr(0, list.out.find('\n', list.out.find('\n') + 1) + 1),
              "sndPlaySound @2 (6 bytes)\nmmsystemGetVersion @5 (0 bytes)\n");
    EXPECT_NE(Vudazo({"list", "--json", "KERNEL"})
                  .out.find("{\"name\": \"GetPrivateProfileString\", \"ordinal\": 128, "
                            "\"argumentBytes\": 22}"),
              std::string::npos);
    Output none = Vudazo({"list", "NOSUCH.DLL"});
    EXPECT_EQ(none.status, 2);
    EXPECT_NE(none.err.find("no module NOSUCH.DLL"), std::string::npos);
}

}  // namespace
