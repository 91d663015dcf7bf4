// SIGINT and SIGTERM sent to the built command while a long copy runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/drive_folder.h"
#include "tests/tools/spawn_vudazo.h"

namespace {

constexpr size_t kSourceSize = 8 * 1024 * 1024;  // far more int 21h calls than a pipe holds lines of

// The command with --trace-dos, its standard input the file `input`, its standard error a pipe
// that the test reads only when it chooses: once the pipe is full, the command waits in the
// middle of its copy.
class TracedCommand {
public:
    TracedCommand(std::vector<std::string> words, const std::string& input) {
        int errorPipe[2];
        EXPECT_EQ(pipe(errorPipe), 0);
        int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
        int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
        pid_ = SpawnVudazo(std::move(words), in, nothing, errorPipe[1], {errorPipe[0], errorPipe[1]});
        for (int descriptor : {in, nothing, errorPipe[1]}) close(descriptor);
        errors_ = errorPipe[0];
    }
    ~TracedCommand() { close(errors_); }
    TracedCommand(const TracedCommand&) = delete;
    TracedCommand& operator=(const TracedCommand&) = delete;

    // Reads standard error until the first call of the function `ax` (as "3F00") shows the work
    // has begun.
    void AwaitFirstCall(const std::string& ax) {
        while (seen_.find("int 21h AX=" + ax) == std::string::npos && ReadSome()) {}
    }

    void Send(int signal) const { kill(pid_, signal); }

    // Reads standard error to its end and gives the exit status.
    int Finish() {
        while (ReadSome()) {}
        int status = 0;
        waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string& errors() const { return seen_; }

private:
    bool ReadSome() {
        char buffer[4096];
        ssize_t got = read(errors_, buffer, sizeof buffer);
        if (got <= 0) return false;
        seen_.append(buffer, static_cast<size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int errors_ = -1;
    std::string seen_;
};

class VudazoSignals : protected DriveFolder, public ::testing::Test {
protected:
    VudazoSignals() {
        std::string bytes(kSourceSize, '\0');
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 5120);
        source = bytes;
        WriteHostFile("SRC.BIN", source);
    }

    // `vudazo call FCOPY` from SRC.BIN to DST.BIN, traced.
    TracedCommand Copy() const {
        return TracedCommand(
            {"call", "--drive", "C=" + folder.path().string(), "--trace-dos", "FCOPY", "C:\\SRC.BIN", "C:\\DST.BIN"},
            "/dev/null");
    }

    std::string source;
};

TEST_F(VudazoSignals, ACopyInterruptedOnceFinishesAndTheCommandExitsWith128AndTheSignal) {
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        std::filesystem::remove(HostPath("DST.BIN"));
        TracedCommand command = Copy();
        command.AwaitFirstCall("3F00");
        command.Send(signal);
        EXPECT_EQ(command.Finish(), 128 + signal);
        EXPECT_TRUE(command.errors().ends_with("vudazo: interrupted\n"));
        EXPECT_EQ(ReadHostFile("DST.BIN"), source);  // whole under its final name
    }
}

TEST_F(VudazoSignals, ABatchStopsAfterTheCallAtHand) {
    WriteHostFile("calls.txt", "FCOPY 'C:\\SRC.BIN' 'C:\\DST.BIN'\nFDELETE 'C:\\SRC.BIN'\n");
    TracedCommand command({"batch", "--drive", "C=" + folder.path().string(), "--trace-dos"},
                          HostPath("calls.txt").string());
    command.AwaitFirstCall("3F00");
    command.Send(SIGINT);
    EXPECT_EQ(command.Finish(), 130);
    EXPECT_EQ(ReadHostFile("DST.BIN"), source);
    EXPECT_EQ(ReadHostFile("SRC.BIN"), source);  // the next line did not run
}

TEST_F(VudazoSignals, ASecondSignalEndsTheCommandAtOnce) {
    TracedCommand command = Copy();
    command.AwaitFirstCall("3F00");
    // Both arrive before the command runs on: it waits on its full pipe, stopped.
    command.Send(SIGSTOP);
    command.Send(SIGINT);
    command.Send(SIGTERM);
    command.Send(SIGCONT);
    EXPECT_EQ(command.Finish(), 128 + SIGTERM);  // the second one ended it
    EXPECT_LT(std::filesystem::file_size(HostPath("DST.BIN")), kSourceSize);
}

// Written bytes that DOS still held back reach the file as the command stops: it holds exactly
// those whose writes were reported.
TEST_F(VudazoSignals, AnInterruptedBatchOfWritesLeavesEveryByteItReported) {
    constexpr int kWrites = 20000;
    std::string calls = "FCREAT 'C:\\OUT.TXT' 0\n";
    for (int i = 0; i < kWrites; ++i) calls += "FWRITESTR 'abcdefgh' 5 0\n";
    WriteHostFile("calls.txt", calls);
    TracedCommand command({"batch", "--drive", "C=" + folder.path().string(), "--trace-dos"},
                          HostPath("calls.txt").string());
    command.AwaitFirstCall("4000");
    command.Send(SIGINT);
    EXPECT_EQ(command.Finish(), 130);
    std::istringstream trace(command.errors());
    int reported = 0;
    for (std::string line; std::getline(trace, line);)
        if (line.starts_with("int 21h AX=4000 BX=0005 CX=0008") && line.find("-> AX=0008") != std::string::npos)
            ++reported;
    EXPECT_GT(reported, 0);
    EXPECT_LT(reported, kWrites);  // it stopped mid-way
    std::string expected;
    for (int i = 0; i < reported; ++i) expected += "abcdefgh";
    EXPECT_EQ(ReadHostFile("OUT.TXT"), expected);
}

// A program run from a script that a signal stops has not run to its end: no success.
TEST_F(VudazoSignals, AProgramStoppedBySignalEndsWith128AndTheSignal) {
    WriteHostFile("LOOP.BAS",
                  "Sub Main ()\n    Open \"C:\\STARTED.TXT\" For Output As #1\n    Do\n    Loop\nEnd Sub\n");
    WriteHostFile("empty.txt", "");
    TracedCommand command({"run", HostPath("LOOP.BAS").string(), "--for", "100000000", "--trace-dos", "--drive",
                           "C=" + folder.path().string()},
                          HostPath("empty.txt").string());
    command.AwaitFirstCall("3C00");
    command.Send(SIGINT);
    EXPECT_EQ(command.Finish(), 128 + SIGINT);
    EXPECT_TRUE(command.errors().ends_with("vudazo: interrupted\n"))
        << command.errors().substr(command.errors().size() - 200);
}

}  // namespace
