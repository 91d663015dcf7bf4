' The text the next note loaded starts with.
Global NoteText As String

' A note of its own for each file opened, titled with the file's name.
Sub NewNote (Title As String, Text As String)
    Dim Note As New frmNote
    NoteText = Text
    Note.Caption = Title
    Note.Show
End Sub

Function ReadFile (FileName As String) As String
    Dim Number As Integer
    Number = FreeFile
    Open FileName For Input As Number
    ReadFile = Input$(LOF(Number), Number)
    Close Number
End Function
