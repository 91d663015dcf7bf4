' Ten million Long additions in a For loop.
Sub Main ()
    Dim i As Long, Total As Long
    For i = 1 To 10000000
        Total = Total + i
        If Total > 1000000000 Then Total = Total - 1000000000
    Next i
    Debug.Print Total
End Sub
