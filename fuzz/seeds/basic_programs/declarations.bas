' Declarations of every kind, and arrays made, resized and erased
DefInt I-N
DefLng L
DefSng S
DefDbl D
DefCur C
DefStr T
Option Base 1
Global Const LIMIT = 10, NAME$ = "seed"
Const HALF = LIMIT / 2
Type Entry
    Title As String * 12
    Amount As Currency
End Type
Global Entries() As Entry
Dim Grid(2, -1 To 1) As Double, Words(3) As String
Sub Main ()
    Static Calls As Integer
    ReDim Entries(LIMIT)
    For i = 1 To LIMIT
        Entries(i).Title = NAME$ & Str$(i)
        Entries(i).Amount = i * 1.25@
    Next i
    ReDim Entries(HALF)
    Grid(2, -1) = 1.5: Words(3) = "three"
    lCount = UBound(Entries) + LBound(Grid, 2)
    tText = "x" + Words(3)
    Debug.Print lCount; tText; UBound(Grid, 1); Len(Entries(1))
    Erase Entries, Words
    Calls = Calls + 1
End Sub
