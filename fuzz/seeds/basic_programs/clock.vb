'@ GLOBAL.BAS
' GLOBAL.BAS - constants for the whole program, as CONSTANT.TXT gives them
Global Const TRUE = -1
Global Const FALSE = 0

' MessageBeep's sounds and MsgBox icons
Global Const MB_ICONEXCLAMATION = 48

' CheckBox values
Global Const UNCHECKED = 0
Global Const CHECKED = 1
'@ ALARM.FRM
VERSION 1.00
Begin Form AlarmClock
   Caption         =   "Alarm Clock"
   BorderStyle     =   1  'Fixed Single
   MaxButton       =   0   'False
   Left            =   1500
   Top             =   1200
   Width           =   5280
   Height          =   4740
   BackColor       =   &H00C0C0C0&
   Begin Clock clkTime
      Left            =   240
      Top             =   240
      Width           =   4695
      Height          =   615
      TimeFormat      =   1  '1 - 12 Hour
      TimeLabel       =   0  '1 - AM/PM
      FontName        =   "Arial"
      FontSize        =   18
   End
   Begin CheckBox chkAlarm
      Caption         =   "Alarm at"
      Left            =   240
      Top             =   1080
      Width           =   1215
      Height          =   375
      BackColor       =   &H00C0C0C0&
   End
   Begin TextBox txtAlarm
      Left            =   1560
      Top             =   1080
      Width           =   1095
      Height          =   375
   End
   Begin Label lblRinging
      Left            =   2880
      Top             =   1140
      Width           =   2055
      Height          =   255
      BackColor       =   &H00C0C0C0&
      ForeColor       =   &H000000FF&
   End
   Begin Frame fraWatch
      Caption         =   "Stopwatch"
      Left            =   240
      Top             =   1680
      Width           =   4695
      Height          =   2415
      BackColor       =   &H00C0C0C0&
      Begin Clock clkWatch
         Left            =   240
         Top             =   360
         Width           =   2175
         Height          =   495
         TimerMode       =   -1  'True
         FontName        =   "Arial"
         FontSize        =   14
      End
      Begin CommandButton cmdStart
         Caption         =   "Start"
         Left            =   240
         Top             =   1080
         Width           =   1035
         Height          =   420
      End
      Begin CommandButton cmdLap
         Caption         =   "Lap"
         Left            =   1380
         Top             =   1080
         Width           =   1035
         Height          =   420
      End
      Begin ListBox lstLaps
         Left            =   2640
         Top             =   360
         Width           =   1815
         Height          =   1815
      End
   End
End
Dim Laps As Integer

Sub Form_Load ()
    txtAlarm.Text = "7:00"
    clkWatch.Visible = FALSE
    cmdLap.Enabled = FALSE
End Sub

' The Clock compares its alarm with the hour as it shows it: 12-hour, so 7 rings at 7 AM and 7 PM.
Sub chkAlarm_Click ()
    Dim Hour As Integer, Minute As Integer
    lblRinging.Caption = ""
    If chkAlarm.Value = UNCHECKED Then
        clkTime.AlarmEnable = FALSE
        Exit Sub
    End If
    If Not ReadTime(txtAlarm.Text, Hour, Minute) Then
        MsgBox "Give the alarm time as hours and minutes: 7:30.", MB_ICONEXCLAMATION
        chkAlarm.Value = UNCHECKED
        Exit Sub
    End If
    If Hour > 12 Then Hour = Hour - 12
    clkTime.Alarm_Hr = Hour
    clkTime.Alarm_Min = Minute
    clkTime.AlarmEnable = TRUE
End Sub

' Raised on every tick of the alarm's minute, until the alarm is switched off
Sub clkTime_Alarm ()
    lblRinging.Caption = "Wake up!"
    MessageBeep MB_ICONEXCLAMATION
End Sub

Sub txtAlarm_Change ()
    If chkAlarm.Value = CHECKED Then chkAlarm.Value = UNCHECKED
End Sub

' A change of Enabled starts the Clock's count again, and the slot starts with it.
Sub cmdStart_Click ()
    clkWatch.Visible = TRUE
    clkWatch.Enabled = TRUE
    StartWatch
    lstLaps.Clear
    Laps = 0
    cmdStart.Caption = "Restart"
    cmdLap.Enabled = TRUE
End Sub

Sub cmdLap_Click ()
    Laps = Laps + 1
    lstLaps.AddItem "Lap" + Str$(Laps) + ": " + Format$(LapSeconds(), "0.0") + " s"
End Sub
'@ ALARM.BAS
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
