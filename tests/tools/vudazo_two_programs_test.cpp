// Two vudazo processes on one folder, as two programs under MS-DOS with sharing loaded: a file
// that one holds open in compatibility mode (as Open without Lock, and FCREAT, hold it) is refused
// to the other, so that neither's lines are lost to the other's.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/drive_folder.h"
#include "tests/tools/spawn_vudazo.h"

namespace {

// The built command in a process of its own, its standard input and output pipes to the test.
class Process {
public:
    explicit Process(std::vector<std::string> words) {
        int input[2];
        int output[2];
        EXPECT_EQ(pipe(input), 0);
        EXPECT_EQ(pipe(output), 0);
        pid_ =
            SpawnVudazo(std::move(words), input[0], output[1], output[1], {input[0], input[1], output[0], output[1]});
        close(input[0]);
        close(output[1]);
        in_ = input[1];
        out_ = output[0];
    }
    ~Process() {
        if (in_ >= 0) close(in_);
        close(out_);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Write(const std::string& text) { EXPECT_EQ(write(in_, text.data(), text.size()), ssize_t(text.size())); }

    // What it printed up to and with `awaited`.
    std::string ReadUntil(const std::string& awaited) {
        while (seen_.find(awaited) == std::string::npos) {
            char buffer[1024];
            ssize_t got = read(out_, buffer, sizeof buffer);
            if (got <= 0) break;
            seen_.append(buffer, static_cast<size_t>(got));
        }
        return seen_;
    }

    // Ends its input, and gives all it printed and its exit status.
    std::pair<std::string, int> Finish() {
        close(in_);
        in_ = -1;
        ReadUntil(std::string(1, '\0'));  // to the end
        int status = 0;
        waitpid(pid_, &status, 0);
        return {seen_, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string seen_;
};

TEST(TwoPrograms, AFileHeldInCompatibilityModeIsRefusedToTheOther) {
    DriveFolder drive;
    drive.WriteHostFile("SHARED.TXT", "kept\r\n");
    drive.WriteHostFile("APPEND.BAS",
                        "Sub Main ()\nOpen \"C:\\SHARED.TXT\" For Append As #1\nPrint #1, \"other\"\nClose\nEnd Sub\n");
    const std::string mapping = "C=" + drive.folder.path().string();

    Process holder({"batch", "--drive", mapping});
    holder.Write(":dim H AS INTEGER\nFCREAT C:\\\\SHARED.TXT @H\n");
    EXPECT_NE(holder.ReadUntil("Handle = 5\n").find("FCREAT = 0\n"), std::string::npos);

    Process creator({"call", "--drive", mapping, "FCREAT", "C:\\SHARED.TXT", "0"});
    EXPECT_EQ(creator.Finish(), std::make_pair(std::string("FCREAT = 32\nHandle = 0\n"), 0));  // sharing violation
    Process appender({"run", drive.HostPath("APPEND.BAS").string(), "--drive", mapping, "--for", "0"});
    auto [appended, status] = appender.Finish();
    EXPECT_TRUE(appended.ends_with("APPEND.BAS:2: run-time error 70: Permission denied\n")) << appended;
    EXPECT_EQ(status, 1);

    holder.Write("FWRITESTR 'held' @H 0\nFCLOSE @H\n");
    EXPECT_EQ(holder.Finish().second, 0);
    EXPECT_EQ(drive.ReadHostFile("SHARED.TXT"), "held");
    Process after({"run", drive.HostPath("APPEND.BAS").string(), "--drive", mapping, "--for", "0"});
    EXPECT_EQ(after.Finish().second, 0);
    EXPECT_EQ(drive.ReadHostFile("SHARED.TXT"), "heldother\r\n");
}

}  // namespace
