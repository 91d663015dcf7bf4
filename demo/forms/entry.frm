VERSION 2.00
Begin Form Entry
   Caption         =   "SPIN.VBX and MSMASKED.VBX"
   Left            =   1200
   Top             =   1200
   Width           =   5220
   Height          =   2160
   BackColor       =   &H00C0C0C0&
   Begin MaskEdBox Phone
      Mask            =   "(###) ###-####"
      Text            =   "2065551"
      Left            =   240
      Top             =   240
      Width           =   2415
      Height          =   375
   End
   Begin TextBox Copies
      Text            =   "3"
      Left            =   240
      Top             =   840
      Width           =   615
      Height          =   375
   End
   Begin SpinButton CopiesSpin
      Left            =   900
      Top             =   840
      Width           =   255
      Height          =   375
   End
   Begin SpinButton Pages
      Left            =   1440
      Top             =   840
      Width           =   495
      Height          =   255
      SpinOrientation =   1
   End
   Begin CommonDialog Dialog
      Left            =   4200
      Top             =   240
   End
End
