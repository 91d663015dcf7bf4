// Opening, positioning and transfers through DOS file handles kept by the program.
#include <string>

#include "tests/support/faulty_drive.h"
#include "tests/vudazo/files_fixture.h"

namespace {

class FilesHandlesTest : public FilesFixture {
protected:
    // Opens a file with FOPEN into the program variable H.
    void OpenIntoH(const std::string& dosName) {
        program.Dim("H AS INTEGER");
        ASSERT_EQ(Result(Call("FOPEN", {Path(dosName), "@H"})), 0);
        ASSERT_GT(vbhost::AsInteger(program.Print("H")), 4);
    }
    std::string H() const { return std::to_string(vbhost::AsInteger(program.Print("H"))); }
};

TEST_F(FilesHandlesTest, OpenFailuresLeaveTheHandleAlone) {
    WriteHostFile("A.TXT", "a");
    const std::pair<std::string, int> cases[] = {
        {Path("C:\\NONE.TXT"), 2},
        {Path("C:\\NONE\\A.TXT"), 3},
    };
    for (const auto& [name, error] : cases) {
        SCOPED_TRACE(name);
        for (const char* function : {"FOPEN", "FOPENW"}) {
            auto outcome = Call(function, {name, "77"});
            EXPECT_EQ(Result(outcome), error);
            EXPECT_EQ(Integer(outcome, "Handle"), 77);
        }
    }
    EXPECT_EQ(Result(Call("FCREAT", {Path("C:\\NONE\\A.TXT"), "77"})), 3);
}

TEST_F(FilesHandlesTest, SecondOpenWithoutCloseIsASharingViolation) {
    WriteHostFile("A.TXT", "a");
    OpenIntoH("C:\\A.TXT");
    auto second = Call("FOPEN", {Path("C:\\A.TXT"), "77"});
    EXPECT_EQ(Result(second), 32);
    EXPECT_EQ(Integer(second, "Handle"), 77);
    EXPECT_EQ(Result(Call("FCLOSE", {"@H"})), 0);
    EXPECT_EQ(vbhost::AsInteger(program.Print("H")), 0);
    EXPECT_EQ(Result(Call("FOPEN", {Path("C:\\A.TXT"), "77"})), 0);
}

TEST_F(FilesHandlesTest, CloseRefusesStandardHandlesAndReportsUnopenedOnes) {
    auto standard = Call("FCLOSE", {"3"});
    EXPECT_EQ(Result(standard), -1);
    EXPECT_EQ(Integer(standard, "Handle"), 3);
    EXPECT_EQ(Result(Call("FCLOSE", {"-5"})), -1);
    auto unopened = Call("FCLOSE", {"19"});
    EXPECT_EQ(Result(unopened), 6);
    EXPECT_EQ(Integer(unopened, "Handle"), 19);
}

TEST_F(FilesHandlesTest, CreateEmptiesAndStringsGoBothWays) {
    WriteHostFile("S.TXT", "old contents");
    program.Dim("H AS INTEGER");
    ASSERT_EQ(Result(Call("FCREAT", {Path("C:\\S.TXT"), "@H"})), 0);
    EXPECT_EQ(ReadHostFile("S.TXT"), "");
    auto written = Call("FWRITESTR", {"one\\x0D\\x0Atwo\\x0D\\x0A", H(), "0"});
    EXPECT_EQ(Result(written), 0);
    EXPECT_EQ(Integer(written, "Count"), 10);
    EXPECT_EQ(CallInteger("FWRITESTR", {"", H(), "0"}), -1);
    EXPECT_EQ(CallInteger("FSIZEH", {H()}), 10);
    // 4 bytes before the end, a 10-character string gets its first 4 characters replaced.
    EXPECT_EQ(CallInteger("FSETPTR", {H(), "7", "1"}), 6);
    auto read = Call("FREADSTR", {"abcdefghij", H(), "0"});
    EXPECT_EQ(Result(read), 0);
    EXPECT_EQ(Integer(read, "Count"), 4);
    EXPECT_EQ(vbhost::AsString(Out(read, "Text")), "wo\r\nefghij");
    EXPECT_EQ(CallInteger("FREADSTR", {"", H(), "0"}), -1);
    EXPECT_EQ(CallInteger("FREADSTR", {"abc", "4", "0"}), -1);
    EXPECT_EQ(Result(Call("FCLOSE", {"@H"})), 0);
    EXPECT_EQ(ReadHostFile("S.TXT"), "one\r\ntwo\r\n");
}

TEST_F(FilesHandlesTest, StringWrittenToAFullDriveFallsShort) {
    MountFaultyDrive(machine, 'C', folder.path()).FillAfter(4);
    program.Dim("H AS INTEGER");
    ASSERT_EQ(Result(Call("FCREAT", {Path("C:\\S.TXT"), "@H"})), 0);
    auto written = Call("FWRITESTR", {"abcdefgh", H(), "0"});
    EXPECT_EQ(Result(written), 0);  // DOS tells a full disk by the count alone
    EXPECT_EQ(Integer(written, "Count"), 4);
    EXPECT_EQ(vbhost::AsString(Out(written, "Text")), "abcdefgh");
    auto more = Call("FWRITESTR", {"ijkl", H(), "77"});
    EXPECT_EQ(Result(more), 0);
    EXPECT_EQ(Integer(more, "Count"), 0);
    EXPECT_EQ(Result(Call("FCLOSE", {"@H"})), 0);
    EXPECT_EQ(ReadHostFile("S.TXT"), "abcd");
}

TEST_F(FilesHandlesTest, FileVanishedAfterItsOpenFailsToReadAndChangesNothing) {
    WriteHostFile("GONE.TXT", "contents");
    FaultyDrive& drive = MountFaultyDrive(machine, 'C', folder.path());
    OpenIntoH("C:\\GONE.TXT");
    drive.Vanish("GONE.TXT");
    auto read = Call("FREADSTR", {"abcdefghij", H(), "77"});
    EXPECT_EQ(Result(read), 30);  // read fault
    EXPECT_EQ(vbhost::AsString(Out(read, "Text")), "abcdefghij");
    EXPECT_EQ(Integer(read, "Count"), 77);
    EXPECT_EQ(Result(Call("FCLOSE", {"@H"})), 0);
    EXPECT_FALSE(HostExists("GONE.TXT"));
}

TEST_F(FilesHandlesTest, RecordPointerMovesByRecordNumber) {
    std::string alphabet;
    for (int i = 0; i < 1000; ++i) alphabet += static_cast<char>('a' + i % 26);
    WriteHostFile("R.BIN", alphabet);
    OpenIntoH("C:\\R.BIN");
    struct Case {
        const char* record;
        const char* length;
        int64_t result;
    };
    const Case cases[] = {
        {"1", "128", 0},    {"3", "128", 256},   {"2", "-1", 65535},     // the length is unsigned
        {"0", "128", -128}, {"-3", "128", -128}, {"40000", "-1", -128},  // beyond what a position can be
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + "/" + c.length);
        EXPECT_EQ(CallInteger("FSETPTR", {H(), c.record, c.length}), c.result);
    }
    // Refused records do not move the pointer.
    ASSERT_EQ(CallInteger("FSETPTR", {H(), "11", "1"}), 10);
    ASSERT_EQ(CallInteger("FSETPTR", {H(), "0", "1"}), -128);
    EXPECT_EQ(Integer(Call("FREADBYTE", {H(), "0"}), "Variable"), 'k');
    EXPECT_EQ(CallInteger("FSETPTR", {"19", "1", "1"}), -6);
}

TEST_F(FilesHandlesTest, SizeByHandleKeepsThePointer) {
    WriteHostFile("Z.BIN", "0123456789");
    OpenIntoH("C:\\Z.BIN");
    ASSERT_EQ(CallInteger("FSETPTR", {H(), "4", "1"}), 3);
    EXPECT_EQ(CallInteger("FSIZEH", {H()}), 10);
    auto byte = Call("FREADBYTE", {H(), "&H7700"});
    EXPECT_EQ(Result(byte), 0);
    EXPECT_EQ(Integer(byte, "Variable"), 0x7700 | '3');
    EXPECT_EQ(CallInteger("FSIZEH", {"19"}), -7);
    EXPECT_EQ(CallInteger("FSIZEH", {"-1"}), -7);
}

TEST_F(FilesHandlesTest, EndOfFileMakesTheNextWriteAppend) {
    WriteHostFile("E.TXT", "start");
    OpenIntoH("C:\\E.TXT");
    EXPECT_EQ(CallInteger("FEOF", {"4"}), 6);
    EXPECT_EQ(CallInteger("FEOF", {"-2"}), 6);
    EXPECT_EQ(CallInteger("FEOF", {"19"}), 6);
    EXPECT_EQ(CallInteger("FEOF", {H()}), 0);
    EXPECT_EQ(Result(Call("FWRITESTR", {"+end", H(), "0"})), 0);
    EXPECT_EQ(CallInteger("FFLUSH", {H()}), 0);
    EXPECT_EQ(ReadHostFile("E.TXT"), "start+end");
    EXPECT_EQ(CallInteger("FFLUSH", {"19"}), 6);
}

TEST_F(FilesHandlesTest, RecordsMoveWithoutReportingShortReads) {
    program.Dim("H AS INTEGER");
    ASSERT_EQ(Result(Call("FCREAT", {Path("C:\\REC.BIN"), "@H"})), 0);
    EXPECT_EQ(CallInteger("FRECPUT", {H(), "4", "[&H4241,&H4443,&H4645]"}), 0);
    EXPECT_EQ(CallInteger("FRECPUTA", {H(), "2", "1", "[&H4847]"}), 0);
    EXPECT_EQ(CallInteger("FWRITEBYTE", {H(), "&H7A49"}), 0);  // only the low byte
    EXPECT_EQ(ReadHostFile("REC.BIN"), "ABCDGHI");
    ASSERT_EQ(CallInteger("FSETPTR", {H(), "2", "2"}), 2);
    auto record = Call("FRECGET", {H(), "4", "[0,0,-1]"});
    EXPECT_EQ(Result(record), 0);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(record, "Record"))[0]), 0x4443);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(record, "Record"))[1]), 0x4847);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(record, "Record"))[2]), -1);
    // Near and at the end: success, and the bytes not read keep what they held.
    auto nearEnd = Call("FRECGETA", {H(), "2", "2", "[&H0505,6]"});
    EXPECT_EQ(Result(nearEnd), 0);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(nearEnd, "First"))[0]), 0x0549);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(nearEnd, "First"))[1]), 6);
    auto atEnd = Call("FRECGET", {H(), "2", "[&H0505]"});
    EXPECT_EQ(Result(atEnd), 0);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(atEnd, "Record"))[0]), 0x0505);
}

// The count is the low word of the unsigned product: -1 x -1 is 0xFFFE0001, one byte.
TEST_F(FilesHandlesTest, RecordArrayTransfersMoveTheLowWordOfTheProduct) {
    program.Dim("H AS INTEGER");
    ASSERT_EQ(Result(Call("FCREAT", {Path("C:\\PRODUCT.BIN"), "@H"})), 0);
    EXPECT_EQ(CallInteger("FRECPUTA", {H(), "-1", "-1", "[&H4241]"}), 0);
    EXPECT_EQ(CallInteger("FRECPUTA", {H(), "3", "&H5556", "[&H4443]"}), 0);  // 0x10002: two bytes
    EXPECT_EQ(ReadHostFile("PRODUCT.BIN"), "ACD");
    ASSERT_EQ(CallInteger("FSETPTR", {H(), "1", "1"}), 0);
    auto read = Call("FRECGETA", {H(), "-1", "-1", "[0]"});
    EXPECT_EQ(Result(read), 0);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(read, "First"))[0]), 'A');
    EXPECT_EQ(CallInteger("FRECGETA", {"19", "-1", "-1", "0"}), 6) << "no handle 19 is open";
}

TEST_F(FilesHandlesTest, ArrayTransfersReportTheBytesMoved) {
    WriteHostFile("ARR.BIN", "ABCDEF");
    OpenIntoH("C:\\ARR.BIN");
    auto none = Call("FREADARRAY", {"[1,2]", H(), "0"});
    EXPECT_EQ(Result(none), 0);
    EXPECT_EQ(Integer(none, "Count"), 0);
    auto some = Call("FREADARRAY", {"[0,0,0,0]", H(), "8"});
    EXPECT_EQ(Result(some), 0);
    EXPECT_EQ(Integer(some, "Count"), 6);
    EXPECT_EQ(vbhost::AsInteger(vbhost::AsArray(Out(some, "Buffer"))[2]), 0x4645);
    EXPECT_EQ(CallInteger("FSETPTR", {H(), "3", "1"}), 2);
    auto written = Call("FWRITEARRAY", {"[&H7978]", H(), "2"});
    EXPECT_EQ(Result(written), 0);
    EXPECT_EQ(Integer(written, "Count"), 2);
    // A write of no bytes sets the file's length to the pointer.
    EXPECT_EQ(CallInteger("FRECPUT", {H(), "0", "[0]"}), 0);
    EXPECT_EQ(Result(Call("FCLOSE", {"@H"})), 0);
    EXPECT_EQ(ReadHostFile("ARR.BIN"), "ABxy");
    auto closed = Call("FREADARRAY", {"[0]", "19", "2"});
    EXPECT_EQ(Result(closed), 6);
    EXPECT_EQ(Integer(closed, "Count"), 2);
}

// A String passed As Any reaches its characters and their zero, nothing behind them.
TEST_F(FilesHandlesTest, AReadPastAStringPassedAsAnyFaultsAndLeavesTheStringsAlone) {
    WriteHostFile("TEXT.BIN", std::string(100, 'r'));
    OpenIntoH("C:\\TEXT.BIN");
    program.Dim("S AS STRING = ab");
    program.Dim("T AS STRING = cd");
    auto fits = Call("FREADARRAY", {"@S", H(), "2"});
    EXPECT_EQ(Result(fits), 0);
    EXPECT_EQ(vbhost::AsString(program.Print("S")), "rr");
    EXPECT_THROW(Call("FREADARRAY", {"@S", H(), "100"}), vbhost::CallError);
    EXPECT_EQ(vbhost::AsString(program.Print("T")), "cd");
    // Strings made and dropped until the space is compacted.
    for (int round = 0; round < 4; ++round) host.strings().Release(host.strings().Create(std::string(30000, 'u')));
    EXPECT_EQ(vbhost::AsString(program.Print("S")), "rr");
    EXPECT_EQ(vbhost::AsString(program.Print("T")), "cd");
}

TEST_F(FilesHandlesTest, UniqueFileNameIsWrittenBehindThePath) {
    MakeHostFolder("TMP");
    // The path, its zero and twelve more characters of room.
    program.Dim(R"(P AS STRING = C:\\TMP\\\x00............)");
    auto outcome = Call("FUNIQUE", {"@P", "0", "0"});
    ASSERT_EQ(Result(outcome), 0);
    EXPECT_GT(Integer(outcome, "Handle"), 4);
    std::string path = vbhost::AsString(program.Print("P"));
    ASSERT_EQ(path.size(), 20u);
    std::string name = path.substr(7, path.find('\0', 7) - 7);
    EXPECT_FALSE(name.empty());
    EXPECT_TRUE(HostExists("TMP/" + name)) << name;
    EXPECT_EQ(CallInteger("FCLOSE", {std::to_string(Integer(outcome, "Handle"))}), 0);
    EXPECT_EQ(Result(Call("FUNIQUE", {Path("C:\\NONE\\") + "\\x00............", "0", "0"})), 3);
}

}  // namespace
