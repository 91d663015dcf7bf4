' COPIER.BAS - the DOS side of the file copier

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

Declare Function DOSINT Lib "VUDAZO" (Registers As DosRegisters) As Integer
Declare Function FSIZEN Lib "VUDAZO" (ByVal FileName As String) As Long
Declare Function FEXISTS Lib "VUDAZO" (ByVal FileName As String) As Integer
Declare Function FCOPY Lib "VUDAZO" (ByVal Source As String, ByVal Destination As String) As Integer
Declare Function SUBDIREXIST Lib "VUDAZO" (ByVal Pattern As String) As Integer
Declare Function SUBDIRMK Lib "VUDAZO" (ByVal DirName As String) As Integer

' What MS-DOS calls its error codes, for the messages of a failed copy
Function DosErrorText (Code As Integer) As String
    Select Case Code
        Case -1
            DosErrorText = "the disk is full"
        Case 2
            DosErrorText = "file not found"
        Case 3
            DosErrorText = "path not found"
        Case 4
            DosErrorText = "too many open files"
        Case 5
            DosErrorText = "access denied"
        Case 15
            DosErrorText = "invalid drive"
        Case 29
            DosErrorText = "write fault"
        Case 32
            DosErrorText = "sharing violation"
        Case Else
            DosErrorText = "error " + Format$(Code)
    End Select
    DosErrorText = "DOS error " + Format$(Code) + ": " + DosErrorText
End Function

' A register word as the unsigned number DOS means by it
Function Unsigned (Word As Integer) As Long
    If Word < 0 Then Unsigned = Word + 65536 Else Unsigned = Word
End Function

' The bytes free on a drive, from function 36h of int 21h; 0 for a drive that is not there
Function FreeBytes (Drive As String) As Double
    Dim Regs As DosRegisters
    Regs.AX = &H3600
    Regs.DX = Asc(UCase$(Drive)) - Asc("A") + 1
    Regs.DS = -1
    Regs.ES = -1
    Result% = DOSINT(Regs)
    If Regs.AX = -1 Then
        FreeBytes = 0
    Else
        FreeBytes = CDbl(Unsigned(Regs.AX)) * Unsigned(Regs.BX) * Unsigned(Regs.CX)
    End If
End Function

' The folder part of a pattern, with its backslash: "C:\DATA\*.*" gives "C:\DATA\"
Function FolderOf (Pattern As String) As String
    For i% = Len(Pattern) To 1 Step -1
        If Mid$(Pattern, i%, 1) = "\" Or Mid$(Pattern, i%, 1) = ":" Then Exit For
    Next
    FolderOf = Left$(Pattern, i%)
End Function

' The meter counts kilobytes, so that a megabyte fits in an Integer
Function KiloBytes (Bytes As Double) As Integer
    KiloBytes = Int((Bytes + 1023) / 1024)
End Function
