// Our own form and module in the layout Visual Basic 3.0's Save As Text gave them, for the tests
// of the binary formats: every class and kind of value the binary form reader knows, and the
// statements of a module.
#pragma once
#include <string>
#include <string_view>

namespace binary_fixtures {

// Text files of the time end their lines with CR LF.
inline std::string WithCrLf(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

inline std::string LittleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// Four bytes of size, then the entry: as an .FRX keeps a picture.
inline std::string StashEntry(std::string_view bytes) {
    return LittleEndian(static_cast<uint32_t>(bytes.size()), 4) + std::string(bytes);
}

// A 1-bit device-independent bitmap of one pixel, black and white: its header, palette and
// row; an icon's holds its mask's row too and counts both in its height.
inline std::string OnePixelDib(bool icon) {
    const std::string header = LittleEndian(40, 4) + LittleEndian(1, 4) + LittleEndian(icon ? 2 : 1, 4) +
                               LittleEndian(1, 2) + LittleEndian(1, 2) + std::string(24, '\0');
    const std::string palette = std::string(4, '\0') + std::string(3, '\xFF') + '\0';
    const std::string row = std::string("\x80\0\0\0", 4);
    return header + palette + row + (icon ? std::string(4, '\0') : "");
}

inline std::string OnePixelBmp() {
    const std::string dib = OnePixelDib(false);
    return "BM" + LittleEndian(static_cast<uint32_t>(14 + dib.size()), 4) + LittleEndian(0, 4) +
           LittleEndian(14 + 40 + 8, 4) + dib;
}

inline std::string OnePixelIcon() {
    const std::string dib = OnePixelDib(true);
    return LittleEndian(0, 2) + LittleEndian(1, 2) + LittleEndian(1, 2) + std::string("\x01\x01\x02\0", 4) +
           LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(static_cast<uint32_t>(dib.size()), 4) +
           LittleEndian(22, 4) + dib;
}

// The pictures of ORDERS.FRX in the order of the form: the icon, the picture box's bitmap, the
// list's drag icon taken away (a size of FFFFFFFF), the image's bitmap.
inline std::string OrdersStash() {
    return StashEntry(OnePixelIcon()) + StashEntry(OnePixelBmp()) + std::string(4, '\xFF') + StashEntry(OnePixelBmp()) +
           StashEntry(OnePixelIcon());
}

inline const std::string kOrdersForm = WithCrLf(R"(VERSION 2.00
Begin Form Orders 
   AutoRedraw      =   -1  'True
   BackColor       =   &H00C0C0C0&
   BorderStyle     =   3  'Fixed Double
   Caption         =   "Orders ""today"""
   ClientHeight    =   4110
   ClientLeft      =   1095
   ClientTop       =   1770
   ClientWidth     =   6600
   ControlBox      =   0   'False
   FontBold        =   -1  'True
   FontItalic      =   0   'False
   FontName        =   "MS Sans Serif"
   FontSize        =   9.75
   FontStrikethru  =   0   'False
   FontUnderline   =   0   'False
   Height          =   4800
   Icon            =   ORDERS.FRX:0000
   KeyPreview      =   -1  'True
   Left            =   1035
   LinkTopic       =   "Form1"
   MaxButton       =   0   'False
   ScaleHeight     =   4110
   ScaleWidth      =   6600
   Top             =   1140
   Width           =   6720
   Begin Frame Frame1 
      Caption         =   "Size"
      Height          =   1455
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2175
      Begin CheckBox Size 
         Caption         =   "Small"
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   1
         Top             =   360
         Value           =   1  'Checked
         Width           =   1215
      End
      Begin CheckBox Size 
         Caption         =   "Large"
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   2
         Top             =   720
         Width           =   1215
      End
   End
   Begin CommandButton OK 
      Caption         =   "&OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   4920
      TabIndex        =   3
      Top             =   120
      Width           =   1215
   End
   Begin TextBox Notes 
      Height          =   975
      Left            =   2400
      MaxLength       =   200
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   4
      Text            =   "none"
      Top             =   120
      Width           =   2295
   End
   Begin Label Total 
      Alignment       =   1  'Right Justify
      BorderStyle     =   1  'Fixed Single
      Caption         =   "0.00"
      ForeColor       =   &H000000FF&
      Height          =   255
      Left            =   2400
      TabIndex        =   5
      Top             =   1200
      Width           =   1095
   End
   Begin PictureBox Logo 
      Height          =   615
      Left            =   120
      Picture         =   ORDERS.FRX:0052
      ScaleHeight     =   585
      ScaleWidth      =   585
      TabIndex        =   6
      Top             =   1680
      Width           =   615
   End
   Begin ListBox Items 
      DragIcon        =   ORDERS.FRX:0098
      Height          =   1005
      Left            =   840
      Sorted          =   -1  'True
      TabIndex        =   7
      Top             =   1680
      Width           =   1455
   End
   Begin ComboBox Kind 
      Height          =   300
      Left            =   2400
      Style           =   2  'Dropdown List
      TabIndex        =   8
      Text            =   ""
      Top             =   1680
      Width           =   1455
   End
   Begin HScrollBar Amount 
      Height          =   255
      LargeChange     =   10
      Left            =   2400
      Max             =   100
      Min             =   1
      SmallChange     =   2
      TabIndex        =   9
      Top             =   2160
      Value           =   5
      Width           =   2295
   End
   Begin Timer Tick 
      Interval        =   500
      Left            =   5400
      Top             =   2280
   End
   Begin DriveListBox Drive1 
      Height          =   315
      Left            =   120
      TabIndex        =   10
      Top             =   2880
      Width           =   1935
   End
   Begin FileListBox File1 
      Height          =   1005
      Left            =   2160
      Pattern         =   "*.TXT"
      TabIndex        =   11
      Top             =   2880
      Width           =   1455
   End
   Begin Shape Box 
      FillColor       =   &H00FF0000&
      FillStyle       =   0  'Solid
      Height          =   495
      Left            =   3720
      Top             =   2880
      Width           =   615
   End
   Begin Line Rule 
      BorderColor     =   &H00808080&
      X1              =   120
      X2              =   6360
      Y1              =   3960
      Y2              =   3960
   End
   Begin Image Stamp 
      DragIcon        =   ORDERS.FRX:00E2
      Height          =   480
      Left            =   4440
      Picture         =   ORDERS.FRX:009C
      Stretch         =   -1  'True
      Top             =   2880
      Width           =   480
   End
   Begin Menu FileMenu 
      Caption         =   "&File"
      Begin Menu FileNew 
         Caption         =   "&New"
         Shortcut        =   ^N
      End
      Begin Menu FileLine 
         Caption         =   "-"
      End
      Begin Menu FileExit 
         Caption         =   "E&xit"
      End
   End
   Begin Menu HelpMenu 
      Caption         =   "&Help"
      Begin Menu HelpAbout 
         Caption         =   "&About"
         Checked         =   -1  'True
         Enabled         =   0   'False
         HelpContextID   =   12
         Shortcut        =   {F1}
      End
   End
End
Sub OK_Click ()
    Total.Caption = Format$(Amount.Value * 1.5, "0.00")
    Items.AddItem Notes.Text
End Sub

)");

// The pictures of PANELS.FRX: the button's bitmap, the picture clip's, the image's drag icon.
inline std::string PanelsStash() {
    return StashEntry(OnePixelBmp()) + StashEntry(OnePixelBmp()) + StashEntry(OnePixelIcon());
}

// The classes of the control files the study programs load, with every property whose number in
// a binary form is known, and the properties of the intrinsic classes met beside them.
inline const std::string kPanelsForm = WithCrLf(R"(VERSION 2.00
Begin Form Panels 
   Caption         =   "Panels"
   ClientHeight    =   4310
   ClientLeft      =   1060
   ClientTop       =   1630
   ClientWidth     =   6880
   FontTransparent =   0   'False
   Height          =   5000
   Left            =   1000
   ScaleHeight     =   4310
   ScaleWidth      =   6880
   Top             =   1000
   Width           =   7000
   Begin SSPanel Status 
      Alignment       =   4  'Right Justify - MIDDLE
      BackColor       =   &H00C0C0C0&
      BevelInner      =   1  'Inset
      BevelOuter      =   1  'Inset
      BevelWidth      =   2
      BorderWidth     =   4
      Caption         =   "Ready"
      Enabled         =   0   'False
      FloodType       =   1  'Left To Right
      Font3D          =   0  'None
      FontBold        =   -1  'True
      FontItalic      =   0   'False
      FontName        =   "Arial"
      FontSize        =   12
      FontStrikethru  =   0   'False
      FontUnderline   =   0   'False
      ForeColor       =   &H000000FF&
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Visible         =   0   'False
      Width           =   3000
      Begin SpinButton Turns 
         BorderThickness =   1
         Delay           =   100
         Height          =   285
         Index           =   0
         Left            =   2700
         Tag             =   "12"
         Top             =   30
         Width           =   195
      End
   End
   Begin SSFrame Choices 
      Caption         =   "&Choices"
      Enabled         =   0   'False
      Font3D          =   3  'Inset w/light shading
      FontBold        =   0   'False
      FontItalic      =   -1  'True
      FontName        =   "MS Sans Serif"
      FontSize        =   9.75
      FontStrikethru  =   0   'False
      FontUnderline   =   -1  'True
      ForeColor       =   &H00800000&
      Height          =   1500
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Width           =   3000
      Begin SSOption Pick 
         Alignment       =   1  'Right Justify
         Caption         =   "&First"
         Font3D          =   0  'None
         ForeColor       =   &H00000000&
         Height          =   255
         Index           =   0
         Left            =   120
         TabIndex        =   2
         Top             =   300
         Value           =   -1  'True
         Width           =   1500
      End
      Begin SSOption Pick 
         Caption         =   "&Second"
         Enabled         =   0   'False
         Font3D          =   0  'None
         Height          =   255
         Index           =   1
         Left            =   120
         TabIndex        =   3
         TabStop         =   0   'False
         Top             =   600
         Width           =   1500
      End
      Begin SSCheck Keep 
         Caption         =   "&Keep"
         Font3D          =   0  'None
         Height          =   255
         Left            =   120
         TabIndex        =   4
         Top             =   900
         Value           =   -1  'True
         Width           =   1500
      End
   End
   Begin SSCommand Go 
      AutoSize        =   1  'Adjust Picture Size To Button
      Caption         =   "&Go"
      Font3D          =   0  'None
      Height          =   495
      Index           =   3
      Left            =   3240
      Picture         =   PANELS.FRX:0000
      TabIndex        =   5
      Top             =   120
      Width           =   1215
   End
   Begin CommonDialog Files 
      CancelError     =   -1  'True
      DefaultExt      =   "txt"
      DialogTitle     =   "Open a list"
      Filter          =   "Lists (*.txt)|*.txt"
      Flags           =   4096
      HelpFile        =   "panels.hlp"
      Left            =   4560
      Top             =   120
   End
   Begin PictureClip Cells 
      Cols            =   3
      Height          =   480
      Left            =   5160
      Picture         =   PANELS.FRX:0046
      Rows            =   2
      Top             =   120
      Width           =   480
   End
   Begin MMControl Player 
      AutoEnable      =   0   'False
      Height          =   330
      Left            =   3240
      PlayEnabled     =   -1  'True
      PrevVisible     =   0   'False
      StopVisible     =   0   'False
      TabIndex        =   6
      Top             =   720
      Width           =   1200
   End
   Begin PictureBox Board 
      AutoRedraw      =   -1  'True
      ClipControls    =   0   'False
      Height          =   1530
      Left            =   3240
      ScaleHeight     =   100
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   100
      TabIndex        =   7
      Top             =   1200
      Width           =   1530
      Begin Image Card 
         BorderStyle     =   1  'Fixed Single
         DragIcon        =   PANELS.FRX:008C
         Height          =   34
         Left            =   0
         MousePointer    =   10  'Up Arrow
         Top             =   0
         Width           =   34
      End
   End
   Begin Menu WindowMenu 
      Caption         =   "&Window"
      WindowList      =   -1  'True
      Begin Menu WindowNew 
         Caption         =   "&New"
      End
   End
End
Sub Go_Click (Index As Integer)
    Status.Caption = "Going"
End Sub
)");

inline const std::string kCountModule = WithCrLf(R"(Option Explicit
' Counts the letters of a word
Global Total As Long
Dim Names(1 To 10) As String
Const LIMIT = 100

Declare Function GetTickCount Lib "User" () As Long

Function Count (ByVal Word As String, Letter$) As Integer
    Dim I As Integer, N%
    For I = 1 To Len(Word)
        If Mid$(Word, I, 1) = Letter$ Then N% = N% + 1
    Next I
    Count = N%
End Function

Sub Main ()
    Dim X As Integer
    X = 3: Names(X) = "three"
    Total = Count("banana", "a") * 2 + X
    Select Case Total
    Case 1, 2
        Debug.Print "small"
    Case Is > LIMIT
        Debug.Print "large"
    Case Else
        Debug.Print "total"; Total
    End Select
    Do While Total > 0
        Total = Total \ 2
    Loop
    On Error GoTo Failed
    Error 5
    Exit Sub
Failed:
    MsgBox "error " & Err, 48, "Count"
    Resume Next
End Sub
)");

}  // namespace binary_fixtures
