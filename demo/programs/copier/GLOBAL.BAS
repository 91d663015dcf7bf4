' GLOBAL.BAS - constants for the whole program, as CONSTANT.TXT gives them
Global Const TRUE = -1
Global Const FALSE = 0

' MsgBox buttons, icons and answers
Global Const MB_OK = 0
Global Const MB_OKCANCEL = 1
Global Const MB_YESNOCANCEL = 3
Global Const MB_YESNO = 4
Global Const MB_ICONSTOP = 16
Global Const MB_ICONQUESTION = 32
Global Const MB_ICONEXCLAMATION = 48
Global Const MB_ICONINFORMATION = 64
Global Const IDCANCEL = 2
Global Const IDYES = 6
Global Const IDNO = 7
