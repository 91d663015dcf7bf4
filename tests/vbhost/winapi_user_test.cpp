// USER's functions called from a form's code through Declare, declared as programs of the time
// declared them: messages to the intrinsic controls, the windows' texts, places and order, the
// desktop, the mouse, rectangles, the form's menus and the system's settings.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/vbhost/program_fixture.h"
#include "win16/user/windows.h"

namespace {

constexpr const char* kForm = R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Notes"
   Left            =   600
   Top             =   600
   Width           =   6000
   Height          =   4500
   Begin TextBox Text1
      Left            =   120
      Top             =   120
      Width           =   3000
      Height          =   360
   End
   Begin ListBox List1
      Left            =   120
      Top             =   600
      Width           =   3000
      Height          =   1200
   End
   Begin ComboBox Combo1
      Left            =   3300
      Top             =   120
      Width           =   2000
   End
   Begin Menu mnuFile
      Caption         =   "&File"
      Begin Menu mnuOpen
         Caption         =   "&Open"
      End
      Begin Menu mnuExit
         Caption         =   "E&xit"
      End
   End
End
)";

constexpr const char* kDeclarations = R"(Type RECT
    Left As Integer
    Top As Integer
    Right As Integer
    Bottom As Integer
End Type
Type POINTAPI
    X As Integer
    Y As Integer
End Type
Declare Function SendMessage& Lib "User" (ByVal hWnd%, ByVal wMsg%, ByVal wParam%, lParam As Any)
Declare Function PostMessage% Lib "User" (ByVal hWnd%, ByVal wMsg%, ByVal wParam%, lParam As Any)
Declare Function GetWindowText Lib "User" (ByVal hWnd As Integer, ByVal lpString As String, ByVal aint As Integer) As Integer
Declare Sub SetWindowText Lib "User" (ByVal hWnd As Integer, ByVal lpString As String)
Declare Function GetClassName Lib "User" (ByVal hWnd As Integer, ByVal lpClassName As String, ByVal nMaxCount As Integer) As Integer
Declare Function FindWindow Lib "User" (ByVal lpClassName As Any, ByVal lpWindowName As Any) As Integer
Declare Function GetParent Lib "User" (ByVal hWnd As Integer) As Integer
Declare Function IsWindow Lib "User" (ByVal hWnd As Integer) As Integer
Declare Function GetDesktopWindow Lib "User" () As Integer
Declare Sub GetWindowRect Lib "User" (ByVal hWnd As Integer, lpRect As RECT)
Declare Sub GetClientRect Lib "User" (ByVal hWnd As Integer, lpRect As RECT)
Declare Sub SetWindowPos Lib "User" (ByVal hWnd As Integer, ByVal hWndInsertAfter As Integer, ByVal X As Integer, ByVal Y As Integer, ByVal cx As Integer, ByVal cy As Integer, ByVal wFlags As Integer)
Declare Function GetWindowLong Lib "User" (ByVal hWnd As Integer, ByVal nIndex As Integer) As Long
Declare Function GetWindow Lib "User" (ByVal hWnd As Integer, ByVal wCmd As Integer) As Integer
Declare Sub GetCursorPos Lib "User" (lpPoint As POINTAPI)
Declare Sub SetCursorPos Lib "User" (ByVal X As Integer, ByVal Y As Integer)
Declare Function SetCapture Lib "User" (ByVal hWnd As Integer) As Integer
Declare Sub ReleaseCapture Lib "User" ()
Declare Function GetSystemMetrics Lib "User" (ByVal nIndex As Integer) As Integer
Declare Function GetDC Lib "User" (ByVal hWnd%) As Integer
Declare Sub ReleaseDC Lib "User" (ByVal hWnd%, ByVal hDC%)
Declare Function GetDeviceCaps Lib "GDI" (ByVal hDC%, ByVal nIndex%) As Integer
Declare Function IntersectRect Lib "User" (lpDestRect As RECT, lpSrc1Rect As RECT, lpSrc2Rect As RECT) As Integer
Declare Function PtInRect Lib "User" (lpRect As RECT, ByVal ptRect As Long) As Integer
Declare Sub InflateRect Lib "User" (lpRect As RECT, ByVal X As Integer, ByVal Y As Integer)
Declare Function GetMenu Lib "user" (ByVal hWnd%) As Integer
Declare Function GetSubMenu Lib "user" (ByVal hMenu%, ByVal nPos%) As Integer
Declare Function GetMenuItemCount Lib "User" (ByVal hMenu As Integer) As Integer
Declare Function GetMenuString Lib "User" (ByVal hMenu As Integer, ByVal wIDItem As Integer, ByVal lpString As String, ByVal nMaxCount As Integer, ByVal wFlag As Integer) As Integer
Declare Function InsertMenu Lib "User" (ByVal hMenu As Integer, ByVal nPosition As Integer, ByVal wFlags As Integer, ByVal wIDNewItem As Integer, ByVal lpNewItem As Any) As Integer
Declare Function GetSystemMenu Lib "User" (ByVal hWnd As Integer, ByVal bRevert As Integer) As Integer
Declare Function SystemParametersInfo Lib "User" (ByVal uAction As Integer, ByVal uParam As Integer, lpvParam As Any, ByVal fuWinIni As Integer) As Integer
Function Before0$ (b$)
    Before0$ = Left$(b$, InStr(b$ + Chr$(0), Chr$(0)) - 1)
End Function
)";

class UserCalls : public ProgramFixture {
protected:
    std::string Run(const std::string& body) {
        Write("FORM1.FRM", std::string(kForm) + "Sub Form_Load ()\n" + body + "\nEnd Sub\n");
        Write("API.BAS", kDeclarations);
        Write("TEST.MAK", "FORM1.FRM\nAPI.BAS\n");
        debug.clear();
        Start("TEST.MAK");
        EXPECT_EQ(OutcomeText(), "");
        return debug;
    }
};

TEST_F(UserCalls, MessagesReachTheListComboAndTextBoxes) {
    EXPECT_EQ(Run(R"(Const LB_ADDSTRING = &H401, LB_GETTEXT = &H40A, LB_GETCOUNT = &H40C, LB_FINDSTRING = &H410
Const CB_ADDSTRING = &H403, CB_GETCOUNT = &H406, EM_LIMITTEXT = &H415, WM_SETTEXT = &HC
x& = SendMessage(List1.hWnd, LB_ADDSTRING, 0, ByVal "pear")
x& = SendMessage(List1.hWnd, LB_ADDSTRING, 0, ByVal "apple")
Debug.Print SendMessage(List1.hWnd, LB_GETCOUNT, 0, 0&); List1.ListCount; SendMessage(List1.hWnd, LB_FINDSTRING, -1, ByVal "app")
b$ = Space$(20)
Debug.Print SendMessage(List1.hWnd, LB_GETTEXT, 1, ByVal b$); Before0(b$)
x& = SendMessage(Combo1.hWnd, CB_ADDSTRING, 0, ByVal "red")
Debug.Print SendMessage(Combo1.hWnd, CB_GETCOUNT, 0, 0&); Combo1.List(0)
x& = SendMessage(Text1.hWnd, EM_LIMITTEXT, 3, 0&)
x& = SendMessage(Text1.hWnd, WM_SETTEXT, 0, ByVal "set by a message")
Debug.Print Text1.Text
Debug.Print PostMessage(Text1.hWnd, WM_SETTEXT, 0, 0&))"),
              " 2  2  1 \n 5 apple\n 1 red\nset by a message\n 1 \n");
}

TEST_F(UserCalls, WindowsAreFoundByTheirTextAndClassAndMovedInPlaceAndOrder) {
    EXPECT_EQ(Run(R"(Dim r As RECT
b$ = Space$(40)
Debug.Print GetWindowText(hWnd, b$, 40); Left$(b$, 5); GetClassName(hWnd, b$, 40); Before0(b$)
Debug.Print GetWindowText(hWnd, b$, 3); Before0(b$)
SetWindowText Text1.hWnd, "typed"
Debug.Print Text1.Text; GetParent(Text1.hWnd) = hWnd; FindWindow("ThunderForm", "notes") = hWnd; FindWindow(0&, "No Such"); FindWindow(0&, ByVal "Notes") = hWnd
GetWindowRect GetDesktopWindow(), r
Debug.Print r.Left; r.Top; r.Right; r.Bottom; IsWindow(GetDesktopWindow()); IsWindow(GetWindow(GetDesktopWindow(), 5))
SetWindowPos hWnd, -1, 10, 20, 300, 200, &H10
GetWindowRect hWnd, r
Debug.Print r.Left; r.Top; r.Right; r.Bottom; GetWindowLong(hWnd, -20) And 8
SetWindowPos hWnd, -2, 0, 0, 0, 0, 3 + &H10
Debug.Print GetWindowLong(hWnd, -20) And 8)"),
              " 5 Notes 11 ThunderForm\n 2 No\ntyped-1 -1  0 -1 \n 0  0  640  480  1  1 \n"
              " 10  20  310  220  8 \n 0 \n");
}

TEST_F(UserCalls, TheMouseTheScreenAndRectanglesAnswerAsWindowsDoes) {
    EXPECT_EQ(Run(R"(Dim p As POINTAPI, a As RECT, b As RECT, c As RECT
SetCursorPos 123, 45
GetCursorPos p
Debug.Print p.X; p.Y; SetCapture(hWnd); SetCapture(Text1.hWnd) = hWnd
ReleaseCapture
h% = GetDC(0)
Debug.Print GetSystemMetrics(0); GetSystemMetrics(1); GetDeviceCaps(h%, 8); GetDeviceCaps(h%, 10)
ReleaseDC 0, h%
a.Right = 100: a.Bottom = 50: b.Left = 80: b.Top = 40: b.Right = 200: b.Bottom = 90
Debug.Print IntersectRect(c, a, b); c.Left; c.Top; c.Right; c.Bottom
b.Left = 300
Debug.Print IntersectRect(c, a, b); c.Right; PtInRect(a, &H1E0032); PtInRect(a, &H320032)
InflateRect a, 5, -5
Debug.Print a.Left; a.Top; a.Right; a.Bottom)"),
              " 123  45  0 -1 \n 640  480  640  480 \n 1  80  40  100  50 \n 0  0  1  0 \n-5  5  105  45 \n");
}

TEST_F(UserCalls, TheFormsMenusAreTheMenusOfItsWindow) {
    EXPECT_EQ(Run(R"(bar% = GetMenu(hWnd)
file% = GetSubMenu(bar%, 0)
b$ = Space$(20)
Debug.Print bar% <> 0; GetMenuItemCount(bar%); GetMenuItemCount(file%); GetMenuString(bar%, 0, b$, 20, &H400); Before0(b$)
Debug.Print InsertMenu(file%, 1, &H400, 99, ByVal "&Save"); GetMenuItemCount(file%); GetMenuString(file%, 99, b$, 20, 0); Before0(b$)
Debug.Print GetSystemMenu(hWnd, 0) <> 0; GetMenuItemCount(GetSystemMenu(hWnd, 0)) > 5)"),
              "-1  1  2  5 &File\n 1  3  5 &Save\n-1 -1 \n");
}

TEST_F(UserCalls, SystemSettingsAreWinInisWrittenBackWhenAsked) {
    std::filesystem::create_directories(HostPath("WINDOWS"));
    WriteHostFile("WINDOWS/WIN.INI", "[windows]\r\nBeep=no\r\n");
    WriteHostFile("WINDOWS/ARCHES.BMP", "BM");
    EXPECT_EQ(Run(R"(Dim v As Integer
Debug.Print SystemParametersInfo(1, 0, v, 0); v;
Debug.Print SystemParametersInfo(14, 0, v, 0); v;
Debug.Print SystemParametersInfo(20, 0, ByVal "C:\WINDOWS\ARCHES.BMP", 1); SystemParametersInfo(20, 0, ByVal "C:\NONE.BMP", 1);
Debug.Print SystemParametersInfo(15, 300, ByVal 0&, 0); SystemParametersInfo(14, 0, v, 0); v; SystemParametersInfo(999, 0, v, 0))"),
              " 1  0  1  120  1  0  1  1  300  0 \n");
    EXPECT_EQ(ReadHostFile("WINDOWS/WIN.INI"),
              "[windows]\r\nBeep=no\r\n\r\n[Desktop]\r\nWallpaper=C:\\WINDOWS\\ARCHES.BMP\r\n");
}

}  // namespace
