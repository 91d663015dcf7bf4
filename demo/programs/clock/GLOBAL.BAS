' GLOBAL.BAS - constants for the whole program, as CONSTANT.TXT gives them
Global Const TRUE = -1
Global Const FALSE = 0

' MessageBeep's sounds and MsgBox icons
Global Const MB_ICONEXCLAMATION = 48

' CheckBox values
Global Const UNCHECKED = 0
Global Const CHECKED = 1
