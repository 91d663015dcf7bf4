' The devices of MS-DOS in every folder, and two opens of one file
Sub Main ()
    On Error Resume Next
    Open "NUL" For Output As #1
    Print #1, "gone"
    Close #1
    Open "SUB\NUL.TXT" For Input As #1
    Debug.Print EOF(1); Err
    Close #1
    Open "PRN" For Output As #2
    Print #2, "to the printer"
    Close #2
    Open "COM1" For Output As #3
    Debug.Print Err
    Open "SHARED.TXT" For Output As #4
    Open "SHARED.TXT" For Append As #5
    Debug.Print Err
    Open "SHARED.TXT" For Input Lock Read Write As #6
    Debug.Print Err
    Close
End Sub
