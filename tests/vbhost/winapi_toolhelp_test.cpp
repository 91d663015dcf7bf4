// TOOLHELP called from programs: the walks through the machine's own modules, tasks and global
// heap, into records declared as programs of the time declared them.
#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

constexpr const char* kToolhelp = R"(Type GLOBALENTRY
    dwSize As Long
    dwAddress As Long
    dwBlockSize As Long
    hBlock As Integer
    wcLock As Integer
    wcPageLock As Integer
    wFlags As Integer
    wHeapPresent As Integer
    hOwner As Integer
    wType As Integer
    wData As Integer
    dwNext As Long
    dwNextAlt As Long
End Type
Type MODULEENTRY
    dwSize As Long
    szModule As String * 10
    hModule As Integer
    wcUsage As Integer
    szExePath As String * 256
    wNext As Integer
End Type
Type TASKENTRY
    dwSize As Long
    hTask As Integer
    hTaskParent As Integer
    hInst As Integer
    hModule As Integer
    wSS As Integer
    wSP As Integer
    wStackTop As Integer
    wStackMinimum As Integer
    wStackBottom As Integer
    wcEvents As Integer
    hQueue As Integer
    szModule As String * 10
    wPSPOffset As Integer
    hNext As Integer
End Type
Type SYSHEAPINFO
    dwSize As Long
    wUserFreePercent As Integer
    wGDIFreePercent As Integer
    hUserSegment As Integer
    hGDISegment As Integer
End Type
Declare Function GlobalFirst Lib "ToolHelp.DLL" (lpGlobal As GLOBALENTRY, ByVal wFlags As Integer) As Integer
Declare Function GlobalNext Lib "ToolHelp.DLL" (lpGlobal As GLOBALENTRY, ByVal wFlags As Integer) As Integer
Declare Function ModuleFirst Lib "ToolHelp.DLL" (lpModule As MODULEENTRY) As Integer
Declare Function ModuleNext Lib "ToolHelp.DLL" (lpModule As MODULEENTRY) As Integer
Declare Function ModuleFindName Lib "TOOLHELP" (lpModule As MODULEENTRY, ByVal lpstrName As String) As Integer
Declare Function ModuleFindHandle Lib "ToolHelp.DLL" (lpModule As MODULEENTRY, ByVal hModule As Integer) As Integer
Declare Function TaskFirst Lib "ToolHelp.DLL" (lpTask As TASKENTRY) As Integer
Declare Function TaskFindHandle Lib "ToolHelp.DLL" (lpTask As TASKENTRY, ByVal hTask As Integer) As Integer
Declare Function SystemHeapInfo Lib "ToolHelp.DLL" (lpSysHeap As SYSHEAPINFO) As Integer
Declare Function GetFreeSystemResources Lib "User" (ByVal fuSysResource As Integer) As Integer
Declare Function GetModuleHandle Lib "Kernel" (ByVal lpModuleName As String) As Integer
Declare Function GetCurrentTask Lib "Kernel" () As Integer
Declare Function GlobalAlloc Lib "Kernel" (ByVal wFlags As Integer, ByVal dwBytes As Long) As Integer
Declare Function GlobalLock Lib "Kernel" (ByVal hMem As Integer) As Long
Function NameOf$ (fixed$)
    NameOf$ = Left$(fixed$, InStr(fixed$, Chr$(0)) - 1)
End Function
)";

using Toolhelp = BasicFixture;

TEST_F(Toolhelp, WalksTheModulesInTheOrderTheyWereLoaded) {
    EXPECT_EQ(RunModule(std::string(kToolhelp) + R"(Sub Main ()
Dim m As MODULEENTRY
m.dwSize = Len(m)
ok% = ModuleFirst(m)
Do While ok%
    Debug.Print NameOf(m.szModule); m.wcUsage; " ";
    ok% = ModuleNext(m)
Loop
Debug.Print
Debug.Print ModuleFindName(m, "gdi"); m.hModule = GetModuleHandle("GDI"); NameOf(m.szExePath)
Debug.Print ModuleFindHandle(m, 0); ModuleFindName(m, "NOSUCH")
m.dwSize = 100
Debug.Print ModuleFirst(m)
End Sub
)"),
              "KERNEL 2  KEYBOARD 1  GDI 1  USER 2  SOUND 1  COMM 1  MMSYSTEM 1  VB 1  VUDAZO 1  TOOLHELP 1  \n"
              " 1 -1 C:\\WINDOWS\\SYSTEM\\GDI.EXE\n 0  0 \n 0 \n");
}

TEST_F(Toolhelp, FindsTheProgramAsTheOneTask) {
    EXPECT_EQ(RunModule(std::string(kToolhelp) + R"(Sub Main ()
Dim t As TASKENTRY
t.dwSize = Len(t)
Debug.Print TaskFirst(t); t.hTask = GetCurrentTask(); NameOf(t.szModule); t.hModule = GetModuleHandle("VB"); t.hNext
Debug.Print TaskFindHandle(t, 0); TaskFindHandle(t, GetCurrentTask())
End Sub
)"),
              " 1 -1 VB-1  0 \n 0  1 \n");
}

TEST_F(Toolhelp, WalksTheGlobalHeapFindingAProgramsBlockAndEndingAtTheFreeMemory) {
    EXPECT_EQ(RunModule(std::string(kToolhelp) + R"(Sub Main ()
Dim g As GLOBALENTRY
h% = GlobalAlloc(2, 1000)
p& = GlobalLock(h%)
g.dwSize = Len(g)
ok% = GlobalFirst(g, 0)
Do While ok%
    n% = n% + 1
    If g.hBlock = h% Then Debug.Print "block"; g.dwBlockSize; g.wcLock; g.wType; g.hOwner = GetModuleHandle("VB")
    If g.wType = 6 And g.hOwner = GetModuleHandle("USER") Then Debug.Print "USER's module"
    last% = g.wType
    ok% = GlobalNext(g, 0)
Loop
Debug.Print n% > 10; last%; GlobalFirst(g, 1); GlobalFirst(g, 2); g.wType; g.dwBlockSize > 0; GlobalNext(g, 2)
End Sub
)"),
              "USER's module\nblock 1008  1  2 -1 \n-1  7  0  1  7 -1  0 \n");
}

TEST_F(Toolhelp, TellsWhatIsFreeOfTheSystemsHeaps) {
    EXPECT_EQ(RunModule(std::string(kToolhelp) + R"(Sub Main ()
Dim s As SYSHEAPINFO
s.dwSize = Len(s)
Debug.Print SystemHeapInfo(s); s.wUserFreePercent = GetFreeSystemResources(2); s.wGDIFreePercent = GetFreeSystemResources(1)
Debug.Print GetFreeSystemResources(0) > 50; GetFreeSystemResources(0) <= s.wUserFreePercent
End Sub
)"),
              " 1 -1 -1 \n-1 -1 \n");
}

}  // namespace
