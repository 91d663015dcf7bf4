// Exchanging variables byte for byte, the halves of a variable's address, and a first character.
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "win16/memory/far_memory.h"

namespace {

using vbhost::AsDouble;
using vbhost::AsInteger;

// Unwraps a host array into plain numbers, in element order, so that a whole array can be compared
// in one expectation.
std::vector<int64_t> Integers(const vbhost::Value& array) {
    std::vector<int64_t> numbers;
    for (const vbhost::Value& element : vbhost::AsArray(array)) numbers.push_back(AsInteger(element));
    return numbers;
}

using VariablesTest = HostFixture;

TEST_F(VariablesTest, ExchangesSwapEveryByteOfTheirType) {
    // The pairs include the ends of their types: the lowest Integer and Long, the smallest Double
    // above zero in magnitude, and the largest Currency beside its smallest step.
    const struct {
        const char* function;
        const char* first;
        const char* second;
    } cases[] = {
        {"SWAPI", "1", "-1"},
        {"SWAPI", "-32768", "&H7F01"},
        {"SWAPL", "-2147483648", "65537"},
        {"SWAPS", "1.5", "-3.25E+30"},
        {"SWAPD", "1.5", "-2.25"},
        {"SWAPD", "1E+300", "-4.9E-324"},
        {"SWAPC", "922337203685477.5807", "-0.0001"},
    };
    for (const auto& c : cases) {
        // The cases share the same expectation lines, so the trace is what tells which pair
        // failed.
        SCOPED_TRACE(std::string(c.function) + " " + c.first + " " + c.second);
        auto outcome = Call(c.function, {c.first, c.second});
        // With the arguments reversed, Second starts as the value that First should receive in the
        // other call. Both sides have then passed through the same type, so a Single that cannot
        // hold -3.25E+30 exactly still prints alike.
        auto before = Call(c.function, {c.second, c.first});  // the same values, written as stored
        EXPECT_EQ(vbhost::ToText(Out(outcome, "First")), vbhost::ToText(Out(before, "Second")));
        EXPECT_EQ(vbhost::ToText(Out(outcome, "Second")), vbhost::ToText(Out(before, "First")));
    }
    // Literal results fix the direction of the exchange, which the loop does not do because it
    // compares two calls with each other.
    auto doubles = Call("SWAPD", {"1.5", "-2.25"});
    EXPECT_EQ(AsDouble(Out(doubles, "First")), -2.25);
    EXPECT_EQ(AsDouble(Out(doubles, "Second")), 1.5);
    auto integers = Call("SWAPI", {"1", "-1"});
    EXPECT_EQ(AsInteger(Out(integers, "First")), -1);
    EXPECT_EQ(AsInteger(Out(integers, "Second")), 1);
}

// Both arguments are the same address. An exchange made of exclusive ors in memory would leave 0
// here.
TEST_F(VariablesTest, ExchangingAVariableWithItselfLeavesIt) {
    program.Dim("L AS LONG = -123456789");
    Call("SWAPL", {"@L", "@L"});
    EXPECT_EQ(AsInteger(program.Print("L")), -123456789);
}

// Exactly the width of the type: the neighbours of the two variables keep their values.
TEST_F(VariablesTest, ExchangesTouchOnlyTheirWidth) {
    // Declared As Any, SWAPL accepts Integer elements and moves two of them at a time: elements
    // 0-1 trade places with 2-3, giving 3,4,1,2. SWAPI then moves one element each way, giving
    // 3,1,4,2.
    program.Dim("A(3) AS INTEGER = [1,2,3,4]");
    host.Declare("Declare Sub SWAPL Lib \"VUDAZO\" (First As Any, Second As Any)");
    Call("SWAPL", {"@A(0)", "@A(2)"});
    EXPECT_EQ(Integers(program.Print("A")), (std::vector<int64_t>{3, 4, 1, 2}));
    Call("SWAPI", {"@A(1)", "@A(2)"});
    EXPECT_EQ(Integers(program.Print("A")), (std::vector<int64_t>{3, 1, 4, 2}));
}

// A variable reaching past its segment ends the call before a single byte moves.
TEST_F(VariablesTest, ABadAddressFaultsCleanlyAndTouchesNothing) {
    program.Dim("X AS DOUBLE = 1.5");
    program.Dim("Y AS DOUBLE = -2.25");
    // First is passed ByVal As Long so that the test can hand over any far pointer, including one
    // that no variable has.
    host.Declare("Declare Sub SWAPD Lib \"VUDAZO\" (ByVal First As Long, Second As Double)");
    const win16::WORD selector = win16::SELECTOROF(program.Find("X").address);
    // Four bytes remain from offset FFFCh to the end of the segment, but a Double needs eight. The
    // first half is therefore writable, and the marker stored there would show a partial exchange.
    const win16::SEGPTR lastFour = win16::MAKESEGPTR(selector, 0xFFFC);
    win16::FarWriteDword(lastFour, 0xDEADBEEF);
    EXPECT_THROW(Call("SWAPD", {std::to_string(static_cast<int32_t>(lastFour)), "@X"}), vbhost::CallError);
    EXPECT_EQ(AsDouble(program.Print("X")), 1.5);
    EXPECT_EQ(win16::FarReadDword(lastFour), 0xDEADBEEFu);
    // The same declaration with a good address still works after the fault.
    Call("SWAPD", {std::to_string(static_cast<int32_t>(program.Find("Y").address)), "@X"});
    EXPECT_EQ(AsDouble(program.Print("X")), -2.25);
    EXPECT_EQ(AsDouble(program.Print("Y")), 1.5);
}

// VARSEG gives the high word of the far pointer and VARPTR the low word. Both come back as signed
// Integers, hence the casts to WORD.
TEST_F(VariablesTest, AddressHalvesComeFromThePointerItself) {
    program.Dim("V AS LONG = 77");
    const win16::SEGPTR address = program.Find("V").address;
    EXPECT_EQ(static_cast<win16::WORD>(CallInteger("VARSEG", {"@V"})), win16::SELECTOROF(address));
    EXPECT_EQ(static_cast<win16::WORD>(CallInteger("VARPTR", {"@V"})), win16::OFFSETOF(address));
    EXPECT_EQ(AsInteger(program.Print("V")), 77);
    // Nothing is read there, so no address is too bad for them.
    host.Declare("Declare Function VARSEG Lib \"VUDAZO\" (ByVal Variable As Long) As Integer");
    host.Declare("Declare Function VARPTR Lib \"VUDAZO\" (ByVal Variable As Long) As Integer");
    EXPECT_EQ(CallInteger("VARSEG", {"&HFFFF0000"}), -1);
    EXPECT_EQ(CallInteger("VARPTR", {"-1"}), -1);
    // Only the low word of 12345h is returned; the 1 above it belongs to the segment half.
    EXPECT_EQ(CallInteger("VARPTR", {"&H12345"}), 0x2345);
}

// Sign extension would turn E9h into -23 instead of 233, and FFh into -1. An empty string gives 0.
TEST_F(VariablesTest, FirstCharacterCodesAreUnsigned) {
    EXPECT_EQ(CallInteger("ASCII", {"A"}), 65);
    EXPECT_EQ(CallInteger("ASCII", {"AB"}), 65);
    EXPECT_EQ(CallInteger("ASCII", {""}), 0);
    EXPECT_EQ(CallInteger("ASCII", {"\\xE9t\\xE9"}), 233);
    EXPECT_EQ(CallInteger("ASCII", {"\\xFF"}), 255);
}

}  // namespace
