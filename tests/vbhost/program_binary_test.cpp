// A program whose forms and modules were saved in binary runs as the same program saved as text:
// its form with the pictures it carries, its code from tokens.
#include <gtest/gtest.h>

#include <utility>

#include "tests/vbhost/binary_fixtures.h"
#include "tests/vbhost/program_fixture.h"
#include "vbhost/forms/binary_form.h"
#include "vbhost/forms/control.h"
#include "vbhost/tokenized/tokenized_module.h"
#include "win16/user/windows.h"

namespace {

class ProgramBinaryTest : public ProgramFixture {};

// Only classes every host of this era has.
const std::string kPriceForm = binary_fixtures::WithCrLf(R"(VERSION 2.00
Begin Form Price
   Caption         =   "Price"
   Height          =   3000
   Icon            =   PRICE.FRX:0000
   Left            =   1000
   Top             =   1000
   Width           =   4000
   Begin PictureBox Logo
      Height          =   615
      Left            =   120
      Picture         =   PRICE.FRX:0052
      Top             =   120
      Width           =   615
   End
   Begin HScrollBar Amount
      Height          =   255
      Left            =   120
      Max             =   100
      Top             =   840
      Value           =   5
      Width           =   2295
   End
   Begin Label Total
      Caption         =   "0.00"
      Height          =   255
      Left            =   120
      Top             =   1200
      Width           =   1095
   End
   Begin CommandButton OK
      Caption         =   "&OK"
      Height          =   375
      Left            =   2520
      Top             =   120
      Width           =   1215
   End
End
Sub Form_Load ()
    Debug.Print Icon <> 0; Logo.Picture <> 0
End Sub

Sub OK_Click ()
    Total.Caption = Format$(Amount.Value * 1.5, "0.00")
End Sub
)");

TEST_F(ProgramBinaryTest, ABinaryFormRunsWithItsCodeAndThePicturesItCarries) {
    vbhost::FormFile form = vbhost::ParseFormFile(kPriceForm, "PRICE.FRM");
    form.stash = binary_fixtures::OrdersStash();
    Write("PRICE.FRM", vbhost::WriteBinaryForm(form, "PRICE.FRM"));
    Write("PRICE.MAK", "PRICE.FRM\r\n");
    Start("PRICE.MAK");
    EXPECT_EQ(debug, "-1 -1 \n") << "the pictures it carries, with no .FRX beside it";
    Click("OK");
    EXPECT_EQ(Text("Total"), "7.50");
}

// Controls of the 3-D control file, with values only their file's numbering gives back.
const std::string kDeskForm = binary_fixtures::WithCrLf(R"(VERSION 2.00
Begin Form Desk
   Caption         =   "Desk"
   Height          =   3000
   Left            =   1000
   Top             =   1000
   Width           =   4000
   Begin SSPanel Status
      Alignment       =   1
      BevelOuter      =   1
      Caption         =   "Ready"
      Font3D          =   0
      Height          =   375
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   2295
   End
   Begin SSCheck Keep
      Caption         =   "&Keep"
      Font3D          =   0
      Height          =   255
      Left            =   120
      TabIndex        =   1
      Top             =   600
      Value           =   -1
      Width           =   1215
   End
   Begin SSCommand Go
      Caption         =   "&Go"
      Font3D          =   0
      Height          =   375
      Left            =   2520
      TabIndex        =   2
      Top             =   120
      Width           =   1215
   End
End
Sub Form_Load ()
    Debug.Print Status.Caption; Status.Alignment; Status.BevelOuter; Keep.Value
End Sub

Sub Go_Click ()
    Status.Caption = "Gone"
End Sub
)");

TEST_F(ProgramBinaryTest, ABinaryFormOfCustomControlsRunsWithTheValuesItKeeps) {
    Write("DESK.FRM", vbhost::WriteBinaryForm(vbhost::ParseFormFile(kDeskForm, "DESK.FRM"), "DESK.FRM"));
    Write("DESK.MAK", "DESK.FRM\r\nTHREED.VBX\r\n");
    Start("DESK.MAK");
    EXPECT_EQ(debug, "Ready 1  1 -1 \n");
    Click("Go");
    EXPECT_EQ(Text("Status"), "Gone");
}

constexpr const char* kFrameForm = R"(VERSION 2.00
Begin MDIForm Frame
   Caption         =   "Frame"
   Height          =   4800
   Left            =   600
   LinkTopic       =   "MDIForm1"
   Top             =   600
   Width           =   6000
   Begin Menu WindowMenu
      Caption         =   "&Window"
      WindowList      =   -1  'True
   End
End
Sub MDIForm_Load ()
    Page.Show
End Sub
)";

constexpr const char* kPageForm = R"(VERSION 2.00
Begin Form Page
   Caption         =   "Page"
   Height          =   2400
   Left            =   300
   MDIChild        =   -1  'True
   Top             =   300
   Width           =   3600
End
Sub Form_Load ()
    Debug.Print "page"
End Sub
)";

// A study program keeps its MDI form and its documents in binary; they run as their text does.
TEST_F(ProgramBinaryTest, ABinaryMdiFormHoldsItsBinaryDocument) {
    for (const auto& [file, text] : {std::pair{"FRAME.FRM", kFrameForm}, std::pair{"PAGE.FRM", kPageForm}})
        Write(file, vbhost::WriteBinaryForm(vbhost::ParseFormFile(text, file), file));
    Write("FRAME.MAK", "FRAME.FRM\r\nPAGE.FRM\r\n");
    Start("FRAME.MAK");
    EXPECT_EQ(debug, "page\n");
    const vbhost::Form& frame = *Control("Frame").form;
    EXPECT_EQ(win16::GetParent(Control("Page").window), frame.mdiClient);
    EXPECT_EQ(Text("Frame"), "Frame");
}

TEST_F(ProgramBinaryTest, ATokenizedModuleRunsAsItsText) {
    Write("COUNT.BAS", vbhost::tokenized::TokenizedModule(binary_fixtures::kCountModule, "COUNT.BAS"));
    Start("COUNT.BAS");
    EXPECT_EQ(debug, "total 9 \n");
    EXPECT_EQ(dialogs.asked, std::vector<std::string>{"Count: error 5"});
}

}  // namespace
