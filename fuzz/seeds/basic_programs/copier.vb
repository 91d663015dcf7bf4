'@ GLOBAL.BAS
' GLOBAL.BAS - constants for the whole program, as CONSTANT.TXT gives them
Global Const TRUE = -1
Global Const FALSE = 0

' MsgBox buttons, icons and answers
Global Const MB_OK = 0
Global Const MB_OKCANCEL = 1
Global Const MB_YESNOCANCEL = 3
Global Const MB_ICONSTOP = 16
Global Const MB_ICONQUESTION = 32
Global Const MB_ICONEXCLAMATION = 48
Global Const MB_ICONINFORMATION = 64
Global Const IDCANCEL = 2
Global Const IDYES = 6
Global Const IDNO = 7
'@ COPIER.FRM
VERSION 1.00
Begin Form Copier
   Caption         =   "File Copier"
   BorderStyle     =   1  'Fixed Single
   MaxButton       =   0   'False
   Left            =   1035
   Top             =   1140
   Width           =   6600
   Height          =   4815
   BackColor       =   &H00C0C0C0&
   Begin Label lblFrom
      Caption         =   "Copy the files"
      Left            =   240
      Top             =   240
      Width           =   1560
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin TextBox txtFrom
      Left            =   1800
      Top             =   180
      Width           =   3015
      Height          =   360
      TabIndex        =   0
   End
   Begin CommandButton cmdList
      Caption         =   "List"
      Left            =   5040
      Top             =   165
      Width           =   1215
      Height          =   390
      TabIndex        =   1
   End
   Begin ListBox lstFiles
      Left            =   240
      Top             =   720
      Width           =   4575
      Height          =   1785
      Sorted          =   -1  'True
      TabIndex        =   2
   End
   Begin Label lblTotal
      Left            =   240
      Top             =   2580
      Width           =   4575
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin Label lblTo
      Caption         =   "into the folder"
      Left            =   240
      Top             =   3000
      Width           =   1560
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin TextBox txtTo
      Left            =   1800
      Top             =   2940
      Width           =   3015
      Height          =   360
      TabIndex        =   3
   End
   Begin CommandButton cmdCopy
      Caption         =   "Copy"
      Left            =   5040
      Top             =   2925
      Width           =   1215
      Height          =   390
      TabIndex        =   4
   End
   Begin Meter mtrCopied
      Left            =   240
      Top             =   3540
      Width           =   6015
      Height          =   375
   End
   Begin Label lblStatus
      Left            =   240
      Top             =   4020
      Width           =   6015
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
End
Dim Folder As String
Dim TotalBytes As Double

Sub Form_Load ()
    txtFrom.Text = "C:\DATA\*.*"
    txtTo.Text = "C:\BACKUP"
    ListFiles
End Sub

Sub cmdList_Click ()
    ListFiles
End Sub

Sub ListFiles ()
    Dim FileName As String
    lstFiles.Clear
    TotalBytes = 0
    Folder = FolderOf(txtFrom.Text)
    FileName = Dir$(txtFrom.Text)
    Do While FileName <> ""
        lstFiles.AddItem FileName
        TotalBytes = TotalBytes + FSIZEN(Folder + FileName)
        FileName = Dir$
    Loop
    lblTotal.Caption = Format$(lstFiles.ListCount) + " files, " + Format$(TotalBytes, "#,##0") + " bytes"
    mtrCopied.UnitsDone = 0
    lblStatus.Caption = ""
End Sub

Sub cmdCopy_Click ()
    Dim Target As String, FileName As String, Copied As Double
    If lstFiles.ListCount = 0 Then
        MsgBox "There are no files to copy.", MB_ICONINFORMATION
        Exit Sub
    End If
    Target = txtTo.Text
    If Right$(Target, 1) <> "\" Then Target = Target + "\"
    If SUBDIREXIST(Left$(Target, Len(Target) - 1)) = 0 Then
        If MsgBox("Make the folder " + txtTo.Text + "?", MB_OKCANCEL + MB_ICONQUESTION) = IDCANCEL Then Exit Sub
        Result% = SUBDIRMK(Left$(Target, Len(Target) - 1))
        If Result% <> 0 Then
            MsgBox txtTo.Text + ": " + DosErrorText(Result%), MB_ICONSTOP
            Exit Sub
        End If
    End If
    If FreeBytes(Left$(Target, 1)) < TotalBytes Then
        MsgBox "There is no room for " + Format$(TotalBytes, "#,##0") + " bytes on drive " + Left$(Target, 2) + ".", MB_ICONSTOP
        Exit Sub
    End If
    mtrCopied.UnitsTotal = KiloBytes(TotalBytes)
    mtrCopied.UnitsDone = 0
    For i% = 0 To lstFiles.ListCount - 1
        FileName = lstFiles.List(i%)
        Answer% = IDYES
        If FEXISTS(Target + FileName) Then
            Answer% = MsgBox("Replace " + Target + FileName + "?", MB_YESNOCANCEL + MB_ICONQUESTION)
            If Answer% = IDCANCEL Then Exit For
        End If
        If Answer% = IDYES Then
            lblStatus.Caption = "Copying " + FileName
            lblStatus.Refresh
            Result% = FCOPY(Folder + FileName, Target + FileName)
            If Result% <> 0 Then
                If MsgBox(FileName + ": " + DosErrorText(Result%), MB_OKCANCEL + MB_ICONEXCLAMATION) = IDCANCEL Then Exit For
            End If
        End If
        Copied = Copied + FSIZEN(Folder + FileName)
        mtrCopied.UnitsDone = KiloBytes(Copied)
        mtrCopied.Refresh
    Next
    lblStatus.Caption = "Copied " + Format$(Copied, "#,##0") + " of " + Format$(TotalBytes, "#,##0") + " bytes"
    Debug.Print lblStatus.Caption
End Sub
'@ COPIER.BAS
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
