' every colon line, and variables of each kind passed to the library
:dim A(3) AS INTEGER = [1,2,3,4]
:dim S AS STRING * 8 = 'fixed'
:dim L AS LONG = -70000
:dim C AS CURRENCY = 12.5
:dim D AS DOUBLE = 2.25
:dim R AS DOSREGISTERS
ARRAYINITNDX @A 7 4
SWAPI @A(1) @A(2)
:print A
:print S
SWAPL @L @L
SWAPC @C @C
SWAPD @D @D
:key Shift+Home
:keydown Ctrl
:key C
:keyup Ctrl
:key CapsLock
:char Text1 0xE9
:char Text1 &H41
:type Text1 "two words"
:set Text1.Text 'set'
:get Text1.Text
:click Picture1 3 3
:drag Frame1 1 1 9 9
:wait 55
PCASE 'x\x80\xffy'
DOSINT @R
:print R
