' The string functions and statements, with texts of fixed length
Option Compare Text
Sub Main ()
    Dim Fixed As String * 6
    s$ = "  Hello, World  "
    Fixed = "abcdefgh"
    LSet Fixed = "ab"
    RSet Fixed = "yz"
    t$ = Trim$(s$)
    Mid$(t$, 1, 5) = "HOWDY"
    Debug.Print Left$(t$, 3); Right$(t$, 3); Mid$(t$, 4); Mid$(t$, 2, 2)
    Debug.Print InStr(t$, "world"); InStr(3, t$, "o"); Len(s$); LTrim$(s$); RTrim$(s$)
    Debug.Print UCase$(t$); LCase$(t$); Space$(3); String$(3, "*"); String$(2, 65)
    Debug.Print Chr$(65); Asc("a"); Str$(-1.5); Val("&H7F"); Hex$(255); Oct$(8)
    Debug.Print Format$(1234.5, "#,##0.00"); Format$(0.25, "0%"); Format$(-3, "0;(0)")
    Debug.Print "abc" < "ABD"
    Debug.Print Fixed; "|"; CVI(MKI$(513)); CVL(MKL$(70000)); CVS(MKS$(1.5)); CVD(MKD$(2.25))
End Sub
