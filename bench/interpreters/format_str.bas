' 100,000 Format$ and Str$ calls.
Sub Main ()
    Dim i As Long, Total As Long
    For i = 1 To 100000
        Total = Total + Len(Format$(i / 7, "0.00")) + Len(Str$(i))
    Next i
    Debug.Print Total
End Sub
