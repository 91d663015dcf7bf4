// A program whose module is what `vudazo declares` prints calls the library's box and border
// functions on its own form, and gets what `vudazo batch --form` gets for the same calls: the
// same results and the same pixels.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/png_picture.h"
#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

// Grey, so that the white edges of a ring show; the controls disabled, so that no caret or focus
// rectangle tells the two runs apart.
constexpr const char* kForm = R"(VERSION 1.00
Begin Form Form1
   Caption         =   "Borders"
   BackColor       =   &H00C0C0C0&
   Height          =   4000
   Width           =   6000
   Begin TextBox Text1
      Left            =   600
      Top             =   600
      Width           =   2000
      Height          =   400
      Enabled         =   0
   End
   Begin ListBox List1
      Left            =   600
      Top             =   1500
      Width           =   2000
      Height          =   1200
      Enabled         =   0
   End
End
Sub Form_Click ()
    CONVEXFRM Me, 3
    EMPRESSFRM Form1, 2400, 3000, 3200, 5000, 2
    CONCAVECTL List1, 1
    CONVEXCTL Text1, 2
    Debug.Print LBSETFIRST(List1, 5); LBGETFIRST(List1); TBLINECOUNT(Text1); TBSIZELIMIT(Text1, 10)
End Sub
)";

constexpr const char* kCalls =
    "CONVEXFRM Form1 3\nEMPRESSFRM Form1 2400 3000 3200 5000 2\nCONCAVECTL List1 1\nCONVEXCTL Text1 2\n"
    "LBSETFIRST List1 5\nLBGETFIRST List1\nTBLINECOUNT Text1\nTBSIZELIMIT Text1 10\n";

TEST(VudazoRunLibraryTest, BoxesAndBordersGiveWhatTheBatchCommandGives) {
    TemporaryFolder folder;
    auto path = [&](const char* name) { return (folder.path() / name).string(); };
    Output declares = Vudazo({"declares"});
    ASSERT_EQ(declares.status, 0);
    std::ofstream(path("DECLARES.BAS")) << declares.out;
    std::ofstream(path("BORDERS.FRM")) << kForm;
    std::ofstream(path("BORDERS.MAK")) << "BORDERS.FRM\nDECLARES.BAS\n";
    std::ofstream(path("script.txt")) << ":click Form1 300 200\n:shot " << path("program.png") << "\n";

    Output program = Vudazo({"run", path("BORDERS.MAK"), "--script", path("script.txt")});
    Output batch = Vudazo({"batch", "--form", path("BORDERS.FRM")}, kCalls + (":shot " + path("batch.png") + "\n"));
    ASSERT_EQ(program.status, 0) << program.err;
    ASSERT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(batch.out, "LBSETFIRST = -1\nLBGETFIRST = 1\nTBLINECOUNT = 1\nTBSIZELIMIT = 0\n");
    EXPECT_EQ(program.out, "-1  1  1  0 \n");
    PngPicture drawn = ReadPng(path("program.png"));
    EXPECT_EQ(drawn.rgb, ReadPng(path("batch.png")).rgb);
    EXPECT_GT(drawn.Count({200, 180, 340, 240}, 0x00808080), 250) << "the sunken rings on the form";
}

}  // namespace
