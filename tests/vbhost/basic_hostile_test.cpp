// Programs that try to break the host: each ends with its Visual Basic error, and the host runs
// the next program and serves the next call as before.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include <pthread.h>

#include "tests/vbhost/basic_fixture.h"
#include "vbhost/basic/native_stack.h"

namespace {

class HostilePrograms : public BasicFixture {
protected:
    // The machine's segments before the program, to see that none are lost after it.
    void SetUp() override { segmentsBefore = machine.selectors().LiveSegments(); }

    // A second program and a library call work, and the first program took nothing with it.
    void ExpectTheHostIsSound() {
        interpreter.reset();
        program.reset();
        EXPECT_LE(machine.selectors().LiveSegments(), segmentsBefore + 2);
        EXPECT_EQ(Run("Open \"AFTER.TXT\" For Output As #1\nPrint #1, 1\nClose\nDebug.Print 6 * 7"), " 42 \n");
        EXPECT_EQ(CallString("PCASE", {"still here"}), "Still Here");
    }

    size_t segmentsBefore = 0;
};

TEST_F(HostilePrograms, RecursionWithoutEndIsOutOfStackSpace) {
    RunModule("Sub Main ()\nDeeper 1\nEnd Sub\nSub Deeper (n As Integer)\nDeeper n + 1\nEnd Sub\n");
    EXPECT_EQ(outcome.ToText(), "TEST.BAS:5: run-time error 28: Out of stack space");
    ExpectTheHostIsSound();
}

// Under a sanitizer that moves locals to the heap, the stack check still measures the stack.
TEST_F(HostilePrograms, DeepRecursionWithinTheStackRuns) {
    RunModule(
        "Sub Main ()\nDebug.Print Depth(300)\nEnd Sub\n"
        "Function Depth% (n As Integer)\nIf n = 0 Then Depth = 0 Else Depth = 1 + Depth(n - 1)\nEnd Function\n");
    EXPECT_EQ(surroundings.debug, " 300 \n");
}

TEST(NativeStack, IsNearlyFullOnlyNearItsEnd) {
    EXPECT_FALSE(vbhost::basic::NativeStack().NearlyFull());
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 * 1024);  // less than the margin
    pthread_t small;
    bool full = false;
    auto check = [](void* result) -> void* {
        *static_cast<bool*>(result) = vbhost::basic::NativeStack().NearlyFull();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&small, &attributes, check, &full), 0);
    pthread_join(small, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_TRUE(full);
}

TEST_F(HostilePrograms, RecursionInsideExpressionsIsOutOfStackSpaceToo) {
    RunModule(
        "Function F# (ByVal x As Double)\nDim local(10) As Double\nF = (((F(x + 1) * 2) + 1) / 3)\n"
        "End Function\nSub Main ()\nOn Error GoTo Caught\nDebug.Print F(0)\nCaught: Debug.Print Err\nEnd Sub\n");
    EXPECT_EQ(surroundings.debug, " 28 \n");
    ExpectTheHostIsSound();
}

TEST_F(HostilePrograms, GoSubWithoutReturnIsOutOfStackSpace) {
    Run("Again: GoSub Again");
    EXPECT_EQ(RunError(), "run-time error 28: Out of stack space");
    ExpectTheHostIsSound();
}

TEST_F(HostilePrograms, AMegabyteStringIsOutOfStringSpace) {
    Run("Do\ns$ = s$ & String$(1000, \"x\")\nLoop");
    EXPECT_EQ(RunError(), "run-time error 14: Out of string space");
    ExpectTheHostIsSound();
}

TEST_F(HostilePrograms, AFileOpenedThreeHundredTimesRunsOutOfFiles) {
    Run("For i% = 1 To 300\nOpen \"F\" + LTrim$(Str$(i%)) For Output As #i%\nNext");
    EXPECT_EQ(RunError(), "run-time error 67: Too many files");
    ExpectTheHostIsSound();
    Run("Open \"X.TXT\" For Output As #256");
    EXPECT_EQ(RunError(), "run-time error 52: Bad file name or number");
}

TEST_F(HostilePrograms, AnArrayOfAMillionElementsIsOutOfMemory) {
    Run("ReDim a(1 To 1024, 1 To 1024) As Integer");
    EXPECT_EQ(RunError(), "run-time error 7: Out of memory");
    ExpectTheHostIsSound();
    Run("ReDim s(1048575) As String");
    EXPECT_EQ(RunError(), "run-time error 9: Subscript out of range");
    EXPECT_EQ(Problems("Dim a(1048575)\nSub Main ()\nEnd Sub\n"),
              std::vector<std::string>{"TEST.BAS:1: Subscript out of range: the bounds of a"});
}

TEST_F(HostilePrograms, ALabelThatDoesNotExistIsRefusedBeforeTheProgramRuns) {
    EXPECT_EQ(
        Problems("Sub Main ()\nOn Error GoTo Handler\nGoSub 100\nEnd Sub\n"),
        (std::vector<std::string>{"TEST.BAS:2: Label not defined: HANDLER", "TEST.BAS:3: Label not defined: 100"}));
}

TEST_F(HostilePrograms, AProgramThatLoopsForeverStopsWhenToldAndLeavesItsFilesWhole) {
    surroundings.onBeep = [&] { interpreter->RequestStop(); };
    Run("Open \"LOG.TXT\" For Output As #1\nPrint #1, \"started\"\nBeep\nDo\nx& = x& + 1\nLoop");
    EXPECT_EQ(outcome.ending, vbhost::basic::RunOutcome::Ending::Stopped);
    EXPECT_EQ(CallInteger("FSIZEN", {"LOG.TXT"}), 9);  // written, closed, not held open
    ExpectTheHostIsSound();
}

TEST_F(HostilePrograms, ALoopWithoutABreakLetsItsSurroundingsLookNowAndThenAndStopIt) {
    surroundings.onBusy = [&] {
        if (surroundings.looks == 3) interpreter->RequestStop();
    };
    Run("Do\nx& = x& + 1\nLoop");
    EXPECT_EQ(outcome.ending, vbhost::basic::RunOutcome::Ending::Stopped);
    EXPECT_EQ(surroundings.looks, 3);
}

TEST_F(HostilePrograms, AStopCanComeFromAnotherThread) {
    vbhost::basic::CompileResult result =
        vbhost::basic::Compile({{{"TEST.BAS", "Sub Main ()\nDo\nLoop\nEnd Sub\n", 1, std::nullopt}}, {}});
    ASSERT_TRUE(result.program);
    vbhost::basic::Interpreter looping(host, surroundings, *result.program);
    std::thread stopper([&] { looping.RequestStop(); });
    vbhost::basic::RunOutcome stopped = looping.RunMain();
    stopper.join();
    EXPECT_EQ(stopped.ending, vbhost::basic::RunOutcome::Ending::Stopped);
    EXPECT_EQ(looping.ended()->ending, vbhost::basic::RunOutcome::Ending::Stopped);
}

TEST_F(HostilePrograms, AnEventThatEndsTheProgramStopsTheProcedureThatWaitedInDoEvents) {
    surroundings.onDoEvents = [&] {
        std::vector<vbhost::basic::Scalar> none;
        interpreter->RunEvent("Form1", "Command1_Click", none);
    };
    vbhost::basic::ProgramSource source{
        {{"FORM1.FRM", "Sub Command1_Click ()\nEnd\nEnd Sub\nSub Form_Load ()\nDo\nDoEvents\nLoop\nEnd Sub\n", 1,
          "Form1"}},
        {{"Form1", {{"Command1", false}}, {}}}};
    vbhost::basic::CompileResult result = vbhost::basic::Compile(source);
    ASSERT_TRUE(result.program);
    program = std::move(result.program);
    interpreter = std::make_unique<vbhost::basic::Interpreter>(host, surroundings, *program);
    std::vector<vbhost::basic::Scalar> none;
    EXPECT_TRUE(interpreter->RunEvent("Form1", "Form_Load", none));
    EXPECT_EQ(interpreter->ended()->ending, vbhost::basic::RunOutcome::Ending::End);
    EXPECT_FALSE(interpreter->RunEvent("Form1", "Command1_Click", none));
}

}  // namespace
