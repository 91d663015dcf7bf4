// MMSYSTEM called from programs: sndPlaySound's flags and MCI's command strings over .WAV files
// on the drives, heard as the speaker's waveform sounds, a wait passing on the machine's clock.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/vbhost/basic_fixture.h"
#include "win16/sound/sound_system.h"

namespace {

using namespace std::chrono_literals;

// A PCM wave file: 8-bit mono at 22050 samples a second, `milliseconds` long.
std::string WaveFile(int milliseconds) {
    auto little = [](uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    uint32_t samples = 22050u * static_cast<uint32_t>(milliseconds) / 1000;
    std::string data(samples, '\x90');
    return "RIFF" + little(36 + samples, 4) + "WAVEfmt " + little(16, 4) + little(1, 2) + little(1, 2) +
           little(22050, 4) + little(22050, 4) + little(1, 2) + little(8, 2) + "data" + little(samples, 4) + data;
}

constexpr const char* kMultimedia =
    "Declare Function sndPlaySound Lib \"MMSystem\" (lpsSound As Any, ByVal wFlag As Integer) As Integer\n"
    "Declare Function waveOutGetNumDevs Lib \"MMSystem\" () As Integer\n"
    "Declare Function mciSendString Lib \"mmsystem\" (ByVal lpstrCommand As String, ByVal lpstrReturnString "
    "As String, ByVal wReturnLength As Integer, ByVal hCallback As Integer) As Long\n"
    "Declare Function mciGetErrorString Lib \"MMSYSTEM.DLL\" (ByVal dwError As Long, ByVal lpstrBuffer As String, "
    "ByVal wLength As Integer) As Integer\n"
    // What the cases print: the error and the answer before its zero.
    "Function Mci$ (c$)\nb$ = String$(40, 0)\ne& = mciSendString(c$, b$, 40, 0)\n"
    "Mci$ = Str$(e&) + \" [\" + Left$(b$, InStr(b$, Chr$(0)) - 1) + \"]\"\nEnd Function\n";

class Multimedia : public BasicFixture {
protected:
    Multimedia() {
        std::filesystem::create_directories(HostPath("WINDOWS"));
        std::filesystem::create_directories(HostPath("SOUNDS"));
        WriteHostFile("WINDOWS/WIN.INI",
                      "[sounds]\r\nSystemAsterisk=chord.wav,Asterisk\r\n"
                      "SystemDefault=ding.wav,Default Beep\r\n");
        WriteHostFile("WINDOWS/CHORD.WAV", WaveFile(1000));
        WriteHostFile("WINDOWS/DING.WAV", WaveFile(200));
        WriteHostFile("SOUNDS/CHIMES.WAV", WaveFile(500));
        WriteHostFile("SOUNDS/NOTWAVE.WAV", "RIFF but not a wave");
        // A wait for a sound lets the machine's clock pass, as a script's run does.
        machine.sound().SetWaitUntil([this](std::chrono::system_clock::time_point moment) { clock->Set(moment); });
    }
    std::string Run(const std::string& body) {
        return RunModule(std::string(kMultimedia) + "Sub Main ()\n" + body + "\nEnd Sub\n");
    }
    // The waveform sounds started: each file's name, and how long it played in milliseconds.
    std::vector<std::string> Heard() {
        std::vector<std::string> heard;
        for (const win16::SoundedNote& note : machine.sound().sounded())
            if (note.wave)
                heard.push_back(
                    note.waveName + " " +
                    std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(note.length).count()) +
                    (note.loops ? " loops" : ""));
        return heard;
    }
};

TEST_F(Multimedia, SndPlaySoundPlaysFilesAndSystemSoundsAsItsFlagsSay) {
    auto start = clock->Now();
    EXPECT_EQ(Run("Debug.Print waveOutGetNumDevs(); sndPlaySound(ByVal \"C:\\SOUNDS\\CHIMES.WAV\", 1);\n"
                  "Debug.Print sndPlaySound(ByVal \"chimes.wav\", 16 + 1);\n"  // NOSTOP while one plays
                  "Debug.Print sndPlaySound(ByVal \"SystemAsterisk\", 0);\n"   // SYNC: it waits
                  "Debug.Print sndPlaySound(ByVal \"C:\\NONE.WAV\", 1);\n"     // the default instead
                  "Debug.Print sndPlaySound(ByVal \"C:\\SOUNDS\\NOTWAVE.WAV\", 2 + 1);\n"),
              " 1  1  0  1  0  0 ");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"C:\\SOUNDS\\CHIMES.WAV 0", "C:\\WINDOWS\\CHORD.WAV 1000",
                                                 "C:\\WINDOWS\\DING.WAV 200"}));
    EXPECT_EQ(clock->Now() - start, 1000ms);
}

TEST_F(Multimedia, ALoopPlaysUntilTheNextCallAndAWaveInMemoryPlaysAsAFile) {
    EXPECT_EQ(Run("Debug.Print sndPlaySound(ByVal \"C:\\SOUNDS\\CHIMES.WAV\", 8 + 1);\n"
                  "Open \"C:\\WINDOWS\\DING.WAV\" For Binary As #1\nw$ = Space$(LOF(1))\nGet #1, , w$\nClose #1\n"
                  "Debug.Print sndPlaySound(ByVal w$, 4 + 1); sndPlaySound(ByVal 0&, 0)\n"),
              " 1  1  1 \n");
    EXPECT_EQ(Heard(), (std::vector<std::string>{"C:\\SOUNDS\\CHIMES.WAV 0", " 0"}));
}

struct MciCase {
    const char* command;
    const char* answer;
};

TEST_F(Multimedia, MciCommandStringsOpenPlayAndAskAWaveAudioDevice) {
    constexpr MciCase kSteps[] = {
        {"open C:\\SOUNDS\\CHIMES.WAV type waveaudio alias chimes", " 0 [1]"},
        {"open c:\\sounds\\chimes.wav alias Chimes", " 289 []"},
        {"status chimes length", " 0 [500]"},
        {"play chimes", " 0 []"},
        {"status chimes mode", " 0 [playing]"},
        {"wait", ""},  // 600 ms of machine time
        {"status chimes mode", " 0 [stopped]"},
        {"status chimes position", " 0 [500]"},
        {"play chimes", " 0 []"},  // at its end: nothing to play
        {"seek chimes to start", " 0 []"},
        {"set chimes time format bytes", " 0 []"},
        {"status chimes length", " 0 [11025]"},
        {"play CHIMES from 2205 to 6615 wait", " 0 []"},
        {"status chimes position", " 0 [6615]"},
        {"set chimes time format frames", " 293 []"},
        {"close chimes", " 0 []"},
        {"status chimes mode", " 263 []"},
        {"play c:\\sounds\\chimes.wav wait", " 0 []"},
        {"sysinfo all quantity open", " 0 [0]"},
        {"status \"C:\\SOUNDS\\CHIMES.WAV\" length", " 0 [500]"},
        {"open C:\\MUSIC\\TUNE.MID", " 306 []"},
        {"open C:\\SOUNDS\\NONE.WAV", " 275 []"},
        {"open C:\\SOUNDS\\NOTWAVE.WAV", " 296 []"},
        {"open \"C:\\SOUNDS\\CHIMES.WAV", " 294 []"},
        {"rewind chimes", " 261 []"},
        {"sound SystemAsterisk", " 0 []"},
    };
    std::string body;
    std::string expected;
    for (const MciCase& step : kSteps) {
        if (std::string_view(step.command) == "wait") {
            body += "WaitAWhile\n";
            continue;
        }
        std::string command = step.command;
        for (size_t at = 0; (at = command.find('"', at)) != std::string::npos; at += 2) command.insert(at, "\"");
        body += "Debug.Print Mci(\"" + command + "\")\n";
        expected += std::string(step.answer) + "\n";
    }
    surroundings.onBeep = [this] { clock->Advance(600ms); };
    EXPECT_EQ(
        RunModule(std::string(kMultimedia) + "Sub WaitAWhile ()\nBeep\nEnd Sub\nSub Main ()\n" + body + "End Sub\n"),
        expected);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"C:\\SOUNDS\\CHIMES.WAV 500", "C:\\SOUNDS\\CHIMES.WAV 200",
                                                 "C:\\SOUNDS\\CHIMES.WAV 500", "C:\\WINDOWS\\CHORD.WAV 1000"}));
}

TEST_F(Multimedia, ErrorTextsAreCutToTheBufferAndAnAnswerThatDoesNotFitIsAnError) {
    EXPECT_EQ(Run("b$ = String$(12, \"-\")\nDebug.Print mciGetErrorString(275, b$, 9); Left$(b$, 8); Asc(Mid$(b$, 9))\n"
                  "Debug.Print mciGetErrorString(12345, b$, 12); Asc(b$)\n"
                  "r$ = Space$(2)\nDebug.Print mciSendString(\"open C:\\SOUNDS\\CHIMES.WAV alias x\", r$, 2, 0); "
                  "mciSendString(\"close x\", r$, 0, 0)\n"),
              " 1 The file 0 \n 0  0 \n 0  0 \n");
}

}  // namespace
