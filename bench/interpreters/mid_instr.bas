' 100,000 Mid$ and InStr calls.
Sub Main ()
    Dim Text As String, Piece As String, i As Long, Found As Long
    Text = "the quick brown fox jumps over the lazy dog"
    For i = 1 To 100000
        Piece = Mid$(Text, i Mod 40 + 1, 3)
        Found = Found + InStr(Text, Piece)
    Next i
    Debug.Print Found
End Sub
