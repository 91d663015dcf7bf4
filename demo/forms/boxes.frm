VERSION 1.00
Begin Form Boxes
   Caption         =   "Boxes and borders"
   Left            =   0
   Top             =   0
   Width           =   7200
   Height          =   5400
   BackColor       =   &H00C0C0C0&
   Begin TextBox Text1
      Left            =   360
      Top             =   360
      Width           =   2880
      Height          =   420
      Text            =   "A text box"
   End
   Begin ListBox List1
      Left            =   360
      Top             =   1200
      Width           =   2880
      Height          =   1500
      Sorted          =   True
   End
   Begin ComboBox Combo1
      Left            =   3720
      Top             =   360
      Width           =   2880
      Height          =   330
      Text            =   "A combo box"
   End
   Begin PictureBox Picture1
      Left            =   3720
      Top             =   1200
      Width           =   2880
      Height          =   1500
      BackColor       =   &H00FFFFFF&
   End
   Begin Frame Frame1
      Caption         =   "A frame"
      Left            =   360
      Top             =   3120
      Width           =   6240
      Height          =   1500
      BackColor       =   &H00C0C0C0&
      Begin Label Label1
         Caption         =   "A label inside the frame"
         Left            =   240
         Top             =   480
         Width           =   3000
         Height          =   300
         BackColor       =   &H00C0C0C0&
      End
      Begin CommandButton Command1
         Caption         =   "OK"
         Left            =   4200
         Top             =   420
         Width           =   1200
         Height          =   480
      End
   End
End
