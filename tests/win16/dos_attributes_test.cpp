// File attributes kept in user.DOSATTRIB, read-only in the host's write permission.
#include <sys/stat.h>
#include <sys/xattr.h>

#include "tests/support/dos_machine.h"

using namespace win16;

namespace {

class DosAttributesTest : public DosMachine {
protected:
    WORD AttributesOf(std::string_view name) {
        auto out = WithName(0x4300, name);
        EXPECT_FALSE(out.carry()) << name;
        return out.cx;
    }

    std::string StoredText(const std::string& relative) const {
        char text[16] = {};
        ssize_t length = getxattr(HostPath(relative).c_str(), "user.DOSATTRIB", text, sizeof text);
        return length < 0 ? "" : std::string(text, static_cast<size_t>(length));
    }

    mode_t ModeOf(const std::string& relative) const {
        struct stat status;
        stat(HostPath(relative).c_str(), &status);
        return status.st_mode;
    }
};

TEST_F(DosAttributesTest, HostFilesWithoutAttributes) {
    WriteHostFile("PLAIN.TXT", "x");
    std::filesystem::create_directory(HostPath("DIR"));
    EXPECT_EQ(AttributesOf("PLAIN.TXT"), 0x20);
    EXPECT_EQ(AttributesOf("DIR"), 0x10);
    chmod(HostPath("PLAIN.TXT").c_str(), 0444);
    EXPECT_EQ(AttributesOf("PLAIN.TXT"), 0x21);  // the write permission is the read-only bit
}

TEST_F(DosAttributesTest, SetAttributesSurviveANewMachineAndShowInTheHost) {
    WriteHostFile("KEPT.TXT", "x");
    ASSERT_FALSE(WithName(0x4301, "KEPT.TXT", 0x07).carry());
    EXPECT_EQ(StoredText("KEPT.TXT"), "0x07");
    EXPECT_EQ(ModeOf("KEPT.TXT") & 0222, 0u);  // ls -l shows it not writable
    {
        MachineConfiguration configuration;
        configuration.dos.drives.push_back({'C', folder.path(), "", false, std::nullopt});
        Machine second(configuration, std::make_unique<VirtualClock>());
        CpuRegisters registers;
        SEGPTR name = MAKESEGPTR(second.selectors().Allocate(16, "name"), 0);
        std::string text = "KEPT.TXT";
        std::copy(text.begin(), text.end(), FarBytes(name, 16).begin());
        registers.ax = 0x4300;
        registers.ds = SELECTOROF(name);
        registers.dx = OFFSETOF(name);
        DOS3Call(registers);
        EXPECT_EQ(registers.cx, 0x07);
    }
    ASSERT_FALSE(WithName(0x4301, "KEPT.TXT", 0x20).carry());
    EXPECT_EQ(StoredText("KEPT.TXT"), "0x20");
    EXPECT_NE(ModeOf("KEPT.TXT") & S_IWUSR, 0u);
}

TEST_F(DosAttributesTest, ReadOnlyFilesRefuseWritersAndDeletion) {
    WriteHostFile("LOCKED.TXT", "x");
    WithName(0x4301, "LOCKED.TXT", 0x01);
    EXPECT_EQ(ErrorOf(WithName(0x3D01, "LOCKED.TXT")), DosError::kAccessDenied);
    EXPECT_EQ(ErrorOf(WithName(0x3C00, "LOCKED.TXT")), DosError::kAccessDenied);
    EXPECT_EQ(ErrorOf(WithName(0x4100, "LOCKED.TXT")), DosError::kAccessDenied);
    WORD reading = OpenHandle("LOCKED.TXT", 0);
    CloseHandle(reading);
    EXPECT_EQ(ReadHostFile("LOCKED.TXT"), "x");
}

TEST_F(DosAttributesTest, DirectoryAndLabelBitsCannotBeSet) {
    WriteHostFile("F.TXT", "x");
    std::filesystem::create_directory(HostPath("DIR"));
    EXPECT_EQ(ErrorOf(WithName(0x4301, "F.TXT", 0x10)), DosError::kAccessDenied);
    EXPECT_EQ(ErrorOf(WithName(0x4301, "F.TXT", 0x08)), DosError::kAccessDenied);
    ASSERT_FALSE(WithName(0x4301, "DIR", 0x02).carry());
    EXPECT_EQ(AttributesOf("DIR"), 0x12);
}

TEST_F(DosAttributesTest, CreatedAndWrittenFilesCarryTheArchiveBit) {
    WORD handle = CreateHandle("MADE.TXT", 0x02);
    CloseHandle(handle);
    EXPECT_EQ(AttributesOf("MADE.TXT"), 0x22);
    WithName(0x4301, "MADE.TXT", 0x00);
    handle = OpenHandle("MADE.TXT", 0x02);
    WriteHandle(handle, "changed");
    CloseHandle(handle);
    EXPECT_EQ(AttributesOf("MADE.TXT"), 0x20);
    // Cleared by name while a new file is open and written: its close sets the bit again.
    handle = CreateHandle("NEW.TXT");
    WithName(0x4301, "NEW.TXT", 0x00);
    WriteHandle(handle, "written");
    CloseHandle(handle);
    EXPECT_EQ(AttributesOf("NEW.TXT"), 0x20);
}

}  // namespace
