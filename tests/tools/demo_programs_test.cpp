// The demo programs run from scripts on a drive of their own: what they print, the files they
// leave, and on their screens the pixels the library's controls draw.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/png_picture.h"
#include "tests/support/temporary_folder.h"
#include "tests/tools/run_vudazo.h"

namespace {

const std::string kPrograms = VUDAZO_DEMO_PROGRAMS;
constexpr win16::COLORREF kRed = 0x000000FF;
constexpr win16::COLORREF kWhite = 0x00FFFFFF;
constexpr win16::COLORREF kBlack = 0x00000000;

class DemoProgramsTest : public ::testing::Test {
protected:
    std::filesystem::path Drive(const std::string& relative) const { return drive.path() / relative; }
    void WriteFile(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(Drive(relative).parent_path());
        std::ofstream(Drive(relative), std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& relative) const {
        std::ifstream in(Drive(relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The script's ":shot" writes shot.png beside the drive.
    Output Run(const std::string& project, std::string script, std::vector<std::string> options = {}) {
        const std::string shot = (scripts.path() / "shot.png").string();
        for (size_t at; (at = script.find("SHOT")) != std::string::npos;) script.replace(at, 4, shot);
        std::ofstream(scripts.path() / "script.txt") << script;
        std::vector<std::string> words{"run",      kPrograms + "/" + project,
                                       "--script", (scripts.path() / "script.txt").string(),
                                       "--drive",  "C=" + drive.path().string()};
        words.insert(words.end(), options.begin(), options.end());
        return Vudazo(words);
    }
    PngPicture Shot() const { return ReadPng(scripts.path() / "shot.png"); }

    TemporaryFolder drive;
    TemporaryFolder scripts;
};

TEST_F(DemoProgramsTest, TheCopierCopiesWhatItListsAndItsMeterFollowsTheBytes) {
    WriteFile("DATA/REPORT.TXT", std::string(3000, 'r'));
    WriteFile("DATA/BUDGET.XLS", std::string(20000, 'b'));
    WriteFile("DATA/NOTES.TXT", std::string(500, 'n'));
    Output run = Run("copier/COPIER.MAK",
                     ":get lstFiles.List(0)\n:get lblTotal.Caption\n:click cmdCopy 5 5\n"
                     ":answer Yes\n:shot SHOT\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "BUDGET.XLS\n3 files, 23,500 bytes\nMsgBox: Make the folder C:\\BACKUP?\n"
              "Copied 23,500 of 23,500 bytes\n");
    for (const char* file : {"REPORT.TXT", "BUDGET.XLS", "NOTES.TXT"})
        EXPECT_EQ(ReadFile(std::string("BACKUP/") + file), ReadFile(std::string("DATA/") + file)) << file;
    PngPicture shot = Shot();
    EXPECT_GT(shot.Count({90, 336, 250, 352}, kRed), 2000) << "the Meter's bar, full";
    EXPECT_GT(shot.Count({410, 336, 480, 352}, kRed), 900);
}

// The tour's script, run twice on one drive: the second run answers the first Replace? with Yes. An
// answer that fits no button ends the program there, and nothing is replaced on a guess.
TEST_F(DemoProgramsTest, TheCopiersTourRunsAgainAndAWrongAnswerStopsIt) {
    WriteFile("DATA/REPORT.TXT", std::string(3000, 'r'));
    std::ifstream script(kPrograms + "/copier/tour.script");
    std::string tour(std::istreambuf_iterator<char>(script), {});
    tour.replace(tour.find("copier.png"), 10, "SHOT");
    for (int run = 0; run < 2; ++run) {
        Output first = Run("copier/COPIER.MAK", tour);
        EXPECT_EQ(first.status, 0) << first.err;
        EXPECT_TRUE(first.out.ends_with("Copied 3,000 of 3,000 bytes\n")) << first.out;
    }
    WriteFile("BACKUP/REPORT.TXT", "kept");
    Output wrong = Run("copier/COPIER.MAK", ":click cmdCopy 5 5\n:answer OK\n");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.ends_with(":2: :answer OK names no button of the box, which has Yes, No, Cancel\n"))
        << wrong.err;
    EXPECT_EQ(ReadFile("BACKUP/REPORT.TXT"), "kept");
}

TEST_F(DemoProgramsTest, TheCopierAsksBeforeReplacingAndStopsWhereItIsTold) {
    WriteFile("DATA/BUDGET.XLS", std::string(20000, 'b'));
    WriteFile("DATA/NOTES.TXT", std::string(3500, 'n'));
    WriteFile("BACKUP/NOTES.TXT", "old");
    Output run = Run("copier/COPIER.MAK", ":click cmdCopy 5 5\n:answer Cancel\n:shot SHOT\n");
    EXPECT_EQ(run.out, "MsgBox: Replace C:\\BACKUP\\NOTES.TXT?\nCopied 20,000 of 23,500 bytes\n");
    EXPECT_EQ(ReadFile("BACKUP/NOTES.TXT"), "old");
    PngPicture shot = Shot();
    EXPECT_GT(shot.Count({90, 336, 250, 352}, kRed), 2000) << "20 of 23 kilobytes";
    EXPECT_EQ(shot.Count({450, 336, 484, 352}, kRed), 0);
    EXPECT_GT(shot.Count({450, 336, 484, 352}, kWhite), 400);
}

TEST_F(DemoProgramsTest, TheCopierSaysWhenTheTargetDriveHasNoRoom) {
    WriteFile("DATA/BIG.DAT", std::string(50000, 'x'));
    TemporaryFolder small;
    Output run = Run("copier/COPIER.MAK", ":set txtTo.Text 'D:\\SAVED'\n:click cmdCopy 5 5\n",
                     {"--drive", "D=" + small.path().string() + ",capacity=40000"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "MsgBox: Make the folder D:\\SAVED?\nMsgBox: There is no room for 50,000 bytes on drive D:.\n")
        << "the free space that int 21h function 36h reports through DOSINT";
}

TEST_F(DemoProgramsTest, TheAlarmClockRingsInItsMinuteAndTheStopwatchTimesItsLaps) {
    Output run = Run("clock/ALARM.MAK",
                     ":set txtAlarm.Text 7:30\n:click chkAlarm 5 5\n:wait 3000\n:get lblRinging.Caption\n"
                     ":click chkAlarm 5 5\n:wait 2000\n:click cmdStart 5 5\n:wait 12500\n:click cmdLap 5 5\n"
                     ":wait 2000\n:click cmdLap 5 5\n:get lstLaps.List(0)\n:get lstLaps.List(1)\n:shot SHOT\n",
                     {"--clock", "1993-09-13T07:29:58"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "beep\nbeep\nWake up!\nLap 1: 12.5 s\nLap 2: 14.5 s\n")
        << "MessageBeep on every Alarm of the minute, until it is switched off";
    PngPicture shot = Shot();
    EXPECT_GT(shot.Count({120, 120, 428, 154}, kBlack), 200) << "the time of day, in the Clock";
    EXPECT_GT(shot.Count({135, 238, 276, 268}, kBlack), 100) << "the elapsed time, in the other";
}

TEST_F(DemoProgramsTest, ThePhoneListChecksWhatIsTypedAndKeepsItsRecordsInAFile) {
    Output run = Run("phones/PHONES.MAK",
                     ":type txtName 'Smith, Ann'\n:type edtPhone 555a0100\n:type edtAge 4213\n:click cmdAdd 5 5\n"
                     ":type txtName 'Jones, Bob'\n:type edtPhone 5550199\n:type edtAge 37\n:click cmdAdd 5 5\n"
                     ":type txtFind S\n:get lblStatus.Caption\n:type txtPassword vb2\n:click cmdSave 5 5\n"
                     ":set txtPassword.Text vb1\n:click cmdSave 5 5\n:key CapsLock\n:wait 1000\n:shot SHOT\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "beep\nbeep\nSmith, Ann, 5550100, age 421\n"
              "MsgBox: The password is wrong.\nSaved 2 people\n")
        << "a letter in the phone number and a fourth digit of the age refused with a beep";
    std::string records = ReadFile("PHONES.DAT");
    ASSERT_EQ(records.size(), 76u) << "two records of 38 bytes";
    EXPECT_EQ(records.substr(0, 38), "Smith, Ann" + std::string(14, ' ') + "5550100     " + std::string("\xA5\x01", 2));
    EXPECT_EQ(records.substr(38, 12), "Jones, Bob  ");
    PngPicture shot = Shot();
    EXPECT_GT(shot.Count({137, 316, 166, 329}, kBlack), 10) << "Caps in the keyboard status panel";
    EXPECT_GT(shot.Count({171, 225, 200, 244}, kBlack), 5) << "the password's asterisks";

    run = Run("phones/PHONES.MAK", ":get lstNames.ListCount\n:click cmdLoad 5 5\n");
    EXPECT_EQ(run.out, "2\nSmith, Ann,5550100, 421 \nJones, Bob,5550199, 37 \n") << "read back when it starts";
}

TEST_F(DemoProgramsTest, TheChartDrawsItsBarsAndItsPieAndPrintsAPage) {
    const std::string pages = (scripts.path() / "pages").string();
    std::filesystem::create_directory(pages);
    constexpr win16::COLORREF kBlue = 0x00FF0000;    // QBColor(9): the wettest months
    constexpr win16::COLORREF kYellow = 0x0000FFFF;  // QBColor(14): the driest
    const win16::RECT chart{100, 100, 476, 314};

    Output run = Run("chart/CHART.MAK", ":get lblTotal.Caption\n:shot SHOT\n");
    EXPECT_EQ(run.out, "564 mm a year\n");
    PngPicture bars = Shot();
    EXPECT_GT(bars.Count(chart, kBlue), 2000) << "January's and December's bars";
    EXPECT_GT(bars.Count(chart, kYellow), 1000) << "June's and August's";
    EXPECT_GT(bars.Count(chart, kBlack), 500) << "the axes, the outlines and the months' names";

    run = Run("chart/CHART.MAK", ":click cmdPie 5 5\n:shot SHOT\n:click cmdPrint 5 5\n:answer OK\n",
              {"--printer", pages});
    EXPECT_EQ(run.out, "printed " + pages + "/page-0001.pdf\nMsgBox: The chart went to the printer.\n");
    PngPicture pie = Shot();
    EXPECT_GT(pie.Count(chart, kBlue), 2000);
    EXPECT_EQ(pie.At(335, 195), kBlue) << "January's slice, up from three o'clock";
}

// The notebook's tour (the README's pictures): a file opened through the Open form into a note of
// its own, the notes tiled, then the Edit menu, the list of file types and the system menu dropped.
TEST_F(DemoProgramsTest, TheNotebooksTourDropsItsMenusAndItsListsOverItsNotes) {
    constexpr win16::COLORREF kNavy = 0x00800000;    // the highlight
    constexpr win16::COLORREF kYellow = 0x0000FFFF;  // a folder
    WriteFile("TODO.TXT", "Buy milk\r\n");
    WriteFile("LETTER.TXT", "Dear Bob,\r\nthank you.\r\n");
    WriteFile("NOTES/OLD.TXT", "");
    std::ifstream script(kPrograms + "/notebook/tour.script");
    std::string tour(std::istreambuf_iterator<char>(script), {});
    for (size_t at = 0; (at = tour.find(":shot ", at)) != std::string::npos; at += 6)
        tour.insert(at + 6, scripts.path().string() + "/");
    Output run = Run("notebook/NOTEBOOK.MAK", tour);
    ASSERT_EQ(run.status, 0) << run.err;

    PngPicture notes = ReadPng(scripts.path() / "notebook.png");
    EXPECT_GT(notes.Count({64, 40, 98, 54}, kNavy), 300) << "the Edit menu's title on the bar";
    EXPECT_GT(notes.Count({227, 60, 229, 92}, kBlack), 25) << "the dropped menu's border, over the note's caption";
    EXPECT_GT(notes.Count({26, 84, 120, 112}, kBlack), 100) << "the letter, in the note above";
    EXPECT_GT(notes.Count({300, 62, 570, 78}, kNavy), 3000) << "the active note's caption";
    EXPECT_EQ(notes.Count({300, 262, 570, 278}, kNavy), 0) << "the other's";

    PngPicture finder = ReadPng(scripts.path() / "finder.png");
    EXPECT_GT(finder.Count({134, 357, 282, 370}, kNavy), 1200) << "the chosen type, at the top of the list";
    EXPECT_GT(finder.Count({134, 372, 282, 403}, kWhite), 2500) << "the others, over the note below";
    EXPECT_GT(finder.Count({134, 372, 282, 403}, kBlack), 200);
    EXPECT_GT(finder.Count({294, 148, 336, 180}, kYellow), 40) << "the folders' icons";
    EXPECT_GT(finder.Count({134, 172, 282, 204}, kBlack), 100) << "the text files, in the file list";

    PngPicture system = ReadPng(scripts.path() / "system.png");
    EXPECT_GT(system.Count({22, 40, 198, 56}, kNavy), 2000) << "Restore, at the top of the system menu";
    EXPECT_GT(system.Count({22, 58, 198, 180}, kWhite), 12000);
}

}  // namespace
