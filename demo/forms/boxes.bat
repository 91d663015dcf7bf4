' Fills the boxes and draws the library's borders around them:
'   vudazo batch --form demo/forms/boxes.frm < demo/forms/boxes.bat
:dim Items(2) AS STRING = [pear,apple,quince]
ARRAYTOLIST List1 @Items(0) 3
ARRAYTOCOMBO Combo1 @Items(0) 3
CONCAVECTL Text1 3
CONCAVECTL List1 3
CONCAVECTL Combo1 3
CONVEXCTL Picture1 3
CONVEXCTL Frame1 3
EMBOSSFRM Picture1 150 150 1200 2600 3
:shot boxes.png
