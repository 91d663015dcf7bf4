' ALARM.BAS - the stopwatch slots of the library, and the beep of Windows

Declare Sub TIMERTOGGLE Lib "VUDAZO" (ByVal Slot As Integer, ByVal Start As Integer)
Declare Function TIMERELAPSED Lib "VUDAZO" (ByVal Slot As Integer) As Long
Declare Sub MessageBeep Lib "User" (ByVal wType As Integer)

' The PC's timer ticks 18.2 times a second
Const TICKS_PER_SECOND = 18.2065

' The stopwatch's slot of the library's six
Const WATCH = 1

Sub StartWatch ()
    TIMERTOGGLE WATCH, TRUE
End Sub

' The seconds since StartWatch, as the slot's ticks give them
Function LapSeconds () As Single
    TIMERTOGGLE WATCH, FALSE
    LapSeconds = TIMERELAPSED(WATCH) / TICKS_PER_SECOND
End Function

' "7:30" gives 7 and 30; False for a time that is none
Function ReadTime (Text As String, Hour As Integer, Minute As Integer) As Integer
    Colon% = InStr(Text, ":")
    ReadTime = FALSE
    If Colon% < 2 Then Exit Function
    Hour = Val(Left$(Text, Colon% - 1))
    Minute = Val(Mid$(Text, Colon% + 1))
    If Hour < 0 Or Hour > 23 Or Minute < 0 Or Minute > 59 Then Exit Function
    ReadTime = TRUE
End Function
