' Procedures and their arguments: by reference, by value, arrays, records and recursion
Type Point
    X As Integer
    Y As Integer
End Type
Function Factorial# (ByVal n As Integer)
    If n <= 1 Then Factorial = 1: Exit Function
    Factorial = n * Factorial(n - 1)
End Function
Sub Swap (a As Variant, b As Variant)
End Sub
Sub Twice (n As Integer)
    n = n * 2
End Sub
Sub Fill (values() As Integer, ByVal start%)
    For i% = LBound(values) To UBound(values)
        values(i%) = start% + i%
    Next
End Sub
Static Sub Counted ()
    Dim times As Integer
    times = times + 1
    Debug.Print "counted"; times
End Sub
Sub Move (p As Point, dx%)
    p.X = p.X + dx%
End Sub
Function Joined$ (a$, b$)
    Joined$ = a$ & "-" & b$
End Function
Sub Main ()
    Dim v(5) As Integer, p As Point
    n% = 3
    Twice n%
    Twice (n%)
    Call Twice(n%)
    Fill v(), 10
    Counted: Counted
    Move p, 7
    Debug.Print Factorial(10); n%; v(5); p.X; Joined$("a", "b")
End Sub
