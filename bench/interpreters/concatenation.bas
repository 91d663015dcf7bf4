' Two rounds of 50,000 one-character concatenations.
Sub Main ()
    Dim s As String, i As Long, Round As Integer, Total As Long
    For Round = 1 To 2
        s = ""
        For i = 1 To 50000
            s = s & "x"
        Next i
        Total = Total + Len(s)
    Next Round
    Debug.Print Total
End Sub
