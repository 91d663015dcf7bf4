VERSIO0
N.0B1 egin Form Form1=   240
      Width           =   2640
      Height          =   480
      TimeFormat           Left            =   240
      Top             =   960
MessageBee  p        =   3840
      Height          =   4ÿÿÿ;ÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿÿunt As Long
End Type
Dim Pairsox("tick", 4)
End Sub
Sub Text0_KeyPress (Kb
