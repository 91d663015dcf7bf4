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
