// The live speaker sounds as the WAV file does, keeps a tune's rhythm when a note comes late, and
// on a machine without an audio device says so once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "desktop/note_mixer.h"
#include "desktop/speaker.h"
#include "tests/support/temporary_folder.h"
#include "win16/machine.h"
#include "win16/sound/sound_system.h"

namespace {

using namespace std::chrono_literals;

class SpeakerTest : public ::testing::Test {
protected:
    win16::VirtualClock* clock = new win16::VirtualClock(std::chrono::system_clock::time_point{} + 1000h);
    win16::Machine machine{{}, std::unique_ptr<win16::TimeSource>(clock)};
    win16::Sound& sound = machine.sound();
};

TEST_F(SpeakerTest, TheMixedStreamIsTheWavFilesSamples) {
    desktop::NoteMixer mixer;
    sound.AddListener([&mixer](const win16::SoundedNote& note) { mixer.Add(note); });
    ASSERT_EQ(sound.Open(), 1);
    sound.SetVoiceSound(1, 440u << 16, 5);
    sound.SetVoiceSound(1, 0, 2);  // a rest
    sound.SetVoiceSound(1, (523u << 16) | 0x4000, 4);
    sound.Start();
    clock->Advance(100ms);
    sound.Beep();  // over the first note
    TemporaryFolder folder;
    sound.WriteWav(folder.path() / "tune.wav");
    std::ifstream file(folder.path() / "tune.wav", std::ios::binary);
    std::vector<win16::BYTE> wav((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr size_t kHeaderBytes = 44;
    ASSERT_GT(wav.size(), kHeaderBytes + 1000);
    std::vector<win16::BYTE> mixed(wav.size() - kHeaderBytes);
    // The device asks in pieces of its own size.
    for (size_t at = 0; at < mixed.size(); at += 512)
        mixer.Render(std::span(mixed).subspan(at, std::min<size_t>(512, mixed.size() - at)));
    auto differing = std::mismatch(mixed.begin(), mixed.end(), wav.begin() + kHeaderBytes);
    EXPECT_TRUE(differing.first == mixed.end())
        << "sample " << differing.first - mixed.begin() << " of " << mixed.size() << ": " << int{*differing.first}
        << " against " << int{static_cast<win16::BYTE>(*differing.second)};
}

TEST_F(SpeakerTest, ANoteTheStreamHasPassedStartsAtOnceAndTheTuneFollowsIt) {
    desktop::NoteMixer mixer;
    auto start = clock->Now();
    mixer.Add({1, 1000u << 16, 1, start, 10ms});
    std::vector<win16::BYTE> played(2205);  // 100 ms
    mixer.Render(played);
    // Two notes back to back, the first due 50 ms ago by the machine's clock.
    mixer.Add({1, 1000u << 16, 1, start + 50ms, 10ms});
    mixer.Add({1, 1000u << 16, 1, start + 60ms, 10ms});
    std::vector<win16::BYTE> next(2205);
    mixer.Render(next);
    auto sounding = [&](size_t from, size_t to) {
        return std::any_of(next.begin() + from, next.begin() + to, [](win16::BYTE b) { return b != 128; });
    };
    EXPECT_TRUE(sounding(0, 441)) << "the late note and the one after it sound at once, 20 ms together";
    EXPECT_FALSE(sounding(442, next.size()));
}

TEST_F(SpeakerTest, AWaveThatLoopsSoundsFromItsSamplesUntilItIsCutOff) {
    desktop::NoteMixer mixer;
    sound.AddListener([&mixer](const win16::SoundedNote& note) { mixer.Add(note); });
    sound.AddCutListener([&mixer](auto, bool waves) { mixer.Cut(waves); });
    auto wave = std::make_shared<win16::WaveSound>();
    wave->samplesPerSecond = 11025;  // half the speaker's rate: every frame twice
    wave->data = {0x80 + 40, 0x80 - 40, 0x80 + 20};
    sound.PlayWave(wave, "C:\\LOOP.WAV", true);
    std::vector<win16::BYTE> first(12);
    mixer.Render(first);
    EXPECT_EQ(first, (std::vector<win16::BYTE>{168, 168, 88, 88, 148, 148, 168, 168, 88, 88, 148, 148}));
    sound.StopWaves();
    std::vector<win16::BYTE> after(4);
    mixer.Render(after);
    EXPECT_EQ(after, std::vector<win16::BYTE>(4, 128));
}

TEST_F(SpeakerTest, WithoutAnAudioDeviceTheSpeakerSaysSoOnceAndStaysQuiet) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream err;
    {
        desktop::Speaker speaker(sound, err);
        sound.Beep();
        sound.Beep();
        EXPECT_EQ(speaker.QuietFrom(), std::nullopt);
    }
    unsetenv("SDL_AUDIODRIVER");
    std::string said = err.str();
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
