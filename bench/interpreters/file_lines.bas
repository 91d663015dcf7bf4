' 100,000 lines written with Print # and read back with Line Input #.
Sub Main ()
    Dim i As Long, Total As Long, Text As String
    Open "C:\LINES.TXT" For Output As #1
    For i = 1 To 100000
        Print #1, "line"; i
    Next i
    Close #1
    Open "C:\LINES.TXT" For Input As #1
    Do While Not EOF(1)
        Line Input #1, Text
        Total = Total + Len(Text)
    Loop
    Close #1
    Debug.Print Total
End Sub
