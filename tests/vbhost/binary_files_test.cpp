// Forms and modules saved in binary: our own text, written in binary by our writer, reads back
// as the same text; whatever the readers do not know is one problem naming its offset.
#include <gtest/gtest.h>

#include <functional>

#include "tests/vbhost/binary_fixtures.h"
#include "vbhost/forms/binary_form.h"
#include "vbhost/forms/form_text.h"
#include "vbhost/tokenized/binary_error.h"
#include "vbhost/tokenized/tokenized_module.h"

namespace {

using binary_fixtures::kCountModule;
using binary_fixtures::kOrdersForm;
using binary_fixtures::WithCrLf;

std::string Message(const std::function<void()>& read) {
    try {
        read();
    } catch (const vbhost::BinaryFileError& error) {
        return error.what();
    }
    return "no problem";
}

TEST(BinaryFilesTest, AFormInBinaryReadsBackAsTheTextItWasWrittenFrom) {
    struct Fixture {
        const char* file;
        const std::string& text;
        std::string stash;
    };
    for (const Fixture& fixture :
         {Fixture{"ORDERS.FRM", kOrdersForm, binary_fixtures::OrdersStash()},
          Fixture{"PANELS.FRM", binary_fixtures::kPanelsForm, binary_fixtures::PanelsStash()}}) {
        vbhost::FormFile form = vbhost::ParseFormFile(fixture.text, fixture.file);
        form.stash = fixture.stash;
        const std::string bytes = vbhost::WriteBinaryForm(form, fixture.file);
        ASSERT_TRUE(vbhost::IsBinaryForm(bytes));
        const vbhost::FormFile read = vbhost::ReadBinaryForm(bytes, fixture.file);
        EXPECT_EQ(vbhost::FormText(read), fixture.text);
        EXPECT_EQ(read.stash, fixture.stash) << "each picture at the offset its value names";
    }
}

TEST(BinaryFilesTest, ACustomControlKeepsItsClassNameAndItsControlFilesNumbers) {
    vbhost::FormFile form = vbhost::ParseFormFile(binary_fixtures::kPanelsForm, "PANELS.FRM");
    form.stash = binary_fixtures::PanelsStash();
    const std::string bytes = vbhost::WriteBinaryForm(form, "PANELS.FRM");
    // The check box: class FF and its name; Font3D (1A) before the FF, Value (18) after it.
    const size_t keep = bytes.find("\x04Keep\xFF\x07SSCheck");
    ASSERT_NE(keep, std::string::npos);
    EXPECT_EQ(bytes.substr(keep + 14, 3), std::string("\x1A\x00\xFF", 3));
    EXPECT_NE(bytes.find(std::string("\x18\xFF\xFF", 3), keep), std::string::npos);
}

TEST(BinaryFilesTest, ATextOfMoreThan254CharactersIsKeptAfterFFAndItsLength) {
    const std::string filter = std::string(300, 'x');
    const std::string text = "VERSION 2.00\r\nBegin Form F \r\n   Begin TextBox T \r\n      Text            =   \"" +
                             filter + "\"\r\n   End\r\nEnd\r\n";
    const std::string bytes = vbhost::WriteBinaryForm(vbhost::ParseFormFile(text, "F.FRM"), "F.FRM");
    EXPECT_NE(bytes.find("\x0B\xFF\x2C\x01" + filter), std::string::npos) << "Text (0B), FF, 300 in a word";
    const vbhost::FormFile read = vbhost::ReadBinaryForm(bytes, "F.FRM");
    EXPECT_EQ(read.form.children.at(0).properties.at(0).value, "\"" + filter + "\"");
}

// Statements whose tokens take some care: several arrays to one Erase, Mid$ as a target, texts
// left out of InputBox$, a method called as a function, a name with a letter beyond ASCII.
const std::string kTidyModule = WithCrLf(R"(Dim Names(1 To 10) As String, Scores(5) As Integer

Sub Tidy ()
    Erase Names, Scores
    Mid$(Names(1), 1, 2) = "ab"
    Names(2) = InputBox$("Name?")
    Names(3) = InputBox$("Name?", , "Ann")
    Names(4) = Clipboard.GetData(2)
    Scores(1) = Sin(1) + Cos(0)
)") + "    Ma\xE7"
      "a = 1\r\nEnd Sub\r\n";

TEST(BinaryFilesTest, AModuleInTokensReadsBackAsTheTextItWasWrittenFrom) {
    for (const std::string& text : {kCountModule, kTidyModule}) {
        const std::string bytes = vbhost::tokenized::TokenizedModule(text, "M.BAS");
        ASSERT_TRUE(vbhost::tokenized::IsTokenizedModule(bytes));
        EXPECT_EQ(vbhost::tokenized::ModuleText(bytes, "M.BAS"), text);
    }
}

// A form with one label, small enough to find each field by eye.
const std::string kSmallForm = WithCrLf(R"(VERSION 2.00
Begin Form Small 
   Caption         =   "Small"
   ClientHeight    =   2595
   ClientLeft      =   1155
   ClientTop       =   1545
   ClientWidth     =   3780
   Height          =   3000
   Left            =   1095
   ScaleHeight     =   2595
   ScaleWidth      =   3780
   Top             =   1200
   Visible         =   0   'False
   Width           =   3900
   Begin Label Note 
      Caption         =   "Hello"
      Height          =   255
      Left            =   120
      TabIndex        =   0
      Top             =   120
      Width           =   1215
   End
End
Sub Form_Load ()
    Note.Caption = "Hi"
End Sub
)");

struct Damage {
    std::string name;
    // Changes the bytes of the small form and gives the offset the problem must name.
    std::function<size_t(std::string&)> damage;
    std::string message;
};

size_t At(const std::string& bytes, std::string_view what) { return bytes.find(what); }
constexpr size_t kFormRecordAt = 9;

class BinaryFormDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(BinaryFormDamageTest, IsOneProblemAtItsOffset) {
    std::string bytes = vbhost::WriteBinaryForm(vbhost::ParseFormFile(kSmallForm, "SMALL.FRM"), "SMALL.FRM");
    ASSERT_EQ(vbhost::FormText(vbhost::ReadBinaryForm(bytes, "SMALL.FRM")), kSmallForm);
    const size_t offset = GetParam().damage(bytes);
    EXPECT_EQ(Message([&] { vbhost::ReadBinaryForm(bytes, "SMALL.FRM"); }),
              "SMALL.FRM:" + std::to_string(offset) + ": " + GetParam().message);
}

// The label's record: its name, its class byte (01), then Caption (00), its text and FF.
const std::vector<Damage> kDamages = {
    {"Version2", [](std::string& b) { return b[0] = 0x23, size_t{0}; },
     "the form is in Visual Basic 2.0's binary format, which this host does not read; save it as text"},
    {"UnknownVersion", [](std::string& b) { return b[0] = 0x42, size_t{0}; },
     "the form is in a binary format of Visual Basic this host does not know"},
    {"UnknownProperty",
     [](std::string& b) {
         const size_t caption = At(b, "\x04Note\x01") + 6;
         b[caption] = 0x3F;
         return caption;
     },
     "property 3F of a Label is not known"},
    {"PropertyInTheWrongGroup",
     [](std::string& b) {
         // the form's Visible (0A), which comes after the FF, moved before it
         const size_t caption = At(b, "\x05Small\x0D") + 7;
         b.insert(caption, "\x0A\x00", 2);
         b.erase(b.find("\x0A\x00", caption + 2), 2);
         return caption;
     },
     "Visible of a Form is in the wrong group"},
    {"UnknownClass", [](std::string& b) { return b[At(b, "\x04Note") + 5] = 0x1F, At(b, "\x04Note") + 6; },
     "control class 31 is not known"},
    {"CustomControlOfAFileNotProvided",
     [](std::string& b) {
         const size_t code = At(b, "\x04Note") + 5;
         b[code] = static_cast<char>(0xFF);
         b.insert(code + 1, "\x08TrueGrid");
         return code + 10;
     },
     "custom control TrueGrid is not read from binary forms"},
    {"CustomControlsPropertyNotEstablished",
     [](std::string& b) {
         // the label made a 3-D panel: after its name and the first group's FF, Caption (00), a
         // number no study file gives a panel
         const size_t code = At(b, "\x04Note") + 5;
         b[code] = static_cast<char>(0xFF);
         b.insert(code + 1, "\x07SSPanel");
         return code + 10;
     },
     "property 00 of a SSPanel is not known"},
    {"NeitherTrueNorFalse",
     [](std::string& b) {
         const size_t visible = b.find("\x0A\x00", At(b, "\x05Small\x0D")) + 1;
         b[visible] = 7;
         return visible + 1;
     },
     "a True or False property holds 7"},
    {"RecordPastTheEnd",
     [](std::string& b) {
         const size_t record = At(b, "\x04Note") - 5;
         b[record + 1] = 0x7F;
         return record + 4;
     },
     "a record's length runs past the end of the form"},
    {"Cut", [](std::string& b) { return b.resize(At(b, "Hello")), size_t{9}; },
     "the form's description runs past the end of the file"},
    {"BytesAfterTheCode",
     [](std::string& b) {
         b += "\x01\x02";
         // the long after the description's 04, which the header's size points past
         return kFormRecordAt + static_cast<uint8_t>(b[5]) + 256u * static_cast<uint8_t>(b[6]) - 4;
     },
     "the size of the form's code does not match the file's"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BinaryFormDamageTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return info.param.name; });

TEST(BinaryFilesTest, ATokenizedModuleThatIsOutOfShapeIsOneProblemAtItsOffset) {
    const std::string good = vbhost::tokenized::TokenizedModule("Sub Main ()\r\n    Beep\r\nEnd Sub\r\n", "M.BAS");
    std::string version2 = good;
    version2[1] = 0x01;
    EXPECT_EQ(Message([&] { vbhost::tokenized::ModuleText(version2, "M.BAS"); }),
              "M.BAS:0: the code is in Visual Basic 2.0's binary format, whose tokens this host does not read; save "
              "it as text");
    // Beep's opcode (011F) replaced by one no study file holds.
    std::string unknown = good;
    const size_t beep = unknown.find("\x1F\x01");
    ASSERT_NE(beep, std::string::npos);
    unknown[beep] = 0x7A;
    const std::string message = Message([&] { vbhost::tokenized::ModuleText(unknown, "M.BAS"); });
    EXPECT_EQ(message, "M.BAS:" + std::to_string(beep) + ": opcode 17A (word 017A) is not known") << message;
    EXPECT_EQ(Message([&] { vbhost::tokenized::ModuleText(good.substr(0, good.size() - 3), "M.BAS"); }).find("M.BAS:"),
              0u)
        << "a cut module";
    EXPECT_EQ(Message([&] { vbhost::tokenized::ModuleText(good + "\x01", "M.BAS"); }),
              "M.BAS:" + std::to_string(good.size()) + ": bytes follow the module's end");
}

TEST(BinaryFilesTest, TheWriterRefusesWhatABinaryFormCannotKeep) {
    const auto refusal = [](const std::string& body) {
        const std::string text = "VERSION 2.00\r\nBegin Form F\r\n" + body + "End\r\n";
        return Message([&] { vbhost::WriteBinaryForm(vbhost::ParseFormFile(text, "F.FRM"), "F.FRM"); });
    };
    EXPECT_EQ(refusal("   Begin Label L\r\n      DragMode = 1\r\n   End\r\n"),
              "F.FRM:0: line 3: DragMode of a Label is not kept in binary forms");
    EXPECT_EQ(refusal("   FontName = \"Arial\"\r\n"),
              "F.FRM:0: line 2: a binary form keeps the six Font properties together");
    EXPECT_EQ(refusal("   Begin Gauge G\r\n   End\r\n"), "F.FRM:0: line 3: class Gauge is not kept in binary forms");
}

}  // namespace
