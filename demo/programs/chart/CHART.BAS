' The rainfall of a year, month by month, and the colours the chart gives the months.
Global Rain(1 To 12) As Single
Global Const PI = 3.14159265

Function MonthName (Month As Integer) As String
    MonthName = Mid$("JanFebMarAprMayJunJulAugSepOctNovDec", Month * 3 - 2, 3)
End Function

Function MonthColour (Month As Integer) As Long
    MonthColour = QBColor(Choose1(Month))
End Function

' Blues for the wet months, greens and yellows for the dry.
Function Choose1 (Month As Integer) As Integer
    Choose1 = Val(Mid$("09 11 03 10 02 14 06 14 02 10 03 09", Month * 3 - 2, 2))
End Function

Sub ReadRain ()
    For i% = 1 To 12
        Rain(i%) = Val(Mid$("062048055041043030021026039058072069", i% * 3 - 2, 3))
    Next
End Sub

Function TotalRain () As Single
    Total! = 0
    For i% = 1 To 12
        Total! = Total! + Rain(i%)
    Next
    TotalRain = Total!
End Function
