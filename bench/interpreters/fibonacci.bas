' Fib(25), recursively.
Function Fib (N As Integer) As Long
    If N < 2 Then
        Fib = N
    Else
        Fib = Fib(N - 1) + Fib(N - 2)
    End If
End Function

Sub Main ()
    Debug.Print Fib(25)
End Sub
