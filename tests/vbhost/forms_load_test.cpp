// A form file becomes windows: the form a top-level window with a caption, each control a child
// of the right window class at the pixel rectangle its twips give (15 twips a pixel).
#include <gtest/gtest.h>

#include "tests/vbhost/forms_fixture.h"
#include "vbapi/host_services.h"
#include "vbhost/forms/intrinsic_classes.h"
#include "vbhost/forms/property_error.h"
#include "win16/gdi/gdi_system.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/message_queue.h"

namespace {

using vbhost::PropertyValue;

constexpr const char* kDemoForm = R"(VERSION 1.00
Begin Form Form1
   Caption         =   "Demo"   ' the title
   Left            =   1500
   Top             =   750
   Width           =   7500
   Height          =   6000
   Begin TextBox Text1
      Left            =   150
      Top             =   300
      Width           =   3000
      Height          =   450
      Text            =   "He said ""hi"""
   End
   Begin ListBox List1
      Left            =   150
      Top             =   900
      Width           =   2250
      Height          =   1500
      Sorted          =   True
   End
   Begin ComboBox Combo1
      Left            =   3300
      Top             =   300
      Width           =   2250
      Height          =   1500
      Style           =   2
   End
   Begin PictureBox Picture1
      Left            =   3300
      Top             =   2400
      Width           =   1500
      Height          =   1500
      BackColor       =   &H00FF0000&
   End
   Begin Frame Frame1
      Caption         =   "Choices"
      Left            =   150
      Top             =   2700
      Width           =   3000
      Height          =   1800
      Begin CommandButton Command1
         Caption         =   "Go"
         Left            =   300
         Top             =   450
         Width           =   1200
         Height          =   450
      End
   End
   Begin Label Label1
      Left            =   150
      Top             =   4650
      Alignment       =   2
      Visible         =   0   'False
   End
End
)";

class FormsLoadTest : public FormsFixture {};

TEST_F(FormsLoadTest, ControlsBecomeWindowsOfTheirClassesAtTheirPixelRectangles) {
    Load(kDemoForm);
    struct Expected {
        const char* name;
        const char* windowClass;
        win16::RECT place;
    };
    const Expected expected[] = {
        {"Text1", "edit", {10, 20, 210, 50}},
        {"List1", "listbox", {10, 60, 160, 158}},  // whole rows of the system font: 6 of 16 inside the border
        {"Combo1", "combobox", {220, 20, 370, 120}},
        {"Picture1", "ThunderPicture", {220, 160, 320, 260}},
        {"Frame1", "ThunderFrame", {10, 180, 210, 300}},
        {"Command1", "button", {20, 30, 100, 60}},
        {"Label1", "static", {10, 310, 90, 342}},
    };
    for (const Expected& each : expected) {
        SCOPED_TRACE(each.name);
        win16::HWND window = Get(each.name).window;
        EXPECT_EQ(win16::GetClassName(window), each.windowClass);
        EXPECT_EQ(PlaceInParent(window), each.place);
    }
    EXPECT_EQ(win16::GetParent(Get("Command1").window), Get("Frame1").window);
    EXPECT_FALSE(win16::IsWindowVisible(Get("Label1").window));
    EXPECT_TRUE(win16::IsWindowVisible(Get("Text1").window));

    win16::HWND form = Get("Form1").window;
    EXPECT_EQ(win16::GetClassName(form), "ThunderForm");
    EXPECT_EQ(win16::GetWindowRect(form), (win16::RECT{100, 50, 600, 450}));
    EXPECT_EQ(win16::GetWindowText(form), "Demo");
    EXPECT_EQ(win16::GetWindowText(Get("Text1").window), "He said \"hi\"");
    EXPECT_EQ(win16::GetParent(form), 0);
    EXPECT_NE(win16::GetWindowLong(form, win16::GWL_STYLE) & win16::WS_CAPTION, 0);
}

TEST_F(FormsLoadTest, StylesFollowTheLoadOnlyProperties) {
    Load(kDemoForm);
    auto style = [&](const char* name) {
        return static_cast<win16::DWORD>(win16::GetWindowLong(Get(name).window, win16::GWL_STYLE));
    };
    EXPECT_NE(style("List1") & 0x0002, 0u);            // LBS_SORT
    EXPECT_EQ(style("Combo1") & 0x0003, 3u);           // CBS_DROPDOWNLIST
    EXPECT_NE(style("Text1") & win16::WS_BORDER, 0u);  // BorderStyle 1 by default
    EXPECT_EQ(style("Text1") & 0x0004, 0u);            // not ES_MULTILINE
    EXPECT_NE(style("Picture1") & win16::WS_BORDER, 0u);
    EXPECT_EQ(style("Label1") & 0x0003, 1u);  // SS_CENTER
}

TEST_F(FormsLoadTest, AFormsFrameAndCaptionBoxesFollowItsBorderStyleAndButtons) {
    struct Case {
        const char* lines;
        win16::DWORD present;
        win16::DWORD absent;
    };
    using namespace win16;
    const Case cases[] = {
        {"", WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
        {"BorderStyle = 0\n", 0, WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU},
        {"BorderStyle = 1\nControlBox = 0\nMinButton = 0\n", WS_CAPTION | WS_MAXIMIZEBOX,
         WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX},
        {"BorderStyle = 3\n", WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const std::string name = "Form" + std::to_string(++number);
        Load("VERSION 1.00\nBegin Form " + name + "\n" + c.lines + "End\n");
        auto style = static_cast<DWORD>(GetWindowLong(Get(name).window, GWL_STYLE));
        EXPECT_EQ(style & c.present, c.present);
        EXPECT_EQ(style & c.absent, 0u);
    }
    EXPECT_THROW(SetProperty("Form1", "MaxButton", 0), std::invalid_argument);  // only in the form file
    EXPECT_THROW(Load("VERSION 1.00\nBegin Form Form9\nBorderStyle = 4\nEnd\n"), vbhost::FormFileError);
}

TEST_F(FormsLoadTest, NumberTenOfEveryIntrinsicControlButTheTimerIsVisible) {
    for (const vbhost::ControlClass& intrinsic : vbhost::IntrinsicClasses()) {
        SCOPED_TRACE(intrinsic.name);
        if (intrinsic.kind == vbhost::IntrinsicKind::Timer) {
            EXPECT_FALSE(intrinsic.FindProperty("Visible"));
            continue;
        }
        ASSERT_GT(intrinsic.properties.size(), 10u);
        EXPECT_EQ(intrinsic.properties[10].Name(), "Visible");
    }
}

// More text than the caller's stack holds, as a program may also assign.
TEST_F(FormsLoadTest, AFormFileTextOfFortyThousandCharactersIsTaken) {
    const std::string text(40000, 'x');
    Load("VERSION 1.00\nBegin Form Form1\n   Begin TextBox Text1\n      Text = \"" + text + "\"\n   End\nEnd\n");
    EXPECT_EQ(win16::GetWindowText(Get("Text1").window), text);
}

TEST_F(FormsLoadTest, AssigningPropertiesActsOnTheWindows) {
    Load(kDemoForm);
    SetProperty("Text1", "Text", std::string("typed"));
    EXPECT_EQ(win16::GetWindowText(Get("Text1").window), "typed");
    EXPECT_EQ(Property("Text1", "Text"), PropertyValue(std::string("typed")));

    SetProperty("Text1", "Left", 300);
    SetProperty("Text1", "Width", 1500);
    EXPECT_EQ(PlaceInParent(Get("Text1").window), (win16::RECT{20, 20, 120, 50}));

    SetProperty("Picture1", "Visible", 0);
    EXPECT_FALSE(win16::IsWindowVisible(Get("Picture1").window));
    SetProperty("Command1", "Enabled", 0);
    EXPECT_FALSE(win16::IsWindowEnabled(Get("Command1").window));
    SetProperty("Frame1", "Tag", std::string("note"));
    EXPECT_EQ(Property("Frame1", "Tag"), PropertyValue(std::string("note")));
    EXPECT_EQ(Property("Picture1", "BackColor"), PropertyValue(0x00FF0000));
    EXPECT_EQ(Property("Picture1", "Name"), PropertyValue(std::string("Picture1")));
    EXPECT_EQ(Property("List1", "Parent"), PropertyValue(static_cast<int32_t>(Get("Form1").handle)));
}

TEST_F(FormsLoadTest, ALongTextIsAssignedAndReadWhole) {
    Load(kDemoForm);
    for (size_t length : {40000u, 65534u}) {
        std::string text(length, 'x');
        text.back() = 'y';
        SetProperty("Text1", "Text", text);
        EXPECT_EQ(Property("Text1", "Text"), PropertyValue(text)) << length;
    }
}

TEST_F(FormsLoadTest, AssignmentsThatCannotBeMadeAreRefusedWithVisualBasicsNumber) {
    Load(kDemoForm);
    struct Refused {
        const char* control;
        const char* property;
        vbhost::PropertyValue value;
        win16::WORD number;
    };
    const Refused cases[] = {
        {"List1", "Sorted", 0, vbhost::kPropertyCannotBeSet},  // only in the form file
        {"List1", "Name", std::string("x"), vbhost::kPropertyCannotBeSet},
        {"Text1", "TabIndex", 40000, vbhost::kInvalidPropertyValue},
        {"Text1", "Text", 5, vbhost::kInvalidPropertyValue},
        {"Text1", "Colour", 5, vbhost::kPropertyNotFound},
    };
    for (const Refused& each : cases) {
        SCOPED_TRACE(each.property);
        try {
            SetProperty(each.control, each.property, each.value);
            ADD_FAILURE() << "assigned";
        } catch (const vbhost::PropertyError& error) {
            EXPECT_EQ(error.number(), each.number);
        }
    }
}

TEST_F(FormsLoadTest, ThePaintedFormShowsItsColoursAndUnloadingLeavesNoDrawingObjects) {
    int before = machine.gdi().LiveObjects();
    vbhost::Form& form = Load(kDemoForm);
    win16::DispatchWaitingMessages();
    win16::POINT picture = win16::ClientToScreen(Get("Picture1").window, win16::POINT{5, 5});
    EXPECT_EQ(machine.gdi().Pixel(picture.x, picture.y), 0x00FF0000u);
    win16::POINT formArea = win16::ClientToScreen(Get("Form1").window, win16::POINT{480, 5});
    EXPECT_EQ(machine.gdi().Pixel(formArea.x, formArea.y), 0x00FFFFFFu);
    host.forms().Unload(form);
    EXPECT_EQ(machine.gdi().LiveObjects(), before);
    EXPECT_EQ(host.forms().Find("Text1"), nullptr);
}

TEST_F(FormsLoadTest, FontPropertiesGiveTheWindowAFontOfItsOwn) {
    int before = machine.gdi().LiveObjects();
    vbhost::Form& form = Load(
        "VERSION 1.00\nBegin Form Form1\n Begin Label Label1\n  FontSize = 12\n End\n"
        " Begin Label Label2\n End\nEnd\n");
    EXPECT_NE(Get("Label1").font, 0);
    EXPECT_EQ(Get("Label2").font, 0);  // the system font
    int loaded = machine.gdi().LiveObjects();
    SetProperty("Label1", "FontBold", 0);
    SetProperty("Label2", "FontName", std::string("Helv"));
    EXPECT_NE(Get("Label2").font, 0);
    EXPECT_EQ(machine.gdi().LiveObjects(), loaded + 1);  // the old font of Label1 went
    host.forms().Unload(form);
    EXPECT_EQ(machine.gdi().LiveObjects(), before);
}

TEST_F(FormsLoadTest, NotificationsOfIntrinsicControlsRunTheirEventProcedures) {
    Load(kDemoForm);
    std::vector<std::string> procedures;
    host.forms().SetEventHandler([&](vbhost::Control&, const std::string& procedure, std::span<int32_t>) {
        if (!vbhost::IsInputOrRepaintEvent(procedure.substr(procedure.find('_') + 1))) procedures.push_back(procedure);
    });
    auto notify = [&](const char* control, win16::WORD code) {
        win16::HWND child = Get(control).window;
        win16::SendMessage(win16::GetParent(child), win16::WM_COMMAND, 0,
                           static_cast<win16::LPARAM>(win16::MAKELONG(child, code)));
    };
    notify("Command1", 0);    // BN_CLICKED, to the frame it lies on
    notify("Text1", 0x0300);  // EN_CHANGE
    notify("List1", 2);       // LBN_DBLCLK
    notify("Combo1", 5);      // CBN_EDITCHANGE
    notify("Text1", 0x0100);  // EN_SETFOCUS: no event
    win16::PostMessage(Get("Form1").window, win16::WM_LBUTTONDOWN, 0, 0);
    win16::PostMessage(Get("Form1").window, win16::WM_LBUTTONUP, 0, 0);
    win16::DispatchWaitingMessages();
    EXPECT_EQ(procedures, (std::vector<std::string>{"Command1_Click", "Text1_Change", "List1_DblClick", "Combo1_Change",
                                                    "Form_Click"}));
}

TEST_F(FormsLoadTest, TheLibraryReadsNumberTenAsVisibleAndTwipsAsPixels) {
    Load(kDemoForm);
    auto visible = [&](const char* control) {
        win16::StackLocal result(2);
        vbapi::HostGetProperty(Get(control).handle, 10, result.address());
        return static_cast<win16::INT16>(win16::FarReadWord(result.address()));
    };
    EXPECT_EQ(visible("Text1"), -1);
    EXPECT_EQ(visible("Label1"), 0);
    EXPECT_EQ(vbapi::HostTwipsToPixelsX(1440), 96);
    EXPECT_EQ(vbapi::HostTwipsToPixelsY(-15), -1);
}

TEST_F(FormsLoadTest, ALaterVersionsFileLoadsWithoutWhatThisHostLacksAndItsCodeFollowsTheEnd) {
    constexpr const char* kLaterForm = R"(VERSION 3.00
Begin Form Form1
   BackColor       =   &H8000000F&
   Sparkle         =   3000
   Glow            =   "Form1"
   Begin CommandButton Command1
      Caption         =   "Go"
      Twinkle         =   0   'False
   End
End
' the code
Sub Command1_Click ()
End Sub
)";
    std::vector<std::string> warnings;
    host.forms().SetWarningHandler(
        [&](const vbhost::basic::Diagnostic& warning) { warnings.push_back(warning.ToText()); });
    vbhost::FormFile parsed = vbhost::ParseFormFile(kLaterForm, "later.frm");
    EXPECT_EQ(parsed.version, "3.00");
    EXPECT_EQ(parsed.codeLine, 11);
    EXPECT_EQ(parsed.code, "' the code\nSub Command1_Click ()\nEnd Sub\n");
    host.forms().Load(parsed, "later.frm");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "later.frm:4: warning: Form has no property Sparkle in this host; skipped",
                            "later.frm:5: warning: Form has no property Glow in this host; skipped",
                            "later.frm:8: warning: CommandButton has no property Twinkle in this host; skipped"}));
    EXPECT_EQ(std::get<int32_t>(Property("Form1", "BackColor")), 0x00C0C0C0) << "the system's button face";
    EXPECT_EQ(win16::GetWindowText(Get("Command1").window), "Go");
}

TEST_F(FormsLoadTest, TheElementsOfAControlArrayAreFoundByTheirIndexAndLoadedHiddenFormsStayHidden) {
    vbhost::FormFile parsed = vbhost::ParseFormFile(R"(VERSION 1.00
Begin Form Form1
   Begin OptionButton Choice
      Index           =   0
   End
   Begin OptionButton Choice
      Index           =   3
   End
End
)",
                                                    "array.frm");
    vbhost::Form& form = host.forms().Load(parsed, "array.frm", vbhost::Forms::Showing::Hidden);
    EXPECT_EQ(win16::IsWindowVisible(form.self().window), 0);
    EXPECT_EQ(std::get<int32_t>(Property("Form1", "Visible")), 0);
    ASSERT_NE(host.forms().Find("Choice(3)"), nullptr);
    EXPECT_EQ(host.forms().Find("Choice(3)")->index, 3);
    EXPECT_EQ(form.Find("choice", 0), form.controls[1].get());
    EXPECT_EQ(host.forms().Find("Choice"), nullptr) << "an array's element needs its index";
    EXPECT_EQ(host.forms().Find("Choice(1)"), nullptr);
}

TEST_F(FormsFixture, ControlsNestedFiftyDeepLoadInsideEachOther) {
    std::string text = "VERSION 1.00\nBegin Form Form1\n";
    for (int level = 1; level <= 50; ++level) text += "Begin PictureBox Picture" + std::to_string(level) + "\n";
    for (int level = 1; level <= 50; ++level) text += "End\n";
    Load(text + "End\n");
    win16::DispatchWaitingMessages();
    EXPECT_EQ(win16::GetParent(Get("Picture50").window), Get("Picture49").window);
    EXPECT_EQ(win16::GetParent(Get("Picture1").window), Get("Form1").window);
}

}  // namespace
