' The product of two 90 x 90 matrices of Doubles, ten times.
Sub Main ()
    Dim A(1 To 90, 1 To 90) As Double, B(1 To 90, 1 To 90) As Double, C(1 To 90, 1 To 90) As Double
    Dim i As Integer, j As Integer, k As Integer, Round As Integer, Sum As Double
    For i = 1 To 90
        For j = 1 To 90
            A(i, j) = i + j
            B(i, j) = i - j
        Next j
    Next i
    For Round = 1 To 10
        For i = 1 To 90
            For j = 1 To 90
                Sum = 0
                For k = 1 To 90
                    Sum = Sum + A(i, k) * B(k, j)
                Next k
                C(i, j) = Sum
            Next j
        Next i
    Next Round
    Debug.Print C(90, 90)
End Sub
