// The machine's SOUND state: the device, its voices with their queues of notes, the waveform
// sounds that MMSYSTEM plays, and what has been started playing, which can be written out as a
// WAV file.
#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win16/sound/sound_configuration.h"
#include "win16/sound/wave_sound.h"
#include "win16/types.h"

namespace win16 {

class Machine;

// The sound driver's error results.
constexpr INT16 S_SERDVNA = -1;  // device not available
constexpr INT16 S_SEROFM = -2;   // out of memory
constexpr INT16 S_SERMACT = -3;  // music active
constexpr INT16 S_SERQFUL = -4;  // queue full
constexpr INT16 S_SERBDNT = -5;  // invalid note
constexpr INT16 S_SERDLN = -6;   // invalid note length
constexpr INT16 S_SERDCC = -7;   // invalid note count
constexpr INT16 S_SERDTP = -8;   // invalid tempo
constexpr INT16 S_SERDVL = -9;   // invalid volume
constexpr INT16 S_SERDMD = -10;  // invalid mode
constexpr INT16 S_SERDSH = -11;  // invalid shape
constexpr INT16 S_SERDPT = -12;  // invalid pitch
constexpr INT16 S_SERDFQ = -13;  // invalid frequency
constexpr INT16 S_SERDDR = -14;  // invalid duration
constexpr INT16 S_SERDSR = -15;  // invalid source
constexpr INT16 S_SERDST = -16;  // invalid state

constexpr INT16 kDefaultVoiceQueueBytes = 192;
// What one note takes of its voice's queue.
constexpr INT16 kVoiceQueueEntryBytes = 6;

// A note that has been started: from `start`, for `length`, at `frequency` (hertz in the high
// word, the fraction in the low word; 0 is a rest); or a waveform sound.
struct SoundedNote {
    INT16 voice;
    DWORD frequency;
    INT16 duration;  // clock ticks, as queued
    std::chrono::system_clock::time_point start;
    std::chrono::microseconds length;
    bool isBeep = false;                              // MessageBeep's tone, not a note a program queued
    std::shared_ptr<const WaveSound> wave = nullptr;  // its samples, in place of a note's tone
    std::string waveName = {};                        // the file's full DOS name; empty from memory
    bool loops = false;                               // a wave that plays again until it is cut off
};

class Sound {
public:
    explicit Sound(Machine& machine);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // The number of voices, or S_SERDVNA while another program holds the device. The program
    // that holds it may open it again.
    INT16 Open();
    // Stops, flushes and gives the device up.
    void Close();
    // A new, empty queue; S_SERMACT while notes sound, unless the size is the one it has.
    INT16 SetVoiceQueueSize(INT16 voice, INT16 bytes);
    // Queues a note of `duration` clock ticks (18.2 a second); once started, a voice plays new
    // notes at once, after those still sounding.
    INT16 SetVoiceSound(INT16 voice, DWORD frequency, INT16 duration);
    // Every voice plays its queue, one note after another, from now on.
    INT16 Start();
    // Cuts off what is sounding and flushes the queues.
    INT16 Stop();

    // The system beep: a short tone on the speaker, whoever holds the device.
    void Beep();

    // Plays a waveform sound from now on, cutting off the one still playing.
    void PlayWave(std::shared_ptr<const WaveSound> wave, std::string name, bool loops);
    void StopWaves();
    // When the waveform sound playing now ends (the end of time for one that loops); none when
    // none plays.
    std::optional<std::chrono::system_clock::time_point> WaveEnds() const;
    // The waveform sound playing now; null when none plays.
    const WaveSound* PlayingWave() const;

    // How the machine lets time pass while a program waits for a sound to end: a script's clock
    // moves on, the live window waits. Without one, waiting returns at once.
    using WaitUntil = std::function<void(std::chrono::system_clock::time_point moment)>;
    void SetWaitUntil(WaitUntil wait) { waitUntil_ = std::move(wait); }
    void Wait(std::chrono::system_clock::time_point moment);

    // Told of every note as it is started, beeps included, so that a live speaker or a script's
    // output can follow what the machine plays.
    using NoteListener = std::function<void(const SoundedNote& note)>;
    void AddListener(NoteListener listener) { listeners_.push_back(std::move(listener)); }
    // Told when what was started is cut off from a moment on: the waveform sounds, or the notes.
    using CutListener = std::function<void(std::chrono::system_clock::time_point from, bool waves)>;
    void AddCutListener(CutListener listener) { cutListeners_.push_back(std::move(listener)); }

    bool isOpen() const { return open_; }
    int openAttempts() const { return openAttempts_; }
    size_t QueuedNotes(INT16 voice) const;
    // Every note started so far, in the order started; a stop cuts off what had not yet sounded.
    const std::vector<SoundedNote>& sounded() const { return sounded_; }
    // The sounded notes as square waves, 8-bit mono, from the first note's start to the last
    // note's end. Throws std::runtime_error when the file cannot be written.
    void WriteWav(const std::filesystem::path& path) const;

private:
    struct QueuedNote {
        DWORD frequency;
        INT16 duration;
    };
    struct Voice {
        INT16 queueBytes = kDefaultVoiceQueueBytes;
        std::vector<QueuedNote> queue;
        std::chrono::system_clock::time_point playsUntil;
    };

    bool IsVoice(INT16 voice) const;
    Voice* Find(INT16 voice);
    bool MusicActive() const;
    void Play(INT16 voice, const QueuedNote& note);
    void Sounded(const SoundedNote& note);
    // Cuts off the waves or the notes from `now` on.
    void Cut(std::chrono::system_clock::time_point now, bool waves);

    Machine& machine_;
    int refusalsLeft_;
    int openAttempts_ = 0;
    bool open_ = false;
    bool started_ = false;
    std::vector<Voice> voices_;
    std::vector<SoundedNote> sounded_;
    std::vector<NoteListener> listeners_;
    std::vector<CutListener> cutListeners_;
    WaitUntil waitUntil_;
};

// The Windows API over the current machine's sound device.
INT16 OpenSound();
void CloseSound();
INT16 SetVoiceQueueSize(INT16 voice, INT16 bytes);
INT16 SetVoiceSound(INT16 voice, DWORD frequency, INT16 duration);
INT16 StartSound();
INT16 StopSound();

}  // namespace win16
