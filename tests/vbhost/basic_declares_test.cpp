// Programs that declare the library's exports and call them: every Declare the command prints
// parses, and each family gives what `vudazo call` gives.
#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"
#include "tools/vudazo/declaration_text.h"
#include "vbhost/forms/forms.h"
#include "vudazo/frame/export_table.h"
#include "win16/user/user_system.h"

namespace {

using Declares = BasicFixture;

// What `vudazo declares` prints: the Type blocks, then one Declare per export.
std::string DeclaresText(vbhost::Host& host) {
    std::string text;
    for (const char* type : vudazo::RecordTypes()) text += std::string(type) + "\n\n";
    for (const vudazo::ExportEntry& entry : vudazo::ExportTable())
        text += cli::DeclareStatement(*host.FindDeclaration(entry.name)) + "\n";
    return text;
}

TEST_F(Declares, EveryDeclarationOfTheLibraryParsesInAModule) {
    EXPECT_TRUE(Problems(DeclaresText(host) + "Sub Main ()\nEnd Sub\n").empty());
}

struct FamilyCall {
    const char* name;
    const char* expression;  // in the program, its value printed with Format$ or as a text
    const char* exportName;
    std::vector<std::string> arguments;  // as `vudazo call` takes them
};

class LibraryFamilies : public BasicFixture, public testing::WithParamInterface<FamilyCall> {};

TEST_P(LibraryFamilies, GiveWhatTheCallCommandGives) {
    const FamilyCall& call = GetParam();
    WriteHostFile("SIZED.TXT", "twelve bytes");
    std::string printed = RunModule(DeclaresText(host) +
                                    "Sub Main ()\nDim a(3) As Integer\n"
                                    "a(0) = 1: a(1) = -1: a(2) = 32767: a(3) = 32767\n"
                                    "Debug.Print Format$(" +
                                    call.expression + ")\nEnd Sub\n");
    EXPECT_EQ(printed, vbhost::ToText(*Call(call.exportName, call.arguments).result) + "\n") << call.expression;
}

const FamilyCall kFamilies[] = {
    {"Strings", "STRCMPI(\"abc\", \"ABD\")", "STRCMPI", {"abc", "ABD"}},
    {"Search", "INSTRI(1, \"Hello\", \"LL\")", "INSTRI", {"1", "Hello", "LL"}},
    {"Dates", "JULIAN(12, 31, 1992)", "JULIAN", {"12", "31", "1992"}},
    {"Bits", "BITSETLNG(0, 20)", "BITSETLNG", {"0", "20"}},
    {"Arrays", "ARRAYTOTI(a(0), 4)", "ARRAYTOTI", {"[1,-1,32767,32767]", "4"}},
    {"ArrayMaximum", "MAXIARRY(a(0), 4)", "MAXIARRY", {"[1,-1,32767,32767]", "4"}},
    {"Numbers", "MAXI(&HFFFF, -2)", "MAXI", {"&HFFFF", "-2"}},
    {"Files", "FSIZEN(\"SIZED.TXT\")", "FSIZEN", {"SIZED.TXT"}},
    {"Machine", "FLOPPYTYPE(0)", "FLOPPYTYPE", {"0"}},
    {"Windows", "WINKEYBDTYPE()", "WINKEYBDTYPE", {}},
};

std::string FamilyName(const testing::TestParamInfo<FamilyCall>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Families, LibraryFamilies, testing::ValuesIn(kFamilies), FamilyName);

TEST_F(Declares, StringResultsAndVariablesByReferenceComeBackAsFromTheCallCommand) {
    std::string printed =
        RunModule(DeclaresText(host) +
                  "Sub Main ()\nDim m As Integer, d As Integer, y As Integer, v As Integer, w As Integer\n"
                  "Debug.Print PCASE(\"hello  wORLD\"); REVERSESTR(\"abc\")\n"
                  "r% = JULIANCVT(13689325, m, d, y)\nDebug.Print r%; m; d; y\n"
                  "Debug.Print GETVUDAZOVER(v, w); v; w\nEnd Sub\n");
    vbhost::CallOutcome julian = Call("JULIANCVT", {"13689325", "0", "0", "0"});
    EXPECT_EQ(printed, CallString("PCASE", {"hello  wORLD"}) + CallString("REVERSESTR", {"abc"}) + "\n" + " " +
                           vbhost::ToText(*julian.result) + "  " + vbhost::ToText(Out(julian, "Month")) + "  " +
                           vbhost::ToText(Out(julian, "Day")) + "  " + vbhost::ToText(Out(julian, "Year")) +
                           " \n 1  1  1 \n");
}

TEST_F(Declares, AVariablesAddressIsTheSameOnEveryCallAndDosintWritesThroughIt) {
    std::string printed =
        RunModule(DeclaresText(host) +
                  "Sub Main ()\nDim buffer As String * 64, r As DosRegisters\nMkDir \"SUB\"\n"
                  "ChDir \"SUB\"\nDebug.Print VARPTR(buffer) = VARPTR(buffer); VARSEG(r) = VARSEG(r)\n"
                  "r.AX = &H4700: r.DX = 0: r.DS = VARSEG(buffer): r.SI = VARPTR(buffer)\n"
                  "x% = DOSINT(r)\nDebug.Print \"[\" & Left$(buffer, InStr(buffer, Chr$(0)) - 1) & \"]\"\n"
                  "r.AX = &H3000\nx% = DOSINT(r)\nDebug.Print Hex$(r.AX)\nEnd Sub\n");
    EXPECT_EQ(printed, "-1 -1 \n[SUB]\n1606\n");
}

TEST_F(Declares, AControlPassesItsHandle) {
    host.forms().Load("VERSION 1.00\nBegin Form Form1\n   Begin ListBox List1\n   End\nEnd\n", "FORM1.FRM");
    const vbhost::Control& list = host.forms().Get("List1");
    surroundings.handles["FORM1.LIST1"] = list.handle;
    std::string printed = RunModule(
        "Declare Function GETCTRLHND Lib \"VUDAZO\" (Target As Control) As Integer\n"
        "Sub Main ()\nDebug.Print GETCTRLHND(Form1.List1)\nEnd Sub\n",
        {{"Form1", {{"List1", false}}, {}}});
    EXPECT_EQ(printed, " " + std::to_string(list.window) + " \n");
}

TEST_F(Declares, AnExportTheLibraryLacksIsError453) {
    EXPECT_EQ(RunModule("Declare Function NOSUCHEXPORT Lib \"VUDAZO\" () As Integer\nSub Main ()\n"
                        "On Error Resume Next\nx% = NOSUCHEXPORT()\nDebug.Print Err\nEnd Sub\n"),
              " 453 \n");
}

TEST_F(Declares, WindowsOwnModulesAreFoundInAnyCaseAndWhatTheyLackIsAnErrorThatNamesIt) {
    EXPECT_EQ(RunModule("Declare Sub MessageBeep Lib \"User\" (ByVal wType As Integer)\n"
                        "Declare Function GetTickCount Lib \"USER.EXE\" () As Long\n"
                        "Declare Function NoSuchFunction Lib \"gdi\" () As Integer\n"
                        "Declare Function Anything Lib \"NOSUCH.DLL\" () As Integer\n"
                        "Sub Main ()\nOn Error Resume Next\nMessageBeep 48\nDebug.Print Err;\nx& = GetTickCount()\n"
                        "Debug.Print Err;\ny% = NoSuchFunction()\nDebug.Print Err;\ny% = Anything()\nDebug.Print Err\n"
                        "End Sub\n"),
              " 0  0  453  48 \n");
    EXPECT_EQ(machine.user().facts().beeps(), std::vector<win16::UINT>{48});
    RunModule(
        "Declare Function NoSuchFunction Lib \"gdi\" () As Integer\nSub Main ()\ny% = NoSuchFunction()\nEnd Sub\n");
    EXPECT_EQ(RunError(), "run-time error 453: Specified DLL function not found: NoSuchFunction in gdi");
}

TEST_F(Declares, ByValBeforeAStringVariableForAnAsAnyParameterPassesItsOwnCharactersForTheCallToFill) {
    EXPECT_EQ(RunModule("Declare Function lstrcpy Lib \"Kernel\" (lpString1 As Any, lpString2 As Any) As Long\n"
                        "Sub Main ()\nb$ = \"-----\"\nx& = lstrcpy(ByVal b$, ByVal \"abc\")\n"
                        "Debug.Print Left$(b$, 3); Asc(Mid$(b$, 4)); Mid$(b$, 5)\n"
                        "x& = lstrcpy(ByVal (b$), ByVal \"xyz\")\nDebug.Print Left$(b$, 3)\nEnd Sub\n"),
              "abc 0 -\nabc\n");
}

TEST_F(Declares, DefIntGivesItsTypeToADeclaresUntypedNames) {
    EXPECT_EQ(RunModule("DefInt A-Z\nDeclare Function GetSystemMetrics Lib \"User\" (ByVal index)\n"
                        "Sub Main ()\nDebug.Print GetSystemMetrics(0)\nEnd Sub\n"),
              " 640 \n");
}

TEST_F(Declares, PushingTheWrongNumberOfBytesIsError49) {
    RunModule("Declare Sub SWAPI Lib \"VUDAZO\" (First As Integer)\nSub Main ()\nDim a As Integer\nSWAPI a\nEnd Sub\n");
    EXPECT_EQ(RunError(), "run-time error 49: Bad DLL calling convention");
}

constexpr const char* kAnyDeclares = R"(Declare Function VARSEG Lib "VUDAZO" (Variable As Any) As Integer
Declare Function VARPTR Lib "VUDAZO" (Variable As Any) As Integer
Declare Function MEMCOMPA Lib "VUDAZO" (First As Any, Second As Any, ByVal Count As Integer) As Integer
Declare Sub SWAPL Lib "VUDAZO" (First As Any, Second As Any)
)";

TEST_F(Declares, ByValAtTheCallPassesTheValueItselfForAnAsAnyParameter) {
    std::string printed = RunModule(std::string(kAnyDeclares) + R"(Sub Main ()
Debug.Print VARSEG(ByVal 0&); VARPTR(ByVal 0&)
p& = &H12345678
Debug.Print Hex$(VARSEG(ByVal p&)); " "; Hex$(VARPTR(ByVal (p& + 1)))
Call VARPTR(ByVal 0&)
s$ = "abc": t$ = s$ & Chr$(0)
Debug.Print MEMCOMPA(ByVal s$, ByVal t$, 2); MEMCOMPA(ByVal "aXc", ByVal t$, 2)
Dim f As String * 4
f = t$
Debug.Print MEMCOMPA(ByVal f, ByVal s$, 2)
End Sub
)");
    EXPECT_EQ(printed, " 0  0 \n1234 5679\n 2  1 \n 2 \n") << "a String's characters and their zero";
}

TEST_F(Declares, ByValOfTheWrongWidthIsError49AndANullPointerFaultsInTheLibrary) {
    const std::pair<const char*, const char*> kCalls[] = {
        {"x% = VARPTR(ByVal 5%)", "TEST.BAS:6: run-time error 49: Bad DLL calling convention"},
        {"x% = VARPTR(ByVal 1.5#)", "TEST.BAS:6: run-time error 49: Bad DLL calling convention"},
        {"SWAPL ByVal 0&, a&", "TEST.BAS:6: general protection fault at 0000:0000"},
    };
    for (const auto& [call, error] : kCalls) {
        RunModule(std::string(kAnyDeclares) + "Sub Main ()\n" + call + "\nEnd Sub\n");
        EXPECT_TRUE(outcome.ToText().starts_with(error)) << call << ": " << outcome.ToText();
        EXPECT_NE(outcome.ending, vbhost::basic::RunOutcome::Ending::Finished) << call;
    }
}

}  // namespace

namespace {

// A real form of the host's, its controls handed to the library by the program.
class DeclaresOnAForm : public BasicFixture {
protected:
    DeclaresOnAForm() {
        host.forms().Load("VERSION 1.00\nBegin Form Form1\n   Begin ListBox List1\n   End\nEnd\n", "FORM1.FRM");
        surroundings.handles["FORM1.LIST1"] = host.forms().Get("List1").handle;
    }
};

TEST_F(DeclaresOnAForm, StringArraysGoToAListBoxAndBackAsConsecutiveSlots) {
    std::string printed = RunModule(
        "Declare Function ARRAYTOLIST Lib \"VUDAZO\" (Box As Control, First As String, ByVal Count As Integer) As Integer\n"
        "Declare Function LISTTOARRAY Lib \"VUDAZO\" (Box As Control, First As String, ByVal Count As Integer) As Integer\n"
        "Declare Function LBFINDPREFIX Lib \"VUDAZO\" (Box As Control, ByVal Text As String) As Integer\n"
        "Declare Sub SWAPSTR Lib \"VUDAZO\" (First As String, Second As String)\n"
        "Sub Main ()\nDim names(1 To 3) As String, back(2) As String\nnames(1) = \"apple\": names(2) = \"banana\"\n"
        "names(3) = \"cherry\"\nr% = ARRAYTOLIST(Form1.List1, names(1), 3)\n"
        "Debug.Print LBFINDPREFIX(Form1.List1, \"ch\");\nr% = LISTTOARRAY(Form1.List1, back(0), 3)\n"
        "t$ = \"swapped\"\nSWAPSTR back(1), t$\nDebug.Print back(0); \" \"; back(1); \" \"; back(2); \" \"; t$\nEnd Sub\n",
        {{"Form1", {{"List1", false}}, {}}});
    EXPECT_EQ(printed, " 3 apple swapped cherry banana\n");
}

}  // namespace
