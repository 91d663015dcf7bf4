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
