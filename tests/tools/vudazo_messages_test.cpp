// What vudazo says when something is wrong: the file and the system's reason, the command's own
// usage, bytes a terminal cannot show as \xHH, and the status each ends with.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

struct MessageCase {
    std::string name;
    std::vector<std::string> words;  // "@" at the start of a word stands for the test's folder
    std::string err;                 // the whole of standard error, "@" again the folder
    int status;
};

class VudazoMessages : public ::testing::TestWithParam<MessageCase> {
protected:
    VudazoMessages() {
        // Without a display: a file's problem is still said before the display's.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        std::filesystem::create_directory(folder.path() / "ADIR.MAK");
        std::ofstream(folder.path() / "EMPTY.MAK") << "";
        std::ofstream(folder.path() / "MAIN.BAS") << "Sub Main ()\nEnd Sub\n";
        std::ofstream(folder.path() / "ODD.BAS")
            << "Sub Main ()\n\x01x = 1\n    Debug.Print \"the rest of the module is plain text\"\nEnd Sub\n";
        std::filesystem::create_symlink("/dev/zero", folder.path() / "ZERO.BAS");
    }

    std::string InFolder(std::string text) const {
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
            text.replace(at, 1, folder.path().string());
        return text;
    }

    TemporaryFolder folder;
};

TEST_P(VudazoMessages, SayWhatIsWrongAndEndWithTheirStatus) {
    std::vector<std::string> words;
    for (const std::string& word : GetParam().words) words.push_back(InFolder(word));
    Output run = Vudazo(words);
    EXPECT_EQ(run.err, InFolder(GetParam().err));
    EXPECT_EQ(run.status, GetParam().status);
}

// A file of other text (a C source) would give a problem for nearly every line: a screenful, then
// one line for the rest.
TEST_F(VudazoMessages, AFileThatIsNoVisualBasicStopsAfterAScreenful) {
    std::ofstream program(folder.path() / "C.BAS");
    for (int line = 0; line < 30; ++line) program << "{ }\n";
    program.close();
    Output run = Vudazo({"run", InFolder("@/C.BAS"), "--for", "0"});
    EXPECT_EQ(run.status, 2);
    std::istringstream lines(run.err);
    std::vector<std::string> told;
    for (std::string line; std::getline(lines, line);) told.push_back(line);
    ASSERT_EQ(told.size(), 21u) << run.err;
    EXPECT_EQ(told.back(),
              InFolder("vudazo: @/C.BAS: 40 more problems; is it a Visual Basic file? (vudazo check lists them all)"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VudazoMessages,
    ::testing::Values(
        MessageCase{"AMissingFile", {"run", "@/FORM.FRM"}, "vudazo: @/FORM.FRM: No such file or directory\n", 2},
        MessageCase{
            "ADirectory", {"run", "@/ADIR.MAK", "--for", "0"}, "vudazo: @/ADIR.MAK: is a directory, not a file\n", 2},
        MessageCase{
            "ALinkToADevice", {"run", "@/ZERO.BAS", "--for", "0"}, "vudazo: @/ZERO.BAS: is not a regular file\n", 2},
        MessageCase{"TheNameKeepsItsExtension",
                    {"run", "@/EMPTY.MAK", "--for", "0"},
                    "@/EMPTY.MAK:1: the program has no form and no Sub Main to start with\n",
                    2},
        MessageCase{"AScriptWithoutAName",
                    {"run", "@/MAIN.BAS", "--script"},
                    "vudazo: --script needs a value (vudazo help run shows its usage)\n",
                    2},
        MessageCase{"AScriptThatIsAFolder",
                    {"run", "@/MAIN.BAS", "--script", "@"},
                    "vudazo: the script @: is a directory, not a file\n",
                    2},
        MessageCase{"BytesNoTerminalShows",
                    {"run", "@/ODD.BAS", "--for", "0"},
                    "@/ODD.BAS:2: unexpected character '\\x01'\n",
                    2},
        MessageCase{"MoreTimeThanTheClockHolds",
                    {"run", "@/MAIN.BAS", "--for", "9223372036854"},
                    "vudazo: machine time cannot pass the end of 2261, the last year the machine's clock holds\n",
                    2},
        MessageCase{"OneArgument",
                    {"call", "PCASE", "two", "words"},
                    "vudazo: PCASE takes 1 argument, 2 given; quote a text with blanks in it: 'two words'\n",
                    2}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

}  // namespace
