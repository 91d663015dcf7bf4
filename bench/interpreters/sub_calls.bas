' A million calls of a Sub with three arguments.
Dim Total As Long

Sub AddThree (a As Long, b As Long, c As Long)
    Total = Total + a + b + c
End Sub

Sub Main ()
    Dim i As Long
    For i = 1 To 1000000
        AddThree 1, 2, 3
    Next i
    Debug.Print Total
End Sub
