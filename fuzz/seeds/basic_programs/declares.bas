' The library's functions as a program declares and calls them
Type DosRegisters
    AX As Integer
    BX As Integer
    CX As Integer
    DX As Integer
    SI As Integer
    DI As Integer
    ES As Integer
    DS As Integer
    Flags As Integer
End Type
Declare Function PCASE Lib "VUDAZO" (ByVal Text As String) As String
Declare Function DOSINT Lib "VUDAZO" (Registers As DosRegisters) As Integer
Declare Function MAXIARRY Lib "VUDAZO" (First As Integer, ByVal Count As Integer) As Integer
Declare Function FCREAT Lib "VUDAZO" (ByVal FileName As String, Handle As Integer) As Integer
Declare Function FCLOSE Lib "VUDAZO" (Handle As Integer) As Integer
Declare Function FWRITESTR Lib "VUDAZO" (Text As String, ByVal Handle As Integer, Count As Integer) As Integer
Declare Sub MessageBeep Lib "User" (ByVal Kind As Integer)
Sub Main ()
    Dim Regs As DosRegisters, Values(4) As Integer
    Debug.Print PCASE("hello wORLD")
    r% = FCREAT("C:\DECLARED.TXT", h%)
    t$ = "written"
    r% = FWRITESTR(t$, h%, n%)
    r% = FCLOSE(h%)
    Regs.AX = &H3000
    Regs.DS = -1: Regs.ES = -1
    r% = DOSINT(Regs)
    Values(2) = 9
    Debug.Print Regs.AX And 255; MAXIARRY(Values(0), 5)
    MessageBeep 0
    Beep
End Sub
