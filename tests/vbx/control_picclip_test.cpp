// PictureClip of PICCLIP.VBX: the cells of its grid and its clip, pixel for pixel, as pictures
// the host holds; the properties that refuse what does not fit; the control unseen at run time
// and showing its bitmap at design time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vbhost/program_fixture.h"
#include "tests/vbx/bitmap_file.h"
#include "tests/vbx/control_library_fixture.h"
#include "vbhost/forms/property_error.h"
#include "vbhost/service_dispatcher.h"
#include "win16/gdi/bitmaps.h"
#include "win16/user/windows.h"

namespace {

using win16::COLORREF;

// A bitmap of 6 by 4 pixels whose every pixel tells where it lies: red is x, green is y.
COLORREF At(int x, int y) { return static_cast<COLORREF>(x * 10 + ((y * 10) << 8)); }

class PictureClipTest : public ControlLibraryFixture {
protected:
    PictureClipTest() : ControlLibraryFixture("PICCLIP.VBX") {}

    void LoadClip(const std::string& extra = "") {
        LoadForm(" Begin PictureClip Clip1\n  Left = 150\n  Top = 150\n" + extra + " End\n");
    }
    int32_t Source() {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) pixels.push_back(At(x, y));
        vbhost::Picture picture;
        picture.image = win16::CreateBitmapOf(6, 4, pixels);
        picture.width = 6;
        picture.height = 4;
        return host.forms().pictures().Add(std::move(picture));
    }
    // The picture's pixels, row by row.
    std::vector<COLORREF> PixelsOf(int32_t handle) {
        const vbhost::Picture* picture = host.forms().pictures().Find(static_cast<int16_t>(handle));
        if (picture == nullptr) return {};
        const win16::Framebuffer* pixels = win16::BitmapPixels(picture->image);
        std::vector<COLORREF> read;
        for (int y = 0; y < pixels->height(); ++y)
            for (int x = 0; x < pixels->width(); ++x) read.push_back(pixels->Pixel(x, y));
        return read;
    }
    int32_t Cell(int index) {
        vbhost::Control& clip = Get("Clip1");
        return std::get<int32_t>(host.forms().GetElement(clip, host.forms().PropertyNumber(clip, "GraphicCell"),
                                                         static_cast<int16_t>(index)));
    }
    int ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const vbhost::PropertyError& error) {
            return error.number();
        }
        return 0;
    }
};

TEST_F(PictureClipTest, CellsAreCutAlongTheRowsOfTheGrid) {
    LoadClip("  Rows = 2\n  Cols = 3\n");
    Set("Clip1", "Picture", Source());
    EXPECT_EQ(Number("Clip1", "CellWidth"), 2);
    EXPECT_EQ(Number("Clip1", "CellHeight"), 2);
    // Cell 4 is the second row's middle one: x 2 and 3, y 2 and 3.
    EXPECT_EQ(PixelsOf(Cell(4)), (std::vector<COLORREF>{At(2, 2), At(3, 2), At(2, 3), At(3, 3)}));
    EXPECT_EQ(PixelsOf(Cell(0)), (std::vector<COLORREF>{At(0, 0), At(1, 0), At(0, 1), At(1, 1)}));
    EXPECT_EQ(Cell(4), Cell(4)) << "a cell is made once";

    Set("Clip1", "Cols", 2);
    EXPECT_EQ(Number("Clip1", "CellWidth"), 3) << "the leftover pixel would be cut off; here none is";
    EXPECT_EQ(PixelsOf(Cell(1)).front(), At(3, 0)) << "a new grid makes new cells";
}

TEST_F(PictureClipTest, TheClipIsItsRectangleStretchedToStretchXAndStretchY) {
    LoadClip();
    Set("Clip1", "Picture", Source());
    Set("Clip1", "ClipX", 1);
    Set("Clip1", "ClipY", 2);
    Set("Clip1", "ClipWidth", 2);
    Set("Clip1", "ClipHeight", 1);
    EXPECT_EQ(PixelsOf(Number("Clip1", "Clip")), (std::vector<COLORREF>{At(1, 2), At(2, 2)})) << "its own size";
    const int32_t first = Number("Clip1", "Clip");
    EXPECT_EQ(Number("Clip1", "Clip"), first) << "the same rectangle, the same picture";

    Set("Clip1", "StretchX", 4);
    Set("Clip1", "StretchY", 2);
    EXPECT_EQ(PixelsOf(Number("Clip1", "Clip")),
              (std::vector<COLORREF>{At(1, 2), At(1, 2), At(2, 2), At(2, 2), At(1, 2), At(1, 2), At(2, 2), At(2, 2)}))
        << "each pixel doubled across and down";
}

TEST_F(PictureClipTest, WhatDoesNotFitIsRefusedWithTheControlsErrors) {
    LoadClip();
    EXPECT_EQ(ErrorOf([&] { Cell(0); }), 32007) << "no picture yet";
    Set("Clip1", "Picture", Source());
    EXPECT_EQ(ErrorOf([&] { Cell(1); }), 32006) << "one cell only";
    EXPECT_EQ(ErrorOf([&] { Cell(-1); }), 32006);
    EXPECT_EQ(ErrorOf([&] { Set("Clip1", "Rows", 0); }), 380);
    EXPECT_EQ(Number("Clip1", "Rows"), 1) << "at least one row";
    EXPECT_EQ(ErrorOf([&] { Number("Clip1", "Clip"); }), 380) << "an empty rectangle";
    Set("Clip1", "ClipWidth", 7);
    Set("Clip1", "ClipHeight", 1);
    EXPECT_EQ(ErrorOf([&] { Number("Clip1", "Clip"); }), 380) << "wider than the picture";
    EXPECT_EQ(ErrorOf([&] { Set("Clip1", "CellWidth", 3); }), vbhost::kPropertyCannotBeSet);
}

TEST_F(PictureClipTest, ARunningProgramNeverSeesItAndTheDesignerSeesItsBitmap) {
    LoadClip();
    EXPECT_EQ(win16::IsWindowVisible(Get("Clip1").window), 0);

    host.services().mode = 1;
    LoadForm(" Begin PictureClip Shown\n  Left = 150\n  Top = 150\n  Width = 1500\n  Height = 1500\n End\n");
    Set("Shown", "Picture", Source());
    EXPECT_EQ(Number("Shown", "Width"), 6 * 15) << "it takes the picture's size";
    EXPECT_EQ(Pixel("Shown", 5, 3), At(5, 3));
}

class PictureClipProgramTest : public ProgramFixture {};

TEST_F(PictureClipProgramTest, AProgramShowsCellsInAPictureBoxAndTrapsABadIndex) {
    WriteHostFile("SPRITES.BMP", BitmapFile(6, 4, At));
    Write("TEST.MAK", "FORM1.FRM\nPICCLIP.VBX\n");
    Write("FORM1.FRM", R"(VERSION 2.00
Begin Form Form1
   Width = 4000
   Height = 3000
   Begin PictureBox Picture1
      AutoSize = -1
      BorderStyle = 0
      Left = 0
      Top = 0
   End
   Begin PictureClip PicClip1
      Rows = 2
      Cols = 3
   End
End
Sub Form_Load ()
    PicClip1.Picture = LoadPicture("C:\SPRITES.BMP")
    Picture1 = PicClip1.GraphicCell(5)
    Debug.Print PicClip1.CellWidth; PicClip1.CellHeight; Picture1.Width
    On Error Resume Next
    Picture1.Picture = PicClip1.GraphicCell(6)
    Debug.Print Err; Error$
    PicClip1.CellWidth = 1
    Debug.Print Err
End Sub
)");
    Start("TEST.MAK");
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, " 2  2  30 \n 32006 Bad GraphicCell Index\n 383 \n");
    const win16::POINT corner = win16::ClientToScreen(Control("Picture1").window, win16::POINT{1, 1});
    EXPECT_EQ(machine.gdi().Pixel(corner.x, corner.y), At(5, 3)) << "the last cell's bottom right pixel";
}

}  // namespace
