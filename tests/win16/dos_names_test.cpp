// DOS names over host folders: case, short forms, . and .., and no way out of a drive.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "tests/support/dos_machine.h"
#include "tests/support/faulty_drive.h"
#include "win16/dos/host_folder/host_folder_drive.h"

using namespace win16;

namespace {

class DosNamesTest : public DosMachine {
protected:
    DosNamesTest() {
        std::filesystem::create_directory(outside.path() / "secret");
        std::ofstream(outside.path() / "secret" / "passwd") << "root";
        std::ofstream(outside.path() / "file.txt") << "outside";
    }

    // Every name under the outside folder with the bytes of its files, to show that nothing
    // there changed.
    std::vector<std::string> OutsideNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(outside.path())) {
            names.push_back(entry.path().string());
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            names.back() += "=" + std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The names that 4Eh/4Fh give for `pattern` with hidden, system and directory entries.
    std::vector<std::string> Found(std::string_view pattern) {
        SEGPTR dta = Buffer(43);
        SetDta(dta);
        std::vector<std::string> names;
        for (auto out = WithName(0x4E00, pattern, 0x16); !out.carry(); out = Int21({.ax = 0x4F00}))
            names.push_back(Read(FarAdvance(dta, 30)));
        return names;
    }

    TemporaryFolder outside;
};

TEST_F(DosNamesTest, NamesAreFoundWhateverTheirCase) {
    WriteHostFile("readme.txt", "lower");
    for (auto name : {"README.TXT", "readme.txt", "ReadMe.Txt", "C:\\README.TXT", "c:readme.txt"}) {
        WORD handle = OpenHandle(name, 0);
        EXPECT_EQ(ReadHandle(handle, 10), "lower") << name;
        CloseHandle(handle);
    }
}

TEST_F(DosNamesTest, HostNamesBeyondEightThreeGetStableShortForms) {
    WriteHostFile("longfilename.txt", "1");
    WriteHostFile("longfile_two.txt", "2");
    WriteHostFile("a b.text", "3");
    WriteHostFile("ABC.TXT", "4");
    WriteHostFile("abc.txt", "5");
    WriteHostFile(".profile", "6");
    // In host byte order; a valid 8.3 name keeps its name before any short form is given out.
    EXPECT_EQ(Found("*.*"), (std::vector<std::string>{"PROFIL~1", "ABC.TXT", "AB~1.TEX", "ABC~1.TXT", "LONGFI~1.TXT",
                                                      "LONGFI~2.TXT"}));
    WORD handle = OpenHandle("LONGFI~2.TXT", 0);
    EXPECT_EQ(ReadHandle(handle, 10), "1");  // longfilename.txt sorts after longfile_two.txt
    CloseHandle(handle);
    handle = OpenHandle("abc~1.txt", 0);
    EXPECT_EQ(ReadHandle(handle, 10), "5");
    CloseHandle(handle);
}

// The names of a folder are kept between calls; every change of its entries, this machine's or
// another program's, shows at once.
TEST_F(DosNamesTest, NamesKeptForAFolderFollowEveryChangeOfIt) {
    std::filesystem::create_directory(HostPath("SUB"));
    WriteHostFile("SUB/first.txt", "1");
    auto openError = [this](std::string_view name) {
        auto out = WithName(0x3D00, name);
        if (!out.carry()) CloseHandle(out.ax);
        return ErrorOf(out);
    };
    EXPECT_EQ(openError("SUB\\FIRST.TXT"), 0);
    CloseHandle(CreateHandle("SUB\\MADE.TXT"));
    EXPECT_EQ(openError("SUB\\MADE.TXT"), 0);
    EXPECT_FALSE(WithName(0x4100, "SUB\\FIRST.TXT").carry());
    EXPECT_EQ(openError("SUB\\FIRST.TXT"), DosError::kFileNotFound);
    WriteHostFile("SUB/second.txt", "2");
    EXPECT_EQ(openError("SUB\\SECOND.TXT"), 0);
    std::filesystem::rename(HostPath("SUB/second.txt"), HostPath("SUB/a longer name.txt"));
    EXPECT_EQ(openError("SUB\\SECOND.TXT"), DosError::kFileNotFound);
    EXPECT_EQ(openError("SUB\\ALONGE~1.TXT"), 0);
    std::filesystem::remove(HostPath("SUB/a longer name.txt"));
    EXPECT_EQ(openError("SUB\\ALONGE~1.TXT"), DosError::kFileNotFound);
    // A create of a name that another program has just taken, in another case, empties its file.
    WriteHostFile("SUB/taken.txt", "theirs");
    WORD handle = CreateHandle("SUB\\TAKEN.TXT");
    WriteHandle(handle, "mine");
    CloseHandle(handle);
    EXPECT_EQ(ReadHostFile("SUB/taken.txt"), "mine");
    EXPECT_FALSE(std::filesystem::exists(HostPath("SUB/TAKEN.TXT")));
    // Another folder in the place of the one known.
    std::filesystem::rename(HostPath("SUB"), HostPath("OLD"));
    std::filesystem::create_directory(HostPath("SUB"));
    WriteHostFile("SUB/third.txt", "3");
    EXPECT_EQ(openError("SUB\\THIRD.TXT"), 0);
    EXPECT_EQ(openError("SUB\\TAKEN.TXT"), DosError::kFileNotFound);
}

TEST_F(DosNamesTest, DotsWorkAsInDos) {
    std::filesystem::create_directories(HostPath("SUB/DEEP"));
    WriteHostFile("TOP.TXT", "top");
    EXPECT_FALSE(WithName(0x3B00, "SUB\\DEEP").carry());
    for (auto name : {"..\\..\\TOP.TXT", "C:..\\.\\..\\TOP.TXT", "\\SUB\\..\\TOP.TXT", ".\\..\\..\\TOP.TXT"}) {
        auto out = WithName(0x3D00, name);
        ASSERT_FALSE(out.carry()) << name;
        CloseHandle(out.ax);
    }
    EXPECT_EQ(ErrorOf(WithName(0x3D00, "..\\..\\..\\TOP.TXT")), DosError::kPathNotFound);
}

TEST_F(DosNamesTest, NoNameLeadsOutOfTheDrive) {
    std::filesystem::create_directory_symlink(outside.path() / "secret", HostPath("OUT"));
    std::filesystem::create_symlink(outside.path() / "file.txt", HostPath("LINK.TXT"));
    std::filesystem::create_directory(HostPath("SUB"));
    std::string longComponent(255, 'A');
    std::string host = outside.path().string();
    auto before = OutsideNames();
    struct Case {
        std::string name;
        WORD openError;
        WORD createError;
    };
    std::vector<Case> cases = {
        {"..\\..\\..\\etc\\passwd", 3, 3},
        {"SUB\\..\\..\\FILE.TXT", 3, 3},
        {host + "\\file.txt", 3, 3},
        {host + "/file.txt", 3, 3},
        {"/etc/passwd", 3, 3},
        {"OUT\\PASSWD", 3, 3},
        {"LINK.TXT", 2, 5},  // the link hides it, and no new file replaces it
        {std::string("NOFILE\0..\\..\\etc\\passwd", 24), 2, 0},
        {longComponent, 3, 3},  // a path beyond DOS's 128 characters
        {longComponent + "\\X.TXT", 3, 3},
        {"SUB\\NINECHARS.TXT", 2, 3},
        {"NINECHARS\\X.TXT", 3, 3},
    };
    for (const auto& c : cases) {
        // A text holds everything up to its first zero, as DOS reads it.
        std::string text = c.name.substr(0, c.name.find('\0'));
        EXPECT_EQ(ErrorOf(WithName(0x3D02, text)), c.openError) << c.name;
        EXPECT_EQ(ErrorOf(WithName(0x4300, text)), c.openError) << c.name;
        auto created = WithName(0x5B00, text);
        EXPECT_EQ(ErrorOf(created), c.createError) << c.name;
        if (!created.carry()) CloseHandle(created.ax);
        WithName(0x3900, text);
        WithName(0x4100, text);
    }
    EXPECT_EQ(OutsideNames(), before);
    EXPECT_EQ(Found("*.*"), (std::vector<std::string>{"SUB"}));  // the links lead out: not there
}

TEST_F(DosNamesTest, LinksWithinTheDriveAreFollowed) {
    std::filesystem::create_directory(HostPath("REAL"));
    WriteHostFile("REAL/IN.TXT", "in");
    std::filesystem::create_directory_symlink(HostPath("REAL"), HostPath("ALIAS"));
    std::filesystem::create_symlink("../REAL/IN.TXT", HostPath("REAL/UP.TXT"));
    // D: is the same folder mapped by a path through a link, which absolute links may name too.
    std::filesystem::create_directory_symlink(folder.path(), outside.path() / "drive");
    DriveMapping d;
    d.letter = 'D';
    d.folder = outside.path() / "drive";
    machine.dos().Mount('D', std::make_unique<HostFolderDrive>(d));
    std::filesystem::create_directory_symlink(outside.path() / "drive" / "REAL", HostPath("BYLINK"));
    for (auto name : {"ALIAS\\IN.TXT", "REAL\\UP.TXT", "ALIAS\\UP.TXT", "D:\\BYLINK\\IN.TXT", "BYLINK\\IN.TXT"}) {
        WORD handle = OpenHandle(name, 0);
        EXPECT_EQ(ReadHandle(handle, 5), "in") << name;
        CloseHandle(handle);
    }
}

// Another program swaps a link in for a file, or for a folder on its way, after DOS looked at
// the name and before it opens it: the open goes nowhere, and nothing outside the drive changes.
TEST_F(DosNamesTest, LinksSwappedInAfterTheLookLeadNowhere) {
    struct Case {
        std::string name;     // the DOS name opened
        std::string swapped;  // the host entry replaced by a link
        std::filesystem::path target;
    };
    const Case cases[] = {
        {"VICTIM.TXT", "VICTIM.TXT", outside.path() / "file.txt"},
        {"VICTIM.TXT", "VICTIM.TXT", "../" + outside.path().filename().string() + "/file.txt"},
        {"SUB\\PASSWD", "SUB", outside.path() / "secret"},
    };
    const WORD calls[] = {0x3D00, 0x3D02, 0x3C00};  // open to read, to write, create over it
    FaultyDrive& drive = MountFaultyDrive(machine, 'C', folder.path());
    auto before = OutsideNames();
    for (const Case& c : cases) {
        for (WORD call : calls) {
            SCOPED_TRACE(c.name + " " + std::to_string(call));
            std::filesystem::create_directory(HostPath("SUB"));
            WriteHostFile("VICTIM.TXT", "inside");
            WriteHostFile("SUB/PASSWD", "inside");
            drive.BeforeOpen([&](const DrivePath&) {
                std::filesystem::remove_all(HostPath(c.swapped));
                std::filesystem::create_symlink(c.target, HostPath(c.swapped));
                drive.BeforeOpen({});
            });
            auto out = WithName(call, c.name);
            EXPECT_TRUE(out.carry());
            EXPECT_EQ(out.ax, DosError::kAccessDenied);
            if (!out.carry()) CloseHandle(out.ax);
            std::filesystem::remove(HostPath(c.swapped));
        }
    }
    EXPECT_EQ(OutsideNames(), before);
}

TEST_F(DosNamesTest, BadDrivesAndBadNames) {
    EXPECT_EQ(ErrorOf(WithName(0x3D00, "Q:\\X.TXT")), DosError::kInvalidDrive);
    EXPECT_EQ(ErrorOf(WithName(0x3D00, "A*B.TXT")), DosError::kFileNotFound);
    EXPECT_EQ(ErrorOf(WithName(0x3C00, "A*B.TXT")), DosError::kPathNotFound);
    EXPECT_EQ(ErrorOf(WithName(0x3C00, "NAME.TOOLONG")), DosError::kPathNotFound);
    EXPECT_EQ(ErrorOf(WithName(0x3D00, std::string(130, 'A'))), DosError::kPathNotFound);
    auto made = WithName(0x3C00, "new.txt");
    ASSERT_FALSE(made.carry());
    CloseHandle(made.ax);
    EXPECT_TRUE(std::filesystem::exists(HostPath("NEW.TXT")));  // DOS names its files in upper case
}

}  // namespace
