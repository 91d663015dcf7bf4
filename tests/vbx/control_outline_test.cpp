// Outline of MSOUTLIN.VBX in programs: items added, leveled, expanded and removed with their
// subitems, the properties of each item, the events of clicks on an item, its box and its
// picture and of the keys, in order, the scroll bar that comes when the rows do not fit, and the
// pixels of a row.
#include <gtest/gtest.h>

#include <string>

#include "tests/vbhost/program_fixture.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace {

// A tree of six: C:\ over DOS, WINDOWS (over SYSTEM), WIN.INI and AUTOEXEC.BAT; C:\ expanded.
constexpr const char* kForm = R"(VERSION 2.00
Begin Form Form1
   Width = 4500
   Height = 3600
   Begin Outline Outline1
      Left = 0
      Top = 0
      Width = 2400
      Height = 1800
      FontName = "Arial"
      FontSize = 8
      FontBold = 0
   End
End
Sub Form_Load ()
    Outline1.AddItem "C:\"
    Outline1.AddItem "DOS"
    Outline1.Indent(1) = 2
    Outline1.AddItem "WINDOWS"
    Outline1.AddItem "SYSTEM"
    Outline1.Indent(3) = 3
    Outline1.AddItem "WIN.INI"
    Outline1.Indent(4) = 2
    Outline1.AddItem "AUTOEXEC.BAT"
    Outline1.Expand(0) = True
End Sub
Sub Outline1_Click ()
    Debug.Print "Click"; Outline1.ListIndex
End Sub
Sub Outline1_DblClick ()
    Debug.Print "DblClick"
End Sub
Sub Outline1_Expand (ListIndex As Integer)
    Debug.Print "Expand"; ListIndex
End Sub
Sub Outline1_Collapse (ListIndex As Integer)
    Debug.Print "Collapse"; ListIndex
End Sub
Sub Outline1_PictureClick (ListIndex As Integer)
    Debug.Print "PictureClick"; ListIndex
End Sub
)";

class OutlineTest : public ProgramFixture {
protected:
    void StartWith(const std::string& code) {
        Write("TEST.MAK", "FORM1.FRM\nMSOUTLIN.VBX\n");
        Write("FORM1.FRM", std::string(kForm) + code);
        Start("TEST.MAK");
        debug.clear();
    }
    win16::POINT At(int x, int y) {
        return win16::ClientToScreen(Control("Outline1").window,
                                     win16::POINT{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
    }
    // Rows of 16 pixels from the top, inside the border; a level a step of 16: the box of an item
    // at level 1 is at x 3 to 11, its picture at 15 to 30, its text from 34.
    int RowMiddle(int row) { return 1 + row * 16 + 8; }
    void ClickAt(int x, int y, bool twice = false) {
        win16::MoveMouse(At(x, y));
        win16::PressMouseButton(At(x, y));
        win16::ReleaseMouseButton(At(x, y));
        if (twice) {
            win16::PressMouseButton(At(x, y));
            win16::ReleaseMouseButton(At(x, y));
        }
        win16::DispatchWaitingMessages();
        clock->Advance(std::chrono::milliseconds(1000));
    }
    void Key(win16::BYTE key) {
        win16::PressKey(key);
        win16::ReleaseKey(key);
        win16::DispatchWaitingMessages();
    }
    win16::COLORREF Pixel(int x, int y) {
        const win16::POINT at = At(x, y);
        return machine.gdi().Pixel(at.x, at.y);
    }
};

TEST_F(OutlineTest, ItemsMakeATreeByTheirIndentAndRemovingOneRemovesItsSubitems) {
    StartWith(R"(
Sub Form_Click ()
    Debug.Print Outline1.ListCount; Outline1.HasSubItems(2); Outline1.HasSubItems(3); Outline1.IsItemVisible(3); Outline1.IsItemVisible(2)
    Debug.Print Outline1.FullPath(3); " "; Outline1.PictureType(0); Outline1.PictureType(2); Outline1.PictureType(3)
    Outline1.PathSeparator = "/"
    Outline1.List(0) = "Disk"
    Outline1.ItemData(3) = 70000
    Debug.Print Outline1.FullPath(3); Outline1.ItemData(3)
    Outline1.AddItem "NEW", 1
    Debug.Print Outline1.List(1); Outline1.Indent(1); Outline1.List(2)
    Outline1.RemoveItem 3
    Debug.Print Outline1.ListCount; " "; Outline1.List(3)
    On Error Resume Next
    Debug.Print Outline1.List(9)
    Debug.Print Err
    Outline1.AddItem "X", 9
    Debug.Print Err
    Outline1.Indent(0) = 0
    Debug.Print Err
    Outline1.Clear
    Debug.Print Outline1.ListCount; Outline1.ListIndex
End Sub
)");
    ClickAt(250, 150);  // beside the outline: the form's click
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug,
              " 6 -1  0  0 -1 \n"
              "C:\\\\WINDOWS\\SYSTEM  1  0  2 \n"
              "Disk/WINDOWS/SYSTEM 70000 \n"
              "NEW 1 DOS\n"
              " 5  WIN.INI\n"
              " 381 \n 5 \n 380 \n"
              " 0 -1 \n")
        << "the new item takes the level of the one before it; WINDOWS goes with SYSTEM";
}

TEST_F(OutlineTest, ClicksOnAnItemItsBoxAndItsPictureRaiseTheirEvents) {
    StartWith("");
    ClickAt(60, RowMiddle(2));  // WINDOWS's text, at level 2
    ClickAt(22, RowMiddle(2));  // its box
    EXPECT_EQ(debug, "Click 2 \nExpand 2 \n");
    EXPECT_EQ(Pixel(49, RowMiddle(3)), 0x000000u) << "SYSTEM shows, its picture's edge at level 3";
    debug.clear();
    ClickAt(35, RowMiddle(1));  // DOS's picture
    EXPECT_EQ(debug, "Click 1 \nPictureClick 1 \n");
    debug.clear();
    ClickAt(60, RowMiddle(0), true);  // C:\ twice
    EXPECT_EQ(debug, "Click 0 \nDblClick\nCollapse 0 \n") << "a double click collapses it";
}

TEST_F(OutlineTest, TheKeysMoveTheSelectionAndExpandAndCollapse) {
    StartWith("");
    win16::SetFocus(Control("Outline1").window);
    Key(win16::VK_DOWN);
    Key(win16::VK_DOWN);
    Key(win16::VK_DOWN);
    Key(win16::VK_RIGHT);
    Key(win16::VK_DOWN);
    Key(win16::VK_LEFT);
    Key(win16::VK_LEFT);
    EXPECT_EQ(debug, "Click 0 \nClick 1 \nClick 2 \nExpand 2 \nClick 3 \nClick 2 \nCollapse 2 \n")
        << "Left on SYSTEM goes up to WINDOWS, and then closes it";
    debug.clear();
    Key(win16::VK_END);
    EXPECT_EQ(debug, "Click 5 \n") << "the last item shown, AUTOEXEC.BAT";
}

TEST_F(OutlineTest, TheSelectedRowIsHighlightedAndAScrollBarComesWhenTheRowsDoNotFit) {
    StartWith(R"(
Sub Form_Click ()
    Outline1.ListIndex = 1
    For i% = 1 To 6
        Outline1.AddItem "MORE" + Str$(i%)
    Next
End Sub
)");
    const win16::HWND bar = win16::GetWindow(Control("Outline1").window, win16::GW_CHILD);
    EXPECT_EQ(win16::IsWindowVisible(bar), 0) << "five rows fit";
    ClickAt(250, 150);
    EXPECT_EQ(debug, "Click 1 \n");
    EXPECT_EQ(Pixel(51, RowMiddle(1)), 0x800000u) << "DOS in the highlight's blue";
    EXPECT_NE(win16::IsWindowVisible(bar), 0) << "eleven rows do not";
    win16::SetFocus(Control("Outline1").window);
    Key(win16::VK_END);
    EXPECT_NE(Pixel(51, RowMiddle(1)), 0x800000u) << "the rows moved up to show the last";
}

}  // namespace
