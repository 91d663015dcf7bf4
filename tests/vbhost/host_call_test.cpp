#include <gtest/gtest.h>

#include "tests/support/host_fixture.h"
#include "vbhost/declare.h"
#include "vudazo/frame/export_table.h"
#include "win16/memory/far_memory.h"

using namespace vbhost;

namespace {

using HostCall = HostFixture;

TEST_F(HostCall, VersionQuerySetsBothVariablesWhateverTheyHeld) {
    CallOutcome outcome = Call("GETVUDAZOVER", {"-7", "&H7FFF"});
    EXPECT_EQ(AsInteger(*outcome.result), 1);
    EXPECT_EQ(AsInteger(Out(outcome, "Second")), 1);
    EXPECT_EQ(AsInteger(Out(outcome, "Third")), 1);
    EXPECT_EQ(CallInteger("WEP", {"-32768"}), 1);
}

TEST_F(HostCall, EveryExportIsFoundAndItsDeclarationPushesWhatItRemoves) {
    for (const vudazo::ExportEntry& entry : vudazo::ExportTable()) {
        const Declaration* declaration = host.FindDeclaration(entry.name);
        ASSERT_NE(declaration, nullptr) << entry.name;
        EXPECT_EQ(declaration->ExportName(), entry.name);
        EXPECT_NE(declaration->entry, 0u) << entry.name;
        EXPECT_EQ(declaration->PushedBytes(), entry.argumentBytes) << entry.name;
    }
}

TEST_F(HostCall, AMissingParameterIsABadCallingConventionAndChangesNothing) {
    program.Dim("A AS INTEGER = 3");
    program.Dim("B AS INTEGER = 4");
    host.Declare("Declare Sub SWAPI Lib \"VUDAZO\" (First As Integer)");
    try {
        Call("SWAPI", {"@A"});
        FAIL() << "the call went through";
    } catch (const CallError& error) {
        EXPECT_STREQ(error.what(), "Bad DLL calling convention");
    }
    EXPECT_EQ(AsInteger(program.Print("A")), 3);
}

TEST_F(HostCall, ByValStringPassesTheStringsOwnCharacters) {
    program.Dim("S AS STRING = AB");
    program.Dim("P AS INTEGER");
    host.Declare("Declare Function VARPTR Lib \"VUDAZO\" (ByVal Text As String) As Integer");
    auto offset = static_cast<win16::WORD>(CallInteger("VARPTR", {"@S"}));
    EXPECT_EQ(offset, win16::OFFSETOF(host.strings().Characters(vbapi::StringAtSlot(program.Find("S").address))));
}

TEST_F(HostCall, ArgumentsThatDoNotFitTheirTypeAreErrorsOfTheCall) {
    EXPECT_THROW(Call("MAXI", {"40000", "1"}), CallError);
    EXPECT_THROW(Call("MAXI", {"x", "1"}), CallError);
    EXPECT_THROW(Call("MAXI", {"1"}), CallError);
    EXPECT_THROW(Call("NOSUCH", {}), CallError);
    EXPECT_EQ(CallInteger("MAXI", {"&HFFFF", "-2"}), -1);
}

TEST_F(HostCall, AFailedDimOrCallGivesBackTheMemoryItTook) {
    program.Dim("KEPT AS STRING = kept");
    program.Dim("N AS INTEGER = 1");
    auto top = [&] {
        const ProgramMemory::Mark mark = host.memory().Top();
        return std::pair(mark.segments, mark.used);
    };
    const auto before = top();
    EXPECT_THROW(program.Dim("A(1) AS LONG = [1,2,3]"), std::invalid_argument);  // more values than elements
    EXPECT_THROW(program.Dim("B AS INTEGER = 40000"), std::invalid_argument);
    EXPECT_THROW(Call("SWAPL", {"[1,2]", "x"}), CallError);  // the second argument does not parse
    EXPECT_EQ(top(), before);
    EXPECT_EQ(AsString(program.Print("KEPT")), "kept");
}

TEST_F(HostCall, SettingOneElementOfAStringArrayChangesThatElementOnly) {
    program.Dim("A(2) AS STRING = [one,two,three]");
    program.Dim("B AS STRING = replaced");
    Call("SWAPSTR", {"@A(1)", "@B"});
    EXPECT_EQ(AsString(program.Print("A(0)")), "one");
    EXPECT_EQ(AsString(program.Print("A(1)")), "replaced");
    EXPECT_EQ(AsString(program.Print("A(2)")), "three");
    EXPECT_EQ(AsString(program.Print("B")), "two");
}

// The library's declarations are parsed once and shared; what each host finds in them is its own.
TEST_F(HostCall, ASecondHostCallsItsOwnLibraryWithTheSharedRecordTypes) {
    win16::Machine second({}, std::make_unique<win16::VirtualClock>());
    Host secondHost(second);
    Program secondProgram(secondHost);
    EXPECT_EQ(secondHost.FindDeclaration("PARSEFILESPEC")->entry,
              second.loader().GetProcAddress(secondHost.library(), "PARSEFILESPEC"));
    CallOutcome outcome = secondProgram.Call("PARSEFILESPEC", {"C:\\DOS\\EDIT.COM", "{}"});
    EXPECT_EQ(AsString(Field(Out(outcome, "Record"), "FileName")), "EDIT    ");
}

TEST_F(HostCall, AProgramsTypeOfALibraryTypesNameIsItsOwnFromThenOn) {
    const RecordType& own = host.DefineType("Type FileSpecRecord\n    Drive As Integer\nEnd Type");
    EXPECT_EQ(host.FindRecordType("filespecrecord"), &own);
    EXPECT_EQ(host.FindDeclaration("PARSEFILESPEC")->parameters[1].type.record->fields.size(), 4u);
}

TEST(DeclareText, ParsesNamesTypesAndPassing) {
    Declaration declaration = ParseDeclare(
        "Declare Function F Lib \"VUDAZO\" Alias \"G\" (ByVal A%, B As Long, ByVal C As String, D As Any) As Long",
        [](std::string_view) { return nullptr; });
    EXPECT_EQ(declaration.ExportName(), "G");
    ASSERT_EQ(declaration.parameters.size(), 4u);
    EXPECT_EQ(declaration.parameters[0].type.base, BaseType::Integer);
    EXPECT_EQ(declaration.parameters[1].passing, Passing::ByRef);
    EXPECT_EQ(declaration.parameters[2].type.base, BaseType::String);
    EXPECT_EQ(declaration.result.base, BaseType::Long);
    EXPECT_EQ(declaration.PushedBytes(), 2 + 4 + 4 + 4);
    EXPECT_THROW(ParseDeclare("Declare Function F Lib \"X\" (A As Nothing)", [](std::string_view) { return nullptr; }),
                 SyntaxError);
}

}  // namespace
