DefInt é
DefLng A-ú
Sub Main ()
été = 2.5
End Sub
