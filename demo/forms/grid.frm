VERSION 2.00
Begin Form Rainfall
   Caption         =   "GRID.VBX"
   Left            =   1200
   Top             =   1200
   Width           =   6120
   Height          =   2500
   BackColor       =   &H00C0C0C0&
   Begin Grid Cities
      Cols            =   7
      Rows            =   2
      FontBold        =   0   'False
      Left            =   240
      Top             =   240
      Width           =   5550
      Height          =   1620
   End
End
' Rainfall in millimetres, a city a row: the names in the fixed column, the months above.
Sub Form_Load ()
    Const Months = "Jan Feb Mar Apr May Jun"
    Cities.ColWidth(0) = 1200
    Cities.Row = 0
    For Month% = 1 To 6
        Cities.Col = Month%
        Cities.Text = Mid$(Months, Month% * 4 - 3, 3)
        Cities.ColWidth(Month%) = 660
        Cities.ColAlignment(Month%) = 1
        Cities.FixedAlignment(Month%) = 2
    Next
    Cities.AddItem "Aberdeen" + Chr$(9) + "84" + Chr$(9) + "57" + Chr$(9) + "61" + Chr$(9) + "51" + Chr$(9) + "55" + Chr$(9) + "54"
    Cities.AddItem "Bergen" + Chr$(9) + "190" + Chr$(9) + "152" + Chr$(9) + "170" + Chr$(9) + "114" + Chr$(9) + "106" + Chr$(9) + "132"
    Cities.AddItem "Brest" + Chr$(9) + "129" + Chr$(9) + "102" + Chr$(9) + "91" + Chr$(9) + "75" + Chr$(9) + "73" + Chr$(9) + "48"
    Cities.AddItem "Cork" + Chr$(9) + "131" + Chr$(9) + "104" + Chr$(9) + "97" + Chr$(9) + "69" + Chr$(9) + "83" + Chr$(9) + "70"
    Cities.AddItem "Galway" + Chr$(9) + "114" + Chr$(9) + "84" + Chr$(9) + "93" + Chr$(9) + "62" + Chr$(9) + "69" + Chr$(9) + "74"
    Cities.AddItem "Reykjavik" + Chr$(9) + "76" + Chr$(9) + "72" + Chr$(9) + "82" + Chr$(9) + "58" + Chr$(9) + "44" + Chr$(9) + "50"
    Cities.AddItem "Tromso" + Chr$(9) + "95" + Chr$(9) + "87" + Chr$(9) + "72" + Chr$(9) + "64" + Chr$(9) + "57" + Chr$(9) + "59"
    Cities.RemoveItem 1
    Cities.Row = 2
    Cities.Col = 2
    Cities.SelStartRow = 2
    Cities.SelEndRow = 4
    Cities.SelStartCol = 2
    Cities.SelEndCol = 4
End Sub
