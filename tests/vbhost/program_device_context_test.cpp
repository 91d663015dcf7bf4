// The hDC of forms, picture boxes and the printer as programs hand it to the GDI functions they
// declare: a real device context of the machine, the persistent bitmap's with AutoRedraw, with
// the object's drawing properties selected into it as Visual Basic selected them.
#include <gtest/gtest.h>

#include "tests/vbhost/program_fixture.h"
#include "win16/user/message_queue.h"

namespace {

constexpr win16::COLORREF kWhite = 0xFFFFFF;
constexpr win16::COLORREF kRed = 0x0000FF;
constexpr win16::COLORREF kGreen = 0x00FF00;
constexpr win16::COLORREF kBlue = 0xFF0000;

const std::string kDeclares =
    "Declare Function BitBlt Lib \"GDI\" (ByVal hDestDC As Integer, ByVal X As Integer, ByVal Y As Integer, "
    "ByVal nWidth As Integer, ByVal nHeight As Integer, ByVal hSrcDC As Integer, ByVal XSrc As Integer, "
    "ByVal YSrc As Integer, ByVal dwRop As Long) As Integer\n"
    "Declare Function Rectangle Lib \"GDI\" (ByVal hDC As Integer, ByVal X1 As Integer, ByVal Y1 As Integer, "
    "ByVal X2 As Integer, ByVal Y2 As Integer) As Integer\n"
    "Declare Function SetPixel Lib \"GDI\" (ByVal hDC As Integer, ByVal X As Integer, ByVal Y As Integer, "
    "ByVal crColor As Long) As Long\n"
    "Declare Function CreateSolidBrush Lib \"GDI\" (ByVal crColor As Long) As Integer\n"
    "Declare Function SelectObject Lib \"GDI\" (ByVal hDC As Integer, ByVal hObject As Integer) As Integer\n"
    "Declare Function DeleteObject Lib \"GDI\" (ByVal hObject As Integer) As Integer\n"
    "Declare Function DeleteDC Lib \"GDI\" (ByVal hDC As Integer) As Integer\n"
    "Declare Function GetDeviceCaps Lib \"GDI\" (ByVal hDC As Integer, ByVal nIndex As Integer) As Integer\n"
    "Declare Function TextOut Lib \"GDI\" (ByVal hDC As Integer, ByVal X As Integer, ByVal Y As Integer, "
    "ByVal lpString As String, ByVal nCount As Integer) As Integer\n"
    "Const SRCCOPY = &HCC0020\n";

// Two picture boxes of 100 by 80 pixels without borders: Source at (10, 10), Target at (120, 10).
const std::string kPictures =
    "   Begin PictureBox Source\n      Left = 150\n      Top = 150\n      Width = 1500\n      Height = 1200\n"
    "      BorderStyle = 0\n   End\n"
    "   Begin PictureBox Target\n      Left = 1800\n      Top = 150\n      Width = 1500\n      Height = 1200\n"
    "      BorderStyle = 0\n   End\n";

class DeviceContextTest : public ProgramFixture {
protected:
    void StartForm(const std::string& code) {
        Write("DC.FRM",
              "VERSION 2.00\nBegin Form Dc\n   Left = 1500\n   Top = 1500\n   Width = 5000\n   Height = 3000\n" +
                  kPictures + "End\n" + kDeclares + code);
        Start("DC.FRM");
    }
    void Raise(const std::string& event) {
        host.forms().RaiseEvent(Control("Dc"), event);
        win16::DispatchWaitingMessages();
    }
};

TEST_F(DeviceContextTest, AProgramBitBltsFromOnePictureBoxsHdcIntoAnothers) {
    StartForm(
        "Sub Form_Click ()\n"
        "    Source.Line (0, 0)-(1500, 1200), RGB(255, 0, 0), BF\n"
        "    Source.Line (0, 0)-(300, 300), RGB(0, 0, 255), BF\n"
        "    r% = BitBlt(Target.hDC, 0, 0, 50, 40, Source.hDC, 0, 0, SRCCOPY)\n"
        "    Debug.Print r%; Target.hDC = Target.hDC; Target.hDC <> Source.hDC\n"
        "End Sub\n");
    Raise("Click");
    EXPECT_EQ(debug, " 1 -1 -1 \n") << "one context for each, the same at every read";
    EXPECT_EQ(PixelOf("Target", 5, 5), kBlue);
    EXPECT_EQ(PixelOf("Target", 30, 30), kRed);
    EXPECT_EQ(PixelOf("Target", 60, 30), kWhite) << "50 pixels across only";
}

TEST_F(DeviceContextTest, WithAutoRedrawTheHdcIsThePersistentBitmapShownOnRefresh) {
    StartForm(
        "Sub Form_Load ()\n"
        "    Window% = Source.hDC\n"
        "    Source.AutoRedraw = -1\n"
        "    Debug.Print Source.hDC <> Window%\n"
        "End Sub\n"
        "Sub Form_Click ()\n"
        "    Source.FillStyle = 0: Source.FillColor = RGB(0, 255, 0): Source.ForeColor = RGB(0, 0, 255)\n"
        "    r% = Rectangle(Source.hDC, 10, 10, 30, 30)\n"
        "End Sub\n"
        "Sub Form_DblClick ()\n"
        "    Source.Refresh\n"
        "    Target.Picture = Source.Image\n"
        "End Sub\n");
    EXPECT_EQ(debug, "-1 \n") << "another context once AutoRedraw is on";
    Raise("Click");
    EXPECT_EQ(PixelOf("Source", 20, 20), kWhite) << "not on the screen until the picture box paints";
    Raise("DblClick");
    EXPECT_EQ(PixelOf("Source", 10, 10), kBlue) << "the ForeColor's pen";
    EXPECT_EQ(PixelOf("Source", 20, 20), kGreen) << "the FillColor's brush";
    EXPECT_EQ(PixelOf("Target", 20, 20), kGreen) << "in the Image";
}

// What the program selects stays until the property it replaces changes.
TEST_F(DeviceContextTest, TheProgramsOwnObjectsStayUntilTheControlsPropertiesChange) {
    StartForm(
        "Sub Form_Click ()\n"
        "    FillStyle = 0: FillColor = RGB(0, 255, 0)\n"
        "    Brush% = CreateSolidBrush(RGB(255, 0, 0))\n"
        "    Old% = SelectObject(hDC, Brush%)\n"
        "    r% = Rectangle(hDC, 10, 100, 30, 120)\n"
        "    FillColor = RGB(0, 0, 255)\n"
        "    r% = Rectangle(hDC, 40, 100, 60, 120)\n"
        "    r% = DeleteObject(Brush%)\n"
        "    r% = DeleteDC(hDC)\n"
        "    r% = Rectangle(hDC, 70, 100, 90, 120)\n"
        "    r% = TextOut(hDC, 100, 100, \"WWW\", 3)\n"
        "End Sub\n");
    Raise("Click");
    EXPECT_EQ(PixelOf("Dc", 20, 110), kRed) << "the program's brush";
    EXPECT_EQ(PixelOf("Dc", 50, 110), kBlue) << "the new FillColor's";
    EXPECT_EQ(PixelOf("Dc", 80, 110), kBlue) << "a context the program deleted is made again";
    int black = 0;
    for (int y = 100; y < 115; ++y)
        for (int x = 100; x < 130; ++x) black += PixelOf("Dc", x, y) == 0 ? 1 : 0;
    EXPECT_GT(black, 20) << "TextOut in the form's font and ForeColor";
}

TEST_F(DeviceContextTest, TheWindowsHdcFollowsTheWindowAndThePrintersIsAPage) {
    StartForm(
        "Sub Form_Load ()\n"
        "    Debug.Print Source.hDC <> 0\n"
        "End Sub\n"
        "Sub Form_Click ()\n"
        "    Move 3000, 1500\n"
        "End Sub\n"
        "Sub Form_DblClick ()\n"
        "    r& = SetPixel(Source.hDC, 3, 4, RGB(255, 0, 0))\n"
        "    Debug.Print GetDeviceCaps(Printer.hDC, 88)\n"
        "End Sub\n");
    Raise("Click");
    Raise("DblClick");
    EXPECT_EQ(PixelOf("Source", 3, 4), kRed) << "where the picture box is now";
    EXPECT_EQ(debug, "-1 \n 300 \n") << "the printer's pixels an inch";
}

}  // namespace
