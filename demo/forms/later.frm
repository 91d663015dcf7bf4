VERSION 2.00
Begin Form Later
   Caption         =   "PICCLIP, ANIBUTON, MCI, GRAPH and MSOUTLIN"
   Left            =   1200
   Top             =   1200
   Width           =   8100
   Height          =   4440
   BackColor       =   &H00C0C0C0&
   Begin Outline Folders
      Left            =   120
      Top             =   120
      Width           =   2655
      Height          =   2535
      Style           =   3
      FontName        =   "MS Sans Serif"
      FontSize        =   8.25
      FontBold        =   0   'False
   End
   Begin Graph Sales
      Left            =   2880
      Top             =   120
      Width           =   4980
      Height          =   3705
      GraphType       =   4
      NumSets         =   2
      NumPoints       =   4
      GraphTitle      =   "Copies sold"
      BottomTitle     =   "Quarter"
      LeftTitle       =   "Units"
      GridStyle       =   1
   End
   Begin MMControl Player
      Left            =   120
      Top             =   2760
      Width           =   2655
      Height          =   420
      AutoEnable      =   0   'False
      PrevEnabled     =   -1  'True
      NextEnabled     =   -1  'True
      PlayEnabled     =   -1  'True
      PauseEnabled    =   -1  'True
      StopEnabled     =   -1  'True
   End
   Begin AniPushButton Lamp
      Left            =   120
      Top             =   3360
      Width           =   1335
      Height          =   495
      Picture         =   "LATER.FRX":093A
      Caption         =   "&Lamp"
      Cycle           =   1
      TextPosition    =   1
      PictureXpos     =   0
   End
   Begin PictureClip Shapes
      Left            =   2280
      Top             =   3960
      Picture         =   "LATER.FRX":0000
      Cols            =   3
   End
   Begin PictureBox Cell
      Index           =   0
      Left            =   1560
      Top             =   3360
      Width           =   300
      Height          =   300
      BorderStyle     =   0  'None
      AutoSize        =   -1  'True
   End
   Begin PictureBox Cell
      Index           =   1
      Left            =   1920
      Top             =   3360
      Width           =   300
      Height          =   300
      BorderStyle     =   0  'None
      AutoSize        =   -1  'True
   End
   Begin PictureBox Cell
      Index           =   2
      Left            =   2280
      Top             =   3360
      Width           =   300
      Height          =   300
      BorderStyle     =   0  'None
      AutoSize        =   -1  'True
   End
End
Sub Form_Load ()
    Folders.AddItem "C:\"
    Folders.AddItem "VB"
    Folders.Indent(1) = 2
    Folders.AddItem "SAMPLES"
    Folders.Indent(2) = 3
    Folders.AddItem "PROJECTS"
    Folders.AddItem "WINDOWS"
    Folders.Indent(4) = 2
    Folders.AddItem "SYSTEM"
    Folders.Indent(5) = 3
    Folders.AddItem "AUTOEXEC.BAT"
    Folders.Indent(6) = 2
    Folders.Expand(0) = True
    Folders.Expand(1) = True
    Folders.ListIndex = 3
    Sales.AutoInc = 0
    For Quarter% = 1 To 4
        Sales.ThisPoint = Quarter%
        Sales.LabelText = "Q" + LTrim$(Str$(Quarter%))
        Sales.ThisSet = 1
        Sales.GraphData = 20 + Quarter% * 8
        Sales.ThisSet = 2
        Sales.GraphData = 50 - Quarter% * 6
    Next
    Sales.ThisPoint = 1
    Sales.LegendText = "1993"
    Sales.ThisPoint = 2
    Sales.LegendText = "1994"
    For i% = 0 To 2
        Cell(i%).Picture = Shapes.GraphicCell(i%)
    Next
End Sub
