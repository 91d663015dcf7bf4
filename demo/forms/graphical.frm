VERSION 3.00
Begin Form Graphical
   BackColor       =   &H00C0C0C0&
   Caption         =   "Image, Shape, Line and hDC"
   ClientHeight    =   3600
   ClientLeft      =   1200
   ClientTop       =   1200
   ClientWidth     =   6600
   Begin Shape Figure
      BackColor       =   &H00FFFFFF&
      BackStyle       =   0
      BorderWidth     =   1
      FillColor       =   &H000000FF&
      FillStyle       =   0
      Height          =   720
      Index           =   0
      Left            =   120
      Shape           =   0
      Top             =   120
      Width           =   960
   End
   Begin Shape Figure
      BackColor       =   &H00FFFFFF&
      BackStyle       =   1
      BorderWidth     =   1
      FillColor       =   &H0000FF00&
      FillStyle       =   2
      Height          =   720
      Index           =   1
      Left            =   1200
      Shape           =   1
      Top             =   120
      Width           =   960
   End
   Begin Shape Figure
      BackColor       =   &H00FFFFFF&
      BackStyle       =   0
      BorderWidth     =   2
      FillColor       =   &H00FF0000&
      FillStyle       =   4
      Height          =   720
      Index           =   2
      Left            =   2280
      Shape           =   2
      Top             =   120
      Width           =   960
   End
   Begin Shape Figure
      BackColor       =   &H00FFFFFF&
      BackStyle       =   1
      BorderWidth     =   2
      FillColor       =   &H0000FFFF&
      FillStyle       =   7
      Height          =   720
      Index           =   3
      Left            =   3360
      Shape           =   3
      Top             =   120
      Width           =   960
   End
   Begin Shape Figure
      BackColor       =   &H00FFFFFF&
      BackStyle       =   0
      BorderWidth     =   3
      FillColor       =   &H00FF00FF&
      FillStyle       =   0
      Height          =   720
      Index           =   4
      Left            =   4440
      Shape           =   4
      Top             =   120
      Width           =   960
   End
   Begin Shape Figure
      BackColor       =   &H00FFFFFF&
      BackStyle       =   1
      BorderWidth     =   3
      FillColor       =   &H00FFFF00&
      FillStyle       =   6
      Height          =   720
      Index           =   5
      Left            =   5520
      Shape           =   5
      Top             =   120
      Width           =   960
   End
   Begin Line Rule
      BorderStyle     =   0
      Index           =   0
      X1              =   120
      X2              =   2040
      Y1              =   1080
      Y2              =   1080
   End
   Begin Line Rule
      BorderStyle     =   1
      Index           =   1
      X1              =   120
      X2              =   2040
      Y1              =   1260
      Y2              =   1260
   End
   Begin Line Rule
      BorderStyle     =   2
      Index           =   2
      X1              =   120
      X2              =   2040
      Y1              =   1440
      Y2              =   1440
   End
   Begin Line Rule
      BorderStyle     =   3
      Index           =   3
      X1              =   120
      X2              =   2040
      Y1              =   1620
      Y2              =   1620
   End
   Begin Line Rule
      BorderStyle     =   4
      Index           =   4
      X1              =   120
      X2              =   2040
      Y1              =   1800
      Y2              =   1800
   End
   Begin Line Rule
      BorderStyle     =   5
      Index           =   5
      X1              =   120
      X2              =   2040
      Y1              =   1980
      Y2              =   1980
   End
   Begin Line Rule
      BorderStyle     =   6
      Index           =   6
      X1              =   120
      X2              =   2040
      Y1              =   2160
      Y2              =   2160
   End
   Begin Shape Behind
      FillColor       =   &H00008000&
      FillStyle       =   0  'Solid
      Height          =   840
      Left            =   120
      Shape           =   4  'Rounded Rectangle
      Top             =   2520
      Width           =   1920
   End
   Begin CommandButton Front
      Caption         =   "Over it"
      Height          =   420
      Left            =   600
      TabIndex        =   0
      Top             =   2760
      Width           =   960
   End
   Begin PictureBox Drawn
      AutoRedraw      =   -1  'True
      Height          =   1110
      Left            =   2280
      ScaleMode       =   3  'Pixel
      TabIndex        =   1
      Top             =   1080
      Width           =   1230
   End
   Begin PictureBox Copy
      Height          =   2250
      Left            =   3720
      TabIndex        =   2
      Top             =   1080
      Width           =   2490
   End
   Begin Image Stretched
      BorderStyle     =   1  'Fixed Single
      Height          =   720
      Left            =   2280
      Stretch         =   -1  'True
      Top             =   2280
      Width           =   1230
   End
End
Declare Function StretchBlt Lib "GDI" (ByVal hDestDC As Integer, ByVal X As Integer, ByVal Y As Integer, ByVal nWidth As Integer, ByVal nHeight As Integer, ByVal hSrcDC As Integer, ByVal XSrc As Integer, ByVal YSrc As Integer, ByVal nSrcWidth As Integer, ByVal nSrcHeight As Integer, ByVal dwRop As Long) As Integer
Declare Function Ellipse Lib "GDI" (ByVal hDC As Integer, ByVal X1 As Integer, ByVal Y1 As Integer, ByVal X2 As Integer, ByVal Y2 As Integer) As Integer
Const SRCCOPY = &HCC0020

' A drawing made with the graphics methods and through the picture box's hDC, copied twice
' its size into the other picture box through its hDC, and shown stretched in the Image.
Sub Form_Click ()
    Drawn.Cls
    Drawn.FillStyle = 0
    Drawn.FillColor = RGB(255, 255, 0)
    R% = Ellipse(Drawn.hDC, 8, 8, 72, 66)
    Drawn.FillColor = RGB(0, 0, 0)
    Drawn.Circle (28, 30), 5
    Drawn.Circle (52, 30), 5
    Drawn.Circle (40, 46), 14, , 3.5, 5.9
    Drawn.CurrentX = 4
    Drawn.CurrentY = 56
    Drawn.Print "hDC"
    Drawn.Refresh
    R% = StretchBlt(Copy.hDC, 0, 0, 160, 144, Drawn.hDC, 0, 0, 80, 72, SRCCOPY)
    Stretched.Picture = Drawn.Image
End Sub
