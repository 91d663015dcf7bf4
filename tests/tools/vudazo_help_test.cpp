// The help: one command's part, the overview, the version, and the man page and bash completion
// made from the same source.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"
#include "tools/vudazo/commands.h"

namespace {

std::string Shell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, read);
    pclose(pipe);
    return out;
}

size_t WidestLine(const std::string& text) {
    size_t widest = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        size_t columns = 0;
        for (unsigned char c : line) columns += (c & 0xC0) != 0x80;  // code points, not bytes
        widest = std::max(widest, columns);
    }
    return widest;
}

TEST(VudazoHelp, EachCommandHasItsOwnPartOnly) {
    for (const cli::Command& command : cli::Commands()) {
        const std::string name(command.name);
        Output help = Vudazo({"help", name});
        Output asked = Vudazo({name, "--help"});
        EXPECT_EQ(help.status, 0) << name;
        EXPECT_EQ(help.out, asked.out) << name;
        EXPECT_TRUE(help.out.starts_with("usage: vudazo " + name)) << name;
        for (const cli::Command& other : cli::Commands()) {
            if (other.name != command.name) {
                EXPECT_EQ(help.out.find("usage: vudazo " + std::string(other.name) + ' '), std::string::npos) << name;
            }
        }
        for (const cli::OptionSpec& option : command.options)
            EXPECT_NE(help.out.find("  " + std::string(option.name)), std::string::npos) << name << option.name;
        EXPECT_LT(WidestLine(help.out), 80u) << name;
    }
    EXPECT_NE(Vudazo({"help", "run"}).out.find(":answer BUTTON|TEXT"), std::string::npos);
    EXPECT_EQ(Vudazo({"help", "list"}).out.find("--drive"), std::string::npos);
}

TEST(VudazoHelp, OverviewVersionAndWrongTopics) {
    for (const std::vector<std::string>& words : {std::vector<std::string>{"help"}, {"--help"}, {"-h"}}) {
        Output overview = Vudazo(words);
        EXPECT_EQ(overview.status, 0);
        EXPECT_TRUE(overview.out.starts_with("usage: vudazo COMMAND")) << overview.out;
        EXPECT_NE(overview.out.find("128+N"), std::string::npos);
        EXPECT_LT(WidestLine(overview.out), 80u);
    }
    Output version = Vudazo({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.starts_with("vudazo " VUDAZO_VERSION "\n")) << version.out;
    EXPECT_EQ(Vudazo({"help", "frob"}).err, "vudazo: unknown command frob (vudazo help shows the usage)\n");
    EXPECT_EQ(Vudazo({"help", "run", "call"}).status, 2);
    EXPECT_EQ(Vudazo({"--version", "x"}).status, 2);
}

TEST(VudazoManPage, HasTheSectionsOfAManualAndFitsEightyColumns) {
    std::string page = Shell("groff -man -Tutf8 -rLL=79n -P-cbou '" VUDAZO_MAN_PAGE "' 2>&1");
    for (const char* section : {"NAME", "SYNOPSIS", "COMMANDS", "OPTIONS", "EXIT STATUS", "EXAMPLES", "SEE ALSO"})
        EXPECT_NE(page.find(std::string("\n") + section + "\n"), std::string::npos) << section;
    for (const cli::Command& command : cli::Commands()) {
        EXPECT_NE(page.find("vudazo " + std::string(command.name)), std::string::npos) << command.name;
        for (const cli::OptionSpec& option : command.options)
            EXPECT_NE(page.find(std::string(option.name)), std::string::npos) << option.name;
    }
    EXPECT_LT(WidestLine(page), 80u);
    EXPECT_EQ(page.find("troff:"), std::string::npos) << page;  // no complaint of the formatter
}

struct Completion {
    std::string line;      // the words typed so far; the last is the one completed
    std::string expected;  // the answers, sorted, one a line
};

class VudazoCompletion : public testing::TestWithParam<Completion> {};

TEST_P(VudazoCompletion, OffersWhatFits) {
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    for (const char* name : {"A.MAK", "b.frm", "x.txt", "c.Bas", "s.png"}) std::ofstream(folder.path() / name) << "";
    std::string script = "cd '" + folder.path().string() + "' && . '" VUDAZO_COMPLETION "' && COMP_WORDS=(" +
                         GetParam().line +
                         ") && COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) && _vudazo && "
                         "printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    std::string quoted;
    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    EXPECT_EQ(Shell("bash --norc -c '" + quoted + "'"), GetParam().expected) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VudazoCompletion,
    testing::Values(Completion{"vudazo ch", "check\n"}, Completion{"vudazo --v", "--version\n"},
                    Completion{"vudazo help ba", "batch\n"}, Completion{"vudazo run --sc", "--scale\n--script\n"},
                    Completion{"vudazo run --scale ''", "1\n2\n3\n4\n5\n6\n7\n8\n"},
                    Completion{"vudazo run ''", "A.MAK\nb.frm\nc.Bas\nsub\n"},
                    Completion{"vudazo check A.MAK --drive C=/tmp ''", "A.MAK\nb.frm\nc.Bas\nsub\n"},
                    Completion{"vudazo shot b.frm ''", "s.png\nsub\n"}, Completion{"vudazo call PCA", "PCASE\n"},
                    Completion{"vudazo call PCASE ''", "\n"}, Completion{"vudazo run --drive C=s", "C=sub\n"},
                    Completion{"vudazo run --windows-mode e", "enhanced\n"}),
    [](const testing::TestParamInfo<Completion>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
