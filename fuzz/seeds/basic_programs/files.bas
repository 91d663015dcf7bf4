' Files in every mode, and the folders around them
Type Record
    Name As String * 10
    Value As Long
End Type
Sub Main ()
    Dim r As Record
    MkDir "C:\SEEDS"
    ChDir "C:\SEEDS"
    n% = FreeFile
    Open "LINES.TXT" For Output As #n%
    Print #n%, "one"; Tab(8); 2; Spc(1); "three"
    Write #n%, "four", 5, -6.5
    Close #n%
    Open "LINES.TXT" For Append As #1
    Print #1, "last"
    Close
    Open "LINES.TXT" For Input As #1
    Line Input #1, first$
    Input #1, a$, b%, c!
    Do Until EOF(1)
        Line Input #1, rest$
    Loop
    Debug.Print first$; a$; b%; c!; rest$; LOF(1); Loc(1)
    Close #1
    Open "DATA.DAT" For Random As #2 Len = Len(r)
    r.Name = "first": r.Value = 42
    Put #2, 3, r
    Get #2, 3, r
    Seek #2, 1
    Debug.Print r.Name; r.Value; Seek(2); LOF(2)
    Close #2
    Open "BYTES.BIN" For Binary As #3
    Put #3, , r
    Get #3, 1, x%
    Debug.Print x%; FileAttr(3, 1)
    Close #3
    Name "DATA.DAT" As "MOVED.DAT"
    Debug.Print Dir$("*.*"); Dir$; CurDir$
    Kill "MOVED.DAT"
    Kill "*.TXT"
    ChDir "\"
    Open "C:\SEEDS\BYTES.BIN" For Input Access Read Shared As #4
    Close #4
    Kill "C:\SEEDS\BYTES.BIN"
    RmDir "C:\SEEDS"
End Sub
