VERSION 2.00
Begin Form Settings
   Caption         =   "THREED.VBX"
   Left            =   1200
   Top             =   1200
   Width           =   6420
   Height          =   3900
   BackColor       =   &H00C0C0C0&
   Begin SSPanel Title
      Caption         =   "Printer settings"
      Left            =   120
      Top             =   120
      Width           =   6060
      Height          =   495
      BevelInner      =   1
      Font3D          =   2
      FontName        =   "Helv"
      FontSize        =   12
      FontBold        =   -1
   End
   Begin SSFrame Quality
      Caption         =   "Quality"
      Left            =   120
      Top             =   720
      Width           =   2895
      Height          =   1575
      Begin SSOption Draft
         Caption         =   "Draft"
         Left            =   240
         Top             =   360
         Width           =   2415
         Height          =   315
      End
      Begin SSOption Letter
         Caption         =   "Letter quality"
         Left            =   240
         Top             =   720
         Width           =   2415
         Height          =   315
         Value           =   -1  'True
      End
      Begin SSCheck Collate
         Caption         =   "Collate copies"
         Left            =   240
         Top             =   1080
         Width           =   2415
         Height          =   315
         Value           =   -1  'True
      End
   End
   Begin SSRibbon Bold
      Left            =   3240
      Top             =   840
      Width           =   495
      Height          =   495
      Value           =   -1  'True
   End
   Begin SSRibbon Italic
      Left            =   3780
      Top             =   840
      Width           =   495
      Height          =   495
   End
   Begin SSCommand Print
      Caption         =   "&Print"
      Left            =   3240
      Top             =   1560
      Width           =   1335
      Height          =   495
   End
   Begin SSCommand Cancel
      Caption         =   "Cancel"
      Left            =   4680
      Top             =   1560
      Width           =   1335
      Height          =   495
      Font3D          =   1
   End
   Begin SSPanel Progress
      Left            =   120
      Top             =   2520
      Width           =   6060
      Height          =   375
      BevelOuter      =   1
      FloodType       =   1
      FloodPercent    =   60
   End
   Begin SSPanel Status
      Caption         =   "Ready"
      Left            =   120
      Top             =   3000
      Width           =   6060
      Height          =   375
      Alignment       =   1
      BevelOuter      =   1
      BorderWidth     =   0
   End
End
