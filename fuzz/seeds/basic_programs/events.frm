VERSION 1.00
Begin Form Form1
   Caption         =   "Events"
   Begin TextBox Text1
   End
   Begin ListBox List1
      Top             =   600
   End
   Begin OptionButton Choice
      Index           =   0
      Top             =   1800
   End
   Begin Timer Timer1
      Interval        =   100
   End
End
Sub Form_Load ()
    List1.AddItem "one"
    List1.AddItem "two", 0
    Text1.Text = List1.List(0)
    Text1.SelStart = 1
    Choice(0).Value = -1
    Print "hello"; Tab(5); CurrentX
End Sub
Sub Timer1_Timer ()
    n% = n% + 1
    If n% > 3 Then Unload Me
    r% = MsgBox("tick", 4)
End Sub
Sub Text1_KeyPress (KeyAscii As Integer)
    KeyAscii = 0
End Sub
