' The primes below 32,000 in a sieve of Integers, thirty times.
Sub Main ()
    Dim Flags(1 To 32000) As Integer
    Dim Round As Integer, i As Long, k As Long, Count As Integer
    For Round = 1 To 30
        Count = 0
        For i = 1 To 32000
            Flags(i) = True
        Next i
        For i = 2 To 32000
            If Flags(i) Then
                Count = Count + 1
                For k = i + i To 32000 Step i
                    Flags(k) = False
                Next k
            End If
        Next i
    Next Round
    Debug.Print Count
End Sub
