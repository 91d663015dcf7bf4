// The command with forms: shot writes the screen of a loaded form, call and batch take --form and
// name controls, and batch acts on the form as a person would, printing events as they happen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"
#include "tools/vudazo/command_line.h"

namespace {

// Host classes only, so that the form loads whatever built-in classes the machine has.
constexpr const char* kForm = R"(VERSION 1.00
Begin Form Form1
   Caption = "Shot"
   Width = 4500
   Height = 3000
   Begin PictureBox Picture1
      Left = 150
      Top = 150
      Width = 1500
      Height = 1500
      Tag = "first"
   End
   Begin Frame Frame1
      Caption = "Frame"
      Left = 1800
      Top = 150
      Width = 1500
      Height = 1500
   End
End
)";

class VudazoFormsTest : public ::testing::Test {
protected:
    VudazoFormsTest() { Write("form.frm", kForm); }

    std::string Path(const std::string& name) const { return (folder.path() / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name), std::ios::binary) << text;
    }

    // The width and height in a PNG's header.
    std::pair<uint32_t, uint32_t> PngSize(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GE(bytes.size(), 24u);
        if (bytes.size() < 24) return {0, 0};
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
        auto word = [&](size_t at) {
            return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
                   bytes[at + 3];
        };
        return {word(16), word(20)};
    }

    // The lines of the output that are not events.
    static std::vector<std::string> Answers(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);)
            if (!line.starts_with("{\"event\"") && !line.starts_with("event ")) lines.push_back(line);
        return lines;
    }

    TemporaryFolder folder;
};

constexpr const char* kTextForm =
    "VERSION 1.00\nBegin Form Form1\n   Begin TextBox Text1\n      Text = \"\"\n      Width = 3000\n   End\nEnd\n";

TEST_F(VudazoFormsTest, ShotWritesTheScreenAsAPng) {
    Output run = Vudazo({"shot", Path("form.frm"), Path("out.png"), "--for", "1000", "--design"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(PngSize("out.png"), (std::pair<uint32_t, uint32_t>{640, 480}));
}

TEST_F(VudazoFormsTest, ShotOfABadFormNamesTheFileAndLine) {
    Write("bad.frm", "VERSION 1.00\nBegin Form Form1\n   Wide = 3\nEnd\n");
    Output run = Vudazo({"shot", Path("bad.frm"), Path("out.png")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "vudazo: " + Path("bad.frm") + ":3: Form has no property Wide\n");
    EXPECT_EQ(Vudazo({"shot", Path("form.frm")}).status, 2);
    EXPECT_EQ(Vudazo({"shot", Path("form.frm"), Path("out.png"), "--for", "soon"}).status, 2);
}

// 9223372036854775807 ms would overflow the clock's nanoseconds: the end of 2261 is the limit.
TEST_F(VudazoFormsTest, MachineTimeStopsShortOfWhatTheClockCannotHold) {
    Output shot = Vudazo({"shot", Path("form.frm"), Path("out.png"), "--for", "9223372036854775807"});
    EXPECT_EQ(shot.status, 2);
    EXPECT_NE(shot.err.find("cannot pass the end of 2261"), std::string::npos) << shot.err;
    Output batch = Vudazo({"batch", "--clock", "2261-12-31T23:59:00", "--form", Path("form.frm")},
                          ":wait 9223372036854775807\n:wait 61000\n:wait 59000\nDAYOFYR\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "DAYOFYR = 365\n");
    EXPECT_EQ(batch.err,
              "vudazo: line 1: machine time cannot pass the end of 2261, the last year the machine's clock holds\n"
              "vudazo: line 2: machine time cannot pass the end of 2261, the last year the machine's clock holds\n");
}

TEST_F(VudazoFormsTest, CallTakesAControlByItsName) {
    Output run = Vudazo({"call", "--form", Path("form.frm"), "GETCTRLHND", "Picture1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("GETCTRLHND = ")) << run.out;
    EXPECT_NE(run.out, "GETCTRLHND = 0\n");
    EXPECT_NE(Vudazo({"call", "--form", Path("form.frm"), "GETCTRLHND", "Nothing1"})
                  .err.find("no loaded form has a control named Nothing1"),
              std::string::npos);
}

TEST_F(VudazoFormsTest, BatchActsOnTheFormAndPrintsEventsAsTheyHappen) {
    const std::string input =
        ":get Picture1.Tag\n"
        ":set Picture1.Tag second\n"
        ":get Picture1.Tag\n"
        ":set Frame1.Left 2400\n"
        ":get Frame1.Left\n"
        ":set Picture1.BorderStyle 0\n"
        ":click Picture1 5 5\n"
        ":drag Picture1 5 5 20 20\n"
        "WINCURTIME\n"
        ":wait 5000\n"
        "WINCURTIME\n"
        ":key CapsLock\n"
        "KEYLOCKC\n"
        ":shot " +
        Path("batch.png") +
        "\n"
        ":key NoSuchKey\n"
        ":get Picture1.Colour\n";
    Output run = Vudazo({"batch", "--json", "--form", Path("form.frm")}, input);
    EXPECT_EQ(run.status, 1) << run.err;  // three lines failed
    std::vector<std::string> lines;
    std::istringstream stream(run.out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 11u) << run.out;
    EXPECT_EQ(lines[0], "{\"Picture1.Tag\": \"first\"}");
    EXPECT_EQ(lines[1], "{\"Picture1.Tag\": \"second\"}");
    EXPECT_EQ(lines[2], "{\"Frame1.Left\": 2400}");
    EXPECT_EQ(lines[3], "{\"error\": \"BorderStyle can be set only in the form file\"}");
    EXPECT_EQ(lines[4], "{\"event\": \"Picture1_Click\"}");
    EXPECT_EQ(lines[5], "{\"event\": \"Picture1_DblClick\"}");  // pressed again at once, where it was clicked
    long long before = std::stoll(lines[6].substr(lines[6].find(':') + 1));
    long long after = std::stoll(lines[7].substr(lines[7].find(':') + 1));
    EXPECT_GE(after - before, 5000);
    EXPECT_LT(after - before, 60000);  // machine time, not a sleep
    EXPECT_NE(lines[8], "{\"result\": 0, \"out\": {}}");
    EXPECT_EQ(lines[9], "{\"error\": \"no key is named NoSuchKey\"}");
    EXPECT_EQ(lines[10], "{\"error\": \"Picture1 (PictureBox) has no property Colour\"}");
    EXPECT_EQ(PngSize("batch.png"), (std::pair<uint32_t, uint32_t>{640, 480}));
}

TEST_F(VudazoFormsTest, TypingGoesKeyByKeyIntoTheControl) {
    Write("text.frm", kTextForm);
    Output run = Vudazo({"batch", "--json", "--form", Path("text.frm")}, ":type Text1 'Hi, You!'\n:get Text1.Text\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with("{\"Text1.Text\": \"Hi, You!\"}\n")) << run.out;
    EXPECT_TRUE(run.out.starts_with("{\"event\": \"Text1_Change\"}\n")) << run.out;
}

TEST_F(VudazoFormsTest, KeysGoWithTheirModifiersAndCharactersGoAsAnyByte) {
    Write("text.frm", kTextForm);
    const std::string input =
        ":type Text1 abc\n"
        ":key Shift+Left\n"    // selects the c
        ":key Ctrl+C\n"        // copies it
        ":key Ctrl+Home\n"     // the caret to the start, the selection gone
        ":key Shift+Insert\n"  // pastes the c there
        ":key End\n"
        ":key Ctrl+V\n"       // and once more at the end
        ":char Text1 0xE9\n"  // a character no key types
        ":get Text1.Text\n"
        ":keydown Shift\n"  // held while Home is pressed: the whole text selected
        ":key Home\n"
        ":keyup Shift\n"
        ":char Text1 90\n"
        ":get Text1.Text\n"
        ":key Ctrl+Nothing\n"
        ":char Text1 256\n";
    Output run = Vudazo({"batch", "--json", "--form", Path("text.frm")}, input);
    EXPECT_EQ(run.status, 1) << run.err;  // the last two lines failed
    std::vector<std::string> lines = Answers(run.out);
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"Text1.Text\": \"cabcc\xC3\xA9\"}", "{\"Text1.Text\": \"Z\"}",
                                               "{\"error\": \"no key is named Nothing\"}",
                                               "{\"error\": \"'256' is not a character code from 0 to 255\"}"}));
}

TEST_F(VudazoFormsTest, EveryBeepAndNoteIsPrintedAsItStarts) {
    Write("edit.frm", "VERSION 1.00\nBegin Form Form1\n   Begin XtdEd Ed1\n      BadCharList = \"b\"\n   End\nEnd\n");
    Output run = Vudazo({"batch", "--form", Path("edit.frm")}, ":type Ed1 b\nWINSPKRSND 440 18\n");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = Answers(run.out);
    // A refused character beeps; 18 clock ticks are 989 ms.
    EXPECT_EQ(lines, (std::vector<std::string>{"beep", "note 1 440 989", "WINSPKRSND = 0"}));
    run = Vudazo({"batch", "--json", "--form", Path("edit.frm")}, ":type Ed1 b\nWINSPKRSND 440 18\n");
    EXPECT_EQ(Answers(run.out),
              (std::vector<std::string>{"{\"beep\": 1}", "{\"sound\": {\"voice\": 1, \"note\": 440, \"ms\": 989}}",
                                        "{\"result\": 0, \"out\": {}}"}));
}

TEST_F(VudazoFormsTest, DirectivesOnControlsNeedAForm) {
    Output run = Vudazo({"batch"}, ":click Picture1 1 1\n");
    EXPECT_EQ(run.err, "vudazo: line 1: no form is loaded, so there is no control Picture1\n");
    EXPECT_EQ(run.status, 1);
}

}  // namespace
