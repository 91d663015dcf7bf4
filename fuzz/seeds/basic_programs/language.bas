' A module that starts in Sub Main and goes through the language's corners
Type Pair
    Name As String * 8
    Count As Long
End Type
Dim Pairs(1 To 3) As Pair
Sub Main ()
    On Error GoTo Trouble
    For i% = 1 To 3
        Pairs(i%).Name = Chr$(64 + i%)
        Pairs(i%).Count = i% * 1000&
    Next
    Select Case Pairs(2).Count
        Case Is > 1500: Debug.Print "big"; Format$(Pairs(2).Count, "#,##0.00")
        Case Else: Debug.Print "small"
    End Select
    Open "C:\FUZZ.TXT" For Output As #1
    Print #1, Mid$("abcdef", 2, 3); Tab(10); 3.5; Spc(2); -7
    Close #1
    Do While x& < 10000
        x& = x& + 1
        If x& Mod 1000 = 0 Then y% = DoEvents()
    Loop
    Debug.Print 1 / 0
    Exit Sub
Trouble:
    Debug.Print Err; Error$
    Resume Next
End Sub
