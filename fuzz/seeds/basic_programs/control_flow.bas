' Every way through a procedure: blocks, loops, jumps and labels
Sub Main ()
    For i% = 10 To 1 Step -3
        If i% > 7 Then
            Debug.Print "high";
        ElseIf i% > 4 Then
            Debug.Print "middle";
        Else
            Debug.Print "low";
        End If
        If i% = 4 Then Debug.Print "four" Else Debug.Print i%
    Next i%
    Select Case "m"
        Case "a" To "f", "z": Debug.Print "early"
        Case Is >= "m": Debug.Print "late"
        Case Else
    End Select
    Do
        n% = n% + 1
        If n% = 3 Then Exit Do
    Loop While n% < 10
    Do Until n% = 0
        n% = n% - 1
    Loop
    While n% < 5
        n% = n% + 1
    Wend
    For k% = 1 To 3
        On k% GoSub One, Two, Three
    Next
    On 2 GoTo Skipped, Landed
Skipped:
    Debug.Print "not here"
Landed:
    GoTo 100
    Debug.Print "nor here"
100 Debug.Print "line 100"
    Exit Sub
One: Debug.Print 1: Return
Two: Debug.Print 2: Return
Three: Debug.Print 3: Return
End Sub
