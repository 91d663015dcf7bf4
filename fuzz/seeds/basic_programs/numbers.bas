' Numbers of every type, their operators, conversions and functions
Sub Main ()
    Dim i As Integer, l As Long, s As Single, d As Double, c As Currency
    i = 7: l = 100000: s = 2.5: d = 1 / 3: c = 12.3456@
    Debug.Print i \ 2; i Mod 3; l * 3; s ^ 2; d * 3; c * 2; -c
    Debug.Print i And 3; i Or 8; i Xor 1; Not i; i Eqv 7; i Imp 0
    Debug.Print CInt(2.5); CLng(-3.5); CSng(d); CDbl(s); CCur(d); Int(-2.1); Fix(-2.1)
    Debug.Print Abs(-3); Sgn(-0.5); Sqr(16); Exp(1); Log(10); Sin(0); Cos(0); Tan(0); Atn(1)
    Debug.Print &HFFFF; &O777; &H10000; 1.5E+3; 2D-2; 922337203685477.5807@
    Randomize 7
    r! = Rnd: r! = Rnd(-1): r! = Rnd(0)
    On Error Resume Next
    i = 32767: i = i + 1
    l = 2147483647: l = l + 1
    c = CCur(1E+300)
    d = Val("1E400")
    Debug.Print Err
End Sub
