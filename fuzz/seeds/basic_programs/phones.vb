'@ GLOBAL.BAS
' GLOBAL.BAS - constants and the people of the list, for the whole program
Global Const TRUE = -1
Global Const FALSE = 0

Global Const MB_ICONEXCLAMATION = 48
Global Const MB_ICONINFORMATION = 64

' One person of the list, as the file PHONES.DAT holds them, one record after the other
Type Person
    FullName As String * 24
    Phone As String * 12
    Age As Integer
End Type

Global Const MOST_PEOPLE = 100
Global People(1 To 100) As Person
Global PeopleCount As Integer
'@ PHONES.FRM
VERSION 1.00
Begin Form Phones
   Caption         =   "Phone List"
   BorderStyle     =   1  'Fixed Single
   MaxButton       =   0   'False
   Left            =   1200
   Top             =   1050
   Width           =   6960
   Height          =   4920
   BackColor       =   &H00C0C0C0&
   Begin Label lblName
      Caption         =   "Name"
      Left            =   240
      Top             =   300
      Width           =   1095
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin TextBox txtName
      Left            =   1320
      Top             =   240
      Width           =   2535
      Height          =   360
      TabIndex        =   0
   End
   Begin Label lblPhone
      Caption         =   "Phone"
      Left            =   240
      Top             =   780
      Width           =   1095
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin XtdEd edtPhone
      Left            =   1320
      Top             =   720
      Width           =   2535
      Height          =   360
      NumsOnly        =   -1  'True
      MaxSize         =   11  ' the caret counts from 0: twelve digits
      TabIndex        =   1
   End
   Begin Label lblAge
      Caption         =   "Age"
      Left            =   240
      Top             =   1260
      Width           =   1095
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin XtdEd edtAge
      Left            =   1320
      Top             =   1200
      Width           =   735
      Height          =   360
      NumsOnly        =   -1  'True
      MaxSize         =   2  ' three digits
      TabIndex        =   2
   End
   Begin CommandButton cmdAdd
      Caption         =   "Add"
      Left            =   2520
      Top             =   1185
      Width           =   1335
      Height          =   390
      TabIndex        =   3
   End
   Begin Label lblFind
      Caption         =   "Find"
      Left            =   4200
      Top             =   300
      Width           =   495
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin TextBox txtFind
      Left            =   4800
      Top             =   240
      Width           =   1815
      Height          =   360
      TabIndex        =   4
   End
   Begin ListBox lstNames
      Left            =   4200
      Top             =   720
      Width           =   2415
      Height          =   2205
      Sorted          =   -1  'True
      TabIndex        =   5
   End
   Begin Label lblPassword
      Caption         =   "Password"
      Left            =   240
      Top             =   2040
      Width           =   1095
      Height          =   255
      BackColor       =   &H00C0C0C0&
   End
   Begin TextBox txtPassword
      Left            =   1320
      Top             =   1980
      Width           =   1455
      Height          =   360
      TabIndex        =   6
   End
   Begin CommandButton cmdSave
      Caption         =   "Save"
      Left            =   2880
      Top             =   1965
      Width           =   975
      Height          =   390
      TabIndex        =   7
   End
   Begin CommandButton cmdLoad
      Caption         =   "Load"
      Left            =   2880
      Top             =   2445
      Width           =   975
      Height          =   390
      TabIndex        =   8
   End
   Begin KBStat kbsLocks
      Left            =   240
      Top             =   3240
      Width           =   3615
      Height          =   495
   End
   Begin Label lblStatus
      Left            =   4200
      Top             =   3180
      Width           =   2415
      Height          =   615
      BackColor       =   &H00C0C0C0&
   End
End
' Saving the list asks for this password
Const PASSWORD = "vb1"

Sub Form_Load ()
    Result% = TBPASSWORD(txtPassword, Asc("*"))
    txtName.Text = ""
    txtFind.Text = ""
    txtPassword.Text = ""
    ShowList LoadList()
End Sub

Sub cmdAdd_Click ()
    Dim Who As Person
    If RTrim$(txtName.Text) = "" Then
        MsgBox "Give the person's name.", MB_ICONEXCLAMATION
        txtName.SetFocus
        Exit Sub
    End If
    If PeopleCount = MOST_PEOPLE Then
        MsgBox "The list is full.", MB_ICONEXCLAMATION
        Exit Sub
    End If
    Who.FullName = txtName.Text
    Who.Phone = edtPhone.Text
    Who.Age = Val(edtAge.Text)
    Number% = FindPerson(RTrim$(Who.FullName))
    If Number% = 0 Then
        PeopleCount = PeopleCount + 1
        Number% = PeopleCount
        lstNames.AddItem RTrim$(Who.FullName)
    End If
    People(Number%) = Who
    txtName.Text = ""
    edtPhone.Text = ""
    edtAge.Text = ""
    lblStatus.Caption = Format$(PeopleCount) + " people"
    txtName.SetFocus
End Sub

' As the name is typed, the list shows the first that begins with it
Sub txtFind_Change ()
    Found% = LBFINDPREFIX(lstNames, txtFind.Text)
    If Found% > 0 Then lstNames.ListIndex = Found% - 1
End Sub

Sub lstNames_Click ()
    Number% = FindPerson(lstNames.Text)
    If Number% = 0 Then Exit Sub
    lblStatus.Caption = RTrim$(People(Number%).FullName) + ", " + RTrim$(People(Number%).Phone) + ", age" + Str$(People(Number%).Age)
End Sub

Sub cmdSave_Click ()
    If txtPassword.Text <> PASSWORD Then
        MsgBox "The password is wrong.", MB_ICONEXCLAMATION
        Exit Sub
    End If
    Result% = SaveList()
    If Result% <> 0 Then
        MsgBox "PHONES.DAT could not be written: DOS error" + Str$(Result%), MB_ICONEXCLAMATION
    Else
        lblStatus.Caption = "Saved" + Str$(PeopleCount) + " people"
        Debug.Print lblStatus.Caption
    End If
End Sub

Sub cmdLoad_Click ()
    ShowList LoadList()
    For i% = 1 To PeopleCount
        Debug.Print RTrim$(People(i%).FullName); ","; RTrim$(People(i%).Phone); ","; People(i%).Age
    Next
End Sub

Sub ShowList (Result As Integer)
    lstNames.Clear
    For i% = 1 To PeopleCount
        lstNames.AddItem RTrim$(People(i%).FullName)
    Next
    If Result% = 0 Then lblStatus.Caption = Format$(PeopleCount) + " people" Else lblStatus.Caption = "A new list"
End Sub
'@ PHONES.BAS
' PHONES.BAS - the list's file, and the calls of the library that the form makes

Declare Function FOPEN Lib "VUDAZO" (ByVal FileName As String, Handle As Integer) As Integer
Declare Function FCREAT Lib "VUDAZO" (ByVal FileName As String, Handle As Integer) As Integer
Declare Function FCLOSE Lib "VUDAZO" (Handle As Integer) As Integer
Declare Function FSIZEH Lib "VUDAZO" (ByVal Handle As Integer) As Long
Declare Function FRECGET Lib "VUDAZO" (ByVal Handle As Integer, ByVal RecordLength As Integer, Record As Any) As Integer
Declare Function FRECPUT Lib "VUDAZO" (ByVal Handle As Integer, ByVal RecordLength As Integer, Record As Any) As Integer
Declare Function LBFINDPREFIX Lib "VUDAZO" (Box As Control, ByVal Text As String) As Integer
Declare Function TBPASSWORD Lib "VUDAZO" (Box As Control, ByVal Character As Integer) As Integer

Const LIST_FILE = "C:\PHONES.DAT"

' Writes every person to the file; 0, or the DOS error code of what failed
Function SaveList () As Integer
    Dim Handle As Integer
    Result% = FCREAT(LIST_FILE, Handle)
    If Result% <> 0 Then SaveList = Result%: Exit Function
    For i% = 1 To PeopleCount
        Result% = FRECPUT(Handle, Len(People(i%)), People(i%))
        If Result% <> 0 Then Exit For
    Next
    Closed% = FCLOSE(Handle)
    SaveList = Result%
End Function

' Reads the file's people back; 0, or the DOS error code (2 when there is no file yet)
Function LoadList () As Integer
    Dim Handle As Integer, Records As Long
    Result% = FOPEN(LIST_FILE, Handle)
    If Result% <> 0 Then LoadList = Result%: Exit Function
    Records = FSIZEH(Handle) \ Len(People(1))
    If Records > MOST_PEOPLE Then Records = MOST_PEOPLE
    PeopleCount = 0
    For i% = 1 To Records
        Result% = FRECGET(Handle, Len(People(i%)), People(i%))
        If Result% <> 0 Then Exit For
        PeopleCount = i%
    Next
    Closed% = FCLOSE(Handle)
    LoadList = Result%
End Function

' The number of the person of that name, or 0
Function FindPerson (FullName As String) As Integer
    FindPerson = 0
    For i% = 1 To PeopleCount
        If RTrim$(People(i%).FullName) = FullName Then FindPerson = i%: Exit Function
    Next
End Function
