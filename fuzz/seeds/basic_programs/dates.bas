' Dates and times: the clock, serial dates and their parts
Sub Main ()
    Debug.Print Date$; Time$; Timer > 0
    d# = DateSerial(1993, 9, 13) + TimeSerial(10, 30, 15)
    Debug.Print Year(d#); Month(d#); Day(d#); Hour(d#); Minute(d#); Second(d#); Weekday(d#)
    Debug.Print Format$(d#, "dddd, mmmm d, yyyy hh:mm:ss"); Format$(Now, "ddddd")
    Debug.Print DateValue("9/13/1993"); TimeValue("10:30:15 PM"); DateSerial(1993, 14, 40)
End Sub
