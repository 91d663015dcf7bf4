VERSION 1.00
Begin Form Clocks
   Caption         =   "Library controls"
   Width           =   6000
   Height          =   3600
   Begin Clock Clock1
      Left            =   300
      Top             =   300
      Width           =   2400
      Height          =   600
      TimeFormat      =   1
      AlarmEnable     =   True
   End
   Begin Meter Meter1
      Left            =   300
      Top             =   1200
      Width           =   3000
      Height          =   450
      UnitsDone       =   42
   End
   Begin KBStat KBStat1
      Left            =   300
      Top             =   1950
      Width           =   3000
      Height          =   600
   End
   Begin PictureBox Picture1
      Left            =   3600
      Top             =   300
      Width           =   1800
      Height          =   1200
   End
End
