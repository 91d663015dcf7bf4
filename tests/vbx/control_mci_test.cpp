// MMControl of MCI.VBX in programs: a .WAV file opened, played through the machine's speaker and
// stopped by the buttons and by Command, the events of each button in order (Click with Cancel,
// Completed with the MCI error), Done at the end of a play given with Notify, StatusUpdate, the
// buttons that AutoEnable enables, and MCI's errors in Error.
#include <gtest/gtest.h>

#include <string>

#include "tests/vbhost/program_fixture.h"
#include "win16/gdi/gdi_system.h"
#include "win16/machine.h"
#include "win16/sound/sound_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace {

// Half a second of 8-bit mono sound at 8000 samples a second.
std::string WaveFile() {
    auto put = [](std::string& bytes, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const uint32_t samples = 4000;
    std::string file = "RIFF";
    put(file, 36 + samples, 4);
    file += "WAVEfmt ";
    put(file, 16, 4);
    put(file, 1, 2);     // PCM
    put(file, 1, 2);     // mono
    put(file, 8000, 4);  // samples a second
    put(file, 8000, 4);  // bytes a second
    put(file, 1, 2);
    put(file, 8, 2);
    file += "data";
    put(file, samples, 4);
    for (uint32_t i = 0; i < samples; ++i) file.push_back(static_cast<char>(i % 16 < 8 ? 0xC0 : 0x40));
    return file;
}

constexpr const char* kForm = R"(VERSION 2.00
Begin Form Form1
   Width = 6000
   Height = 2000
   Begin MMControl MMControl1
      Left = 0
      Top = 0
      Width = 2700
      Height = 450
      UpdateInterval = 250
   End
End
Dim Keep As Integer
Sub Form_Load ()
    MMControl1.FileName = "C:\DING.WAV"
    MMControl1.Command = "Open"
    Debug.Print "open"; MMControl1.Mode; MMControl1.Length; MMControl1.Error; MMControl1.DeviceID > 0
End Sub
)";

class MmControlTest : public ProgramFixture {
protected:
    void StartWith(const std::string& code) {
        WriteHostFile("DING.WAV", WaveFile());
        Write("TEST.MAK", "FORM1.FRM\nMCI.VBX\n");
        Write("FORM1.FRM", std::string(kForm) + code);
        Start("TEST.MAK");
    }
    // A press and release with no time passing after it, so that a sound clicked on still plays.
    void ClickAt(const std::string& control, int x, int y) {
        const win16::POINT at = win16::ClientToScreen(
            Control(control).window, win16::POINT{static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)});
        win16::MoveMouse(at);
        win16::PressMouseButton(at);
        win16::ReleaseMouseButton(at);
        win16::DispatchWaitingMessages();
    }
    // The middle of button b (Prev 0, Next 1, Play 2, Pause 3, Back 4, Step 5, Stop 6, ...), the
    // control being 180 pixels wide, 20 a button.
    void ClickButton(int button) { ClickAt("MMControl1", button * 20 + 10, 15); }
    void ClickForm() { ClickAt("Form1", 300, 100); }
    win16::COLORREF GlyphPixel(int button) {
        // Every glyph has a pixel one left of the middle, in black while the button takes clicks.
        const win16::POINT at = win16::ClientToScreen(Control("MMControl1").window,
                                                      win16::POINT{static_cast<win16::INT16>(button * 20 + 9), 15});
        return machine.gdi().Pixel(at.x, at.y);
    }
    void Wait(int milliseconds) {
        clock->Advance(std::chrono::milliseconds(milliseconds));
        win16::DispatchWaitingMessages();
    }
};

constexpr const char* kEvents = R"(
Sub MMControl1_PlayClick (Cancel As Integer)
    Debug.Print "PlayClick"
End Sub
Sub MMControl1_PlayCompleted (Errorcode As Long)
    Debug.Print "PlayCompleted"; Errorcode; MMControl1.Mode
End Sub
Sub MMControl1_StopClick (Cancel As Integer)
    Debug.Print "StopClick"
    Cancel = Keep
End Sub
Sub MMControl1_StopCompleted (Errorcode As Long)
    Debug.Print "StopCompleted"; MMControl1.Mode
End Sub
)";

TEST_F(MmControlTest, ItsButtonsPlayAndStopTheFileWithTheirEventsInOrder) {
    StartWith(kEvents);
    EXPECT_EQ(OutcomeText(), "");
    EXPECT_EQ(debug, "open 525  500  0 -1 \n") << "stopped, 500 ms long";
    EXPECT_EQ(GlyphPixel(2), 0x000000u) << "Play takes a click";
    EXPECT_EQ(GlyphPixel(6), 0x808080u) << "Stop does not, while nothing plays";

    debug.clear();
    ClickButton(2);
    EXPECT_EQ(debug, "PlayClick\nPlayCompleted 0  526 \n");
    EXPECT_NE(machine.sound().PlayingWave(), nullptr) << "through the speaker";
    Wait(100);
    EXPECT_EQ(GlyphPixel(6), 0x000000u) << "Stop, while it plays";
    EXPECT_EQ(GlyphPixel(2), 0x808080u);

    debug.clear();
    ClickButton(6);
    EXPECT_EQ(debug, "StopClick\nStopCompleted 525 \n");
    EXPECT_EQ(machine.sound().PlayingWave(), nullptr);
}

TEST_F(MmControlTest, CancelInAButtonsClickKeepsItsCommandFromRunning) {
    StartWith(std::string(kEvents) +
              "Sub Form_Click ()\n    Keep = True\n    MMControl1.Command = \"Play\"\nEnd Sub\n");
    ClickForm();
    debug.clear();
    ClickButton(6);
    EXPECT_EQ(debug, "StopClick\n") << "cancelled: no stop, no Completed";
    EXPECT_NE(machine.sound().PlayingWave(), nullptr);
}

TEST_F(MmControlTest, NotifyBringsDoneWhenThePlayEndsAndStatusUpdateComesAtItsInterval) {
    StartWith(R"(
Sub Form_Click ()
    MMControl1.Notify = True
    MMControl1.Command = "Play"
End Sub
Sub MMControl1_Done (NotifyCode As Integer)
    Debug.Print "Done"; NotifyCode; MMControl1.NotifyValue; MMControl1.Position
End Sub
Sub MMControl1_StatusUpdate ()
    Debug.Print "Status"; MMControl1.Mode
End Sub
)");
    ClickForm();
    debug.clear();
    Wait(400);
    EXPECT_EQ(debug, "Status 526 \n") << "one StatusUpdate, 250 ms after the last";
    debug.clear();
    Wait(200);
    EXPECT_NE(debug.find("Done 1  1  500 \n"), std::string::npos) << "played to its end: " << debug;
}

TEST_F(MmControlTest, MciErrorsGoIntoErrorAndAnUnknownCommandIsRefused) {
    StartWith(R"(
Sub Form_Click ()
    MMControl1.Command = "Record"
    Debug.Print MMControl1.Error; MMControl1.ErrorMessage <> ""
    MMControl1.Command = "Close"
    Debug.Print MMControl1.Mode; MMControl1.CanPlay
    MMControl1.FileName = "C:\NONE.WAV"
    MMControl1.Command = "Open"
    Debug.Print MMControl1.Error; MMControl1.Mode
    On Error Resume Next
    MMControl1.Command = "Fly"
    Debug.Print Err
End Sub
)");
    debug.clear();
    ClickForm();
    EXPECT_EQ(debug, " 274 -1 \n 524  0 \n 275  524 \n 380 \n")
        << "the waveform device cannot record; a file not found";
}

TEST_F(MmControlTest, TheArrowKeysMoveAmongTheButtonsThatTakeClicksAndSpacePressesOne) {
    StartWith(std::string(kEvents) +
              "Sub MMControl1_NextGotFocus ()\n    Debug.Print \"NextGotFocus\"\nEnd Sub\n"
              "Sub MMControl1_PlayGotFocus ()\n    Debug.Print \"PlayGotFocus\"\nEnd Sub\n");
    win16::SetFocus(Control("MMControl1").window);
    win16::DispatchWaitingMessages();
    debug.clear();
    for (int i = 0; i < 2; ++i) {
        win16::PressKey(win16::VK_RIGHT);
        win16::ReleaseKey(win16::VK_RIGHT);
    }
    win16::PressKey(win16::VK_SPACE);
    win16::ReleaseKey(win16::VK_SPACE);
    win16::DispatchWaitingMessages();
    EXPECT_EQ(debug, "NextGotFocus\nPlayGotFocus\nPlayClick\nPlayCompleted 0  526 \n");
}

}  // namespace
