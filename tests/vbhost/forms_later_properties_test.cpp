// What forms of Visual Basic 2.0 and 3.0 hold beyond 1.0: their properties kept and readable,
// acting on the windows where their value is all there is to them, and the values they keep in
// the binary stash beside them (.FRX).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "tests/support/test_names.h"
#include "tests/vbhost/program_fixture.h"
#include "vbhost/forms/forms.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/edit.h"
#include "win16/user/windows.h"

namespace {

class FormsLaterPropertiesTest : public ProgramFixture {
protected:
    // A form of version 3.00 whose Form_Load prints `expression`, with `body` inside it.
    void RunForm(const std::string& body, const std::string& expression) {
        Write("LATER.FRM", "VERSION 3.00\nBegin Form Later\n" + body + "End\nSub Form_Load ()\n    Debug.Print " +
                               expression + "\nEnd Sub\n");
        Start("LATER.FRM");
    }
    void WriteBytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(programFolder.path() / name, std::ios::binary) << bytes;
    }
};

// A stash entry as a 4-byte length and its bytes.
std::string Block(const std::string& bytes) {
    const auto size = static_cast<uint32_t>(bytes.size());
    std::string entry;
    for (int i = 0; i < 4; ++i) entry += static_cast<char>((size >> (8 * i)) & 0xFF);
    return entry + bytes;
}

// Little-endian numbers of the stash, and an offset as a form file writes it.
std::string Word(uint16_t value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }
std::string Hex(size_t offset) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04zX", offset);
    return digits;
}

struct KeptValue {
    const char* what;
    std::string body;  // inside the form
    std::string expression;
    std::string printed;
};

const KeptValue kKeptValues[] = {
    {"a font size in fractions of a point",
     "   FontSize = 9.75\n   Begin Label Label1\n      FontSize = 13.5\n   End\n", "FontSize; Label1.FontSize",
     " 9.75  13.5 \n"},
    {"the link of dynamic data exchange",
     "   LinkTopic = \"Ledger\"\n   LinkMode = 1  'Source\n   Begin TextBox Text1\n      LinkItem = \"R1C1\"\n"
     "      LinkMode = 2\n      LinkTimeout = 100\n   End\n",
     "LinkTopic; LinkMode; Text1.LinkItem; Text1.LinkMode; Text1.LinkTimeout", "Ledger 1 R1C1 2  100 \n"},
    {"the link's defaults", "   Begin Label Label1\n   End\n", "Label1.LinkTimeout; Label1.LinkMode; \"|\"; LinkTopic",
     " 50  0 |\n"},
    {"a form's switches",
     "   KeyPreview = -1  'True\n   MDIChild = 0\n   ClipControls = 0   'False\n   WindowState = 2\n",
     "KeyPreview; MDIChild; ClipControls; WindowState", "-1  0  0  2 \n"},
    {"a text box's",
     "   Begin TextBox Text1\n      MaxLength = 8\n      PasswordChar = \"*\"\n      ScrollBars = 2\n"
     "      Alignment = 1\n      DataField = \"Name\"\n   End\n",
     "Text1.MaxLength; Text1.PasswordChar; Text1.ScrollBars; Text1.Alignment; Text1.DataField", " 8 * 2  1 Name\n"},
    {"a button's, a label's, a list's",
     "   Begin CommandButton OK\n      Default = -1\n      Cancel = -1\n   End\n"
     "   Begin Label Label1\n      BackStyle = 0\n      WordWrap = -1\n   End\n"
     "   Begin ListBox List1\n      MultiSelect = 2\n      Columns = 3\n   End\n",
     "OK.Default; OK.Cancel; Label1.BackStyle; Label1.WordWrap; List1.MultiSelect; List1.Columns",
     "-1 -1  0 -1  2  3 \n"},
    {"fill colour and a check box's side",
     "   FillColor = &H00FF0000&\n   Begin CheckBox Check1\n      Alignment = 1\n   End\n",
     "FillColor; Check1.Alignment", " 16711680  1 \n"},
    {"a custom control's whole points", "   Begin Clock Clock1\n      FontSize = 9.75\n   End\n", "Clock1.FontSize",
     " 10 \n"},
    {"where the focus stops",
     "   Begin CommandButton OK\n      TabStop = 0\n   End\n   Begin PictureBox Picture1\n"
     "      Align = 1\n   End\n",
     "OK.TabStop; Picture1.Align; Picture1.TabStop", " 0  1 -1 \n"},
    {"a user scale",
     "   ScaleMode = 0  'User\n   ScaleLeft = -10\n   ScaleWidth = 6572.729\n   ScaleHeight = 2961.777\n",
     "ScaleMode; ScaleLeft; ScaleWidth; ScaleHeight", " 0 -10  6572.729  2961.777 \n"},
};

class KeptValueTest : public FormsLaterPropertiesTest, public ::testing::WithParamInterface<KeptValue> {};

TEST_P(KeptValueTest, IsReadAsTheFileGaveIt) {
    RunForm(GetParam().body, GetParam().expression);
    EXPECT_EQ(debug, GetParam().printed);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Properties, KeptValueTest, ::testing::ValuesIn(kKeptValues), NameOfWhat());

TEST_F(FormsLaterPropertiesTest, TheClientAreaInTheFileIsTheFormsAndOnlyTheFileHasIt) {
    RunForm(
        "   BorderStyle = 3\n   ClientLeft = 1500\n   ClientTop = 3000\n   ClientWidth = 4500\n"
        "   ClientHeight = 1500\n   Left = 0\n   Width = 100\n",
        "ScaleWidth; ScaleHeight; Width > ScaleWidth");
    const win16::HWND window = Control("Later").window;
    EXPECT_EQ(win16::GetClientRect(window).right, 300);
    EXPECT_EQ(win16::GetClientRect(window).bottom, 100);
    EXPECT_EQ(win16::ClientToScreen(window, win16::POINT{0, 0}).x, 100);
    EXPECT_EQ(win16::ClientToScreen(window, win16::POINT{0, 0}).y, 200);
    EXPECT_EQ(debug, " 4500  1500 -1 \n") << "Width is the frame's, around the client area";
    Write("CODE.FRM",
          "VERSION 3.00\nBegin Form Code\n   ClientWidth = 4500\nEnd\nSub Form_Load ()\n"
          "    ClientWidth = 7\n    Debug.Print ClientWidth\n    On Error Resume Next\n"
          "    Debug.Print Me.ClientWidth\n    Debug.Print Err\nEnd Sub\n");
    debug.clear();
    Start("CODE.FRM");
    EXPECT_EQ(debug, " 7 \n 422 \n") << "a variable of that name is the code's own; the form has no such property";
}

TEST_F(FormsLaterPropertiesTest, ScaleModesGiveTheInsideInTheirUnitsAndASizeTheProgramSetsIsItsOwnScale) {
    RunForm("   ClientWidth = 1440\n   ClientHeight = 720\n   ScaleMode = 3  'Pixel\n",
            "ScaleWidth; ScaleHeight;\n    ScaleMode = 5: Debug.Print ScaleWidth;\n"
            "    ScaleWidth = 100: Debug.Print ScaleMode; ScaleWidth");
    EXPECT_EQ(debug, " 96  48  1  0  100 \n");
}

TEST_F(FormsLaterPropertiesTest, TheirValuesActOnTheWindows) {
    RunForm(
        "   Begin TextBox Text1\n      MaxLength = 3\n      PasswordChar = \"#\"\n   End\n"
        "   Begin TextBox Text2\n      MultiLine = -1\n      ScrollBars = 3\n      HideSelection = 0\n   End\n"
        "   Begin CommandButton OK\n      Default = -1\n   End\n   Begin CommandButton Other\n   End\n"
        "   Begin Label Label1\n      AutoSize = -1\n      Caption = \"A longer caption\"\n      Width = 15\n   End\n",
        "Label1.Width > 15\n    Text1.Text = \"\": Text1.SelText = \"abcdef\": Debug.Print Text1.Text");
    EXPECT_EQ(debug, "-1 \nabc\n") << "a label that sizes itself to its caption, a text box that takes 3";
    auto style = [&](const std::string& name) {
        return static_cast<win16::DWORD>(win16::GetWindowLong(Control(name).window, win16::GWL_STYLE));
    };
    EXPECT_NE(style("Text1") & win16::ES_PASSWORD, 0u);
    EXPECT_EQ(style("Text2") & (win16::WS_HSCROLL | win16::WS_VSCROLL | win16::ES_NOHIDESEL),
              win16::WS_HSCROLL | win16::WS_VSCROLL | win16::ES_NOHIDESEL);
    EXPECT_EQ(style("OK") & 0x0F, win16::BS_DEFPUSHBUTTON);
    EXPECT_EQ(style("Other") & 0x0F, win16::BS_PUSHBUTTON);
}

TEST_F(FormsLaterPropertiesTest, PicturesAndLongTextsComeFromTheStashBesideTheForm) {
    // A one-pixel bitmap of 24 bits, and an icon of one pixel in 16 colours with its mask.
    auto dword = [](uint32_t value) {
        return Word(static_cast<uint16_t>(value & 0xFFFF)) + Word(static_cast<uint16_t>(value >> 16));
    };
    auto header = [&](uint32_t height, uint16_t bits) {
        return dword(40) + dword(1) + dword(height) + Word(1) + Word(bits) + dword(0) + dword(0) + dword(0) + dword(0) +
               dword(0) + dword(0);
    };
    const std::string bitmap =
        "BM" + dword(58) + dword(0) + dword(54) + header(1, 24) + std::string("\x10\x20\x30\0", 4);
    const std::string image = header(2, 4) + std::string(64, '\0') + std::string(4, '\x40') + std::string(4, '\0');
    const std::string icon = Word(0) + Word(1) + Word(1) + std::string("\x01\x01\x10\0", 4) + Word(1) + Word(4) +
                             dword(static_cast<uint32_t>(image.size())) + dword(22) + image;
    std::string text = "Line one\r\nLine two";
    const std::string stash = Block(icon) + Block(bitmap) + std::string(1, static_cast<char>(text.size())) + text;
    WriteBytes("later.frx", stash);
    const std::string bitmapAt = Hex(4 + icon.size()), textAt = Hex(8 + icon.size() + bitmap.size());
    RunForm("   Icon = \"LATER.FRX\":0000\n   Begin PictureBox Picture1\n      Picture = LATER.FRX:" + bitmapAt +
                "\n   End\n   Begin TextBox Text1\n      MultiLine = -1\n      Text = \"LATER.FRX\":" + textAt +
                "\n   End\n",
            "Icon <> 0; Picture1.Picture <> 0");
    EXPECT_EQ(Text("Text1"), text);
    EXPECT_EQ(debug, "-1 -1 \n") << "2.00 wrote the reference unquoted; the pictures read as their handles";
}

TEST_F(FormsLaterPropertiesTest, AListsItemsAndTheirNumbersComeFromTheStashInTheListsOrder) {
    std::string list = Word(3) + Word(6);
    for (std::string item : {"pear", "apple", "banana"}) list += Word(static_cast<uint16_t>(item.size())) + item;
    std::string numbers = Word(3);
    for (int32_t number : {7, -1, 70000})
        numbers += Word(static_cast<uint16_t>(number)) + Word(static_cast<uint16_t>(number >> 16));
    WriteBytes("LATER.FRX", list + numbers);
    RunForm(
        "   Begin ListBox List1\n      List = \"LATER.FRX\":0000\n      ItemData = \"LATER.FRX\":" + Hex(list.size()) +
            "\n   End\n   Begin ComboBox Combo1\n      List = \"LATER.FRX\":0000\n      Sorted = -1\n   End\n",
        "List1.ListCount; List1.List(1); List1.ItemData(1); List1.ItemData(2); Combo1.List(0)");
    EXPECT_EQ(debug, " 3 apple-1  70000 apple\n");
}

TEST_F(FormsLaterPropertiesTest, AStashThatIsNotThereOrTooShortIsAProblemOfItsLine) {
    WriteBytes("SHORT.FRX", Block("abc").substr(0, 5));
    Write("BAD.FRM",
          "VERSION 3.00\nBegin Form Bad\n   Icon = \"NONE.FRX\":0000\n   Begin Label Label1\n"
          "      Caption = \"SHORT.FRX\":0000\n      Tag = \"SHORT.FRX\":0010\n   End\n"
          "   Begin TextBox Text1\n      Width = \"SHORT.FRX\":0000\n   End\nEnd\n");
    EXPECT_EQ(Prepare("BAD.FRM"),
              (std::vector<std::string>{"BAD.FRM:3: NONE.FRX is not beside the form",
                                        "BAD.FRM:5: the entry at 0000 of SHORT.FRX runs past its end",
                                        "BAD.FRM:6: the entry at 0010 of SHORT.FRX lies beyond its end",
                                        "BAD.FRM:9: Width takes no value from the form's .FRX file in this host"}));
}

}  // namespace
