' Errors raised, trapped, resumed and passed up the calls
Function Divide! (a As Single, b As Single)
    Divide = a / b
End Function
Sub Inner ()
    Error 53
End Sub
Sub Main ()
    On Error GoTo Handler
    x! = Divide(1, 0)
    Inner
    Error 32000
    On Error Resume Next
    y% = 40000
    Debug.Print Err, Error$(Err)
    On Error GoTo 0
    On Error GoTo Again
    z = Sqr(-1)
    Exit Sub
Handler:
    Debug.Print "error"; Err; "at"; Erl; Error$
    Resume Next
Again:
    Debug.Print "again"; Err
    Resume Finish
Finish:
    Debug.Print "done"
End Sub
