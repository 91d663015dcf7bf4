// MousePointer: the cursor over each control as its MousePointer (or its class) has it, and
// Screen.MousePointer over all of them at once.
#include <gtest/gtest.h>

#include <string>

#include "tests/vbhost/program_fixture.h"
#include "win16/user/cursors.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"

namespace {

using namespace win16;

class MousePointerTest : public ProgramFixture {
protected:
    // Over a point of the control's client area.
    WORD CursorOver(const std::string& control, INT16 x = 3, INT16 y = 3) {
        MoveMouse(host.forms().ScreenPoint(Control(control), {x, y}));
        return GetCursor();
    }
};

TEST_F(MousePointerTest, EachControlShowsItsPointerAndTheScreensCoversThemAll) {
    Write("POINTERS.FRM", R"(VERSION 2.00
Begin Form Pointers
   Width = 6000
   Height = 4000
   Begin TextBox Text1
      Width = 1500
   End
   Begin Label Label1
      Top = 600
      MousePointer = 2 'Cross
   End
   Begin PictureBox Picture1
      Top = 1200
      MousePointer = 9 'Size W E
   End
   Begin CommandButton Command1
      Top = 2400
   End
End
Sub Command1_Click ()
    Screen.MousePointer = 11
End Sub
)");
    Start("POINTERS.FRM");
    struct Case {
        const char* control;
        INT16 x, y;
        WORD cursor;
    };
    for (const Case& check : {Case{"Text1", 3, 3, IDC_IBEAM}, Case{"Label1", 3, 3, IDC_CROSS},
                              Case{"Picture1", 3, 3, IDC_SIZEWE}, Case{"Pointers", 300, 150, IDC_ARROW}})
        EXPECT_EQ(CursorOver(check.control, check.x, check.y), check.cursor) << check.control;
    Click("Command1");
    EXPECT_EQ(GetCursor(), IDC_WAIT) << "at once, where the mouse is";
    for (const char* control : {"Text1", "Label1", "Picture1"}) EXPECT_EQ(CursorOver(control), IDC_WAIT) << control;
}

}  // namespace
