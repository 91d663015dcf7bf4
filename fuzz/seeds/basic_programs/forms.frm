VERSION 2.00
Begin Form Main
   Caption         =   "Seed"
   ClientHeight    =   3000
   ClientWidth     =   4800
   Begin TextBox Text1
      Text            =   "text"
      Left            =   120
      Top             =   120
      Width           =   1500
      Height          =   300
      MultiLine       =   -1  'True
   End
   Begin ListBox List1
      Left            =   120
      Top             =   480
      Width           =   1500
      Height          =   900
      Sorted          =   -1  'True
   End
   Begin ComboBox Combo1
      Left            =   1800
      Top             =   120
      Width           =   1500
      Style           =   2
   End
   Begin CommandButton Command1
      Caption         =   "&Go"
      Index           =   0
      Left            =   1800
      Top             =   600
      Width           =   900
      Height          =   360
   End
   Begin CheckBox Check1
      Caption         =   "Check"
      Left            =   1800
      Top             =   1080
      Width           =   1200
      Height          =   300
      Value           =   1  'Checked
   End
   Begin OptionButton Option1
      Caption         =   "One"
      Index           =   0
      Left            =   3000
      Top             =   1080
      Width           =   900
      Height          =   300
   End
   Begin OptionButton Option1
      Caption         =   "Two"
      Index           =   1
      Left            =   3000
      Top             =   1440
      Width           =   900
      Height          =   300
   End
   Begin Frame Frame1
      Caption         =   "Frame"
      Left            =   120
      Top             =   1500
      Width           =   2000
      Height          =   1200
      Begin Label Label1
         Caption         =   "Label"
         Alignment       =   2  'Center
         Left            =   120
         Top             =   240
         Width           =   1500
         Height          =   300
      End
      Begin HScrollBar HScroll1
         Min             =   -10
         Max             =   10
         Left            =   120
         Top             =   600
         Width           =   1500
         Height          =   255
      End
   End
   Begin PictureBox Picture1
      Left            =   2400
      Top             =   1800
      Width           =   1200
      Height          =   900
      AutoRedraw      =   -1  'True
   End
   Begin Timer Timer1
      Interval        =   100
      Left            =   4200
      Top             =   120
   End
   Begin Meter Meter1
      Left            =   3600
      Top             =   600
      Width           =   1000
      Height          =   300
   End
End
Dim Ticks As Integer

Sub Form_Load ()
    List1.AddItem "pear"
    List1.AddItem "apple", 0
    Combo1.AddItem "red"
    Combo1.ListIndex = 0
    Text1.SelStart = 1: Text1.SelLength = 2: Text1.SelText = "EX"
    Picture1.Print "in the picture"
    Me.Print "on the form"; Tab(20); 42
    Clipboard.SetText Text1.Text
    Debug.Print List1.List(0); List1.ListCount; Combo1.Text; Screen.Width > 0; Clipboard.GetText()
End Sub

Sub Form_Resize ()
    Label1.Caption = Str$(ScaleWidth)
End Sub

Sub Command1_Click (Index As Integer)
    Option1(Index).Value = True
    Answer% = MsgBox("Go on?", 4 + 32, "Seed")
    Name$ = InputBox$("Your name?", "Seed", "nobody")
    Text1.Text = Name$
End Sub

Sub Timer1_Timer ()
    Ticks = Ticks + 1
    Meter1.UnitsDone = Ticks
    HScroll1.Value = Ticks Mod 10
    If Ticks = 3 Then Command1_Click 0
    If Ticks = 5 Then
        List1.RemoveItem 0
        List1.Clear
        Frame1.Move 200, 1600
        Picture1.Cls
        Text1.SetFocus
        Hide
        Show
        x% = DoEvents()
        Unload Me
    End If
End Sub

Sub HScroll1_Change ()
    Check1.Value = HScroll1.Value And 1
End Sub

Sub Form_Unload (Cancel As Integer)
    Debug.Print "unloading"; Ticks
End Sub
