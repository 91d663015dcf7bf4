#include "win16/mmsystem/mci_strings.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/mmsystem/mci_devices.h"
#include "win16/mmsystem/mci_errors.h"
#include "win16/mmsystem/play_sound.h"
#include "win16/mmsystem/wave_files.h"
#include "win16/sound/sound_system.h"
#include "win16/user/message_box.h"
#include "win16/user/messages.h"

namespace win16 {

namespace {

constexpr DWORD MCIERR_DEVICE_OPEN = 265;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The words of a command: split at blanks, a quoted text one word.
DWORD SplitCommand(std::string_view text, std::vector<std::string>& words) {
    for (size_t at = 0; at < text.size();) {
        if (text[at] == ' ' || text[at] == '\t') {
            ++at;
        } else if (text[at] == '"') {
            size_t end = text.find('"', at + 1);
            if (end == std::string_view::npos) return MCIERR_NO_CLOSING_QUOTE;
            words.emplace_back(text.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            size_t end = text.find_first_of(" \t", at);
            if (end == std::string_view::npos) end = text.size();
            words.emplace_back(text.substr(at, end - at));
            at = end;
        }
    }
    return words.empty() ? MCIERR_MISSING_COMMAND_STRING : 0;
}

// One command being carried out: its words after the device's name, taken as they are read.
class Command {
public:
    Command(std::vector<std::string> words, SEGPTR answer, UINT answerLength)
        : words_(std::move(words)), answer_(answer), answerLength_(answerLength) {}

    const std::string& verb() const { return words_[0]; }
    bool HasDevice() const { return words_.size() > 1; }
    const std::string& device() const { return words_[1]; }
    size_t next = 2;

    bool AtEnd() const { return next >= words_.size(); }
    bool Accept(std::string_view keyword) {
        if (AtEnd() || Lower(words_[next]) != keyword) return false;
        ++next;
        return true;
    }
    // The flags every command takes.
    bool AcceptFlag() {
        if (Accept("wait")) return wait = true;
        if (Accept("notify")) return notify = true;
        return false;
    }
    std::optional<std::string> Word() { return AtEnd() ? std::nullopt : std::optional(words_[next++]); }
    DWORD Number(DWORD& value) {
        std::optional<std::string> word = Word();
        if (!word) return MCIERR_MISSING_PARAMETER;
        auto [end, error] = std::from_chars(word->data(), word->data() + word->size(), value);
        return error != std::errc{} || end != word->data() + word->size() ? MCIERR_BAD_INTEGER : 0;
    }
    // The rest of the words, lower case, as one item ("time format").
    std::string Rest() {
        std::string item;
        while (!AtEnd() && !Lower(words_[next]).starts_with("wait") && Lower(words_[next]) != "notify") {
            if (!item.empty()) item += ' ';
            item += Lower(words_[next++]);
        }
        return item;
    }
    DWORD Answer(std::string_view text) const {
        if (answer_ == 0 || answerLength_ == 0) return 0;
        if (text.size() + 1 > answerLength_) return MCIERR_PARAM_OVERFLOW;
        auto target = FarBytes(answer_, static_cast<DWORD>(text.size() + 1));
        std::copy(text.begin(), text.end(), target.begin());
        target[text.size()] = 0;
        return 0;
    }
    void ClearAnswer() const {
        if (answer_ != 0 && answerLength_ > 0) FarWriteByte(answer_, 0);
    }

    bool wait = false;
    bool notify = false;

private:
    std::vector<std::string> words_;
    SEGPTR answer_;
    UINT answerLength_;
};

MciDevices& Devices() { return Machine::Current().mci(); }

// The device type and the file of an element ("waveaudio!C:\A.WAV", "C:\A.WAV", "waveaudio").
DWORD ElementType(std::string_view element, std::optional<std::string> type, std::string& file) {
    size_t bang = element.find('!');
    if (bang != std::string_view::npos) {
        type = Lower(element.substr(0, bang));
        file = element.substr(bang + 1);
    } else if (!type && element.find('.') == std::string_view::npos) {
        type = Lower(element);  // a device opened by its type alone
    } else {
        file = element;
    }
    if (!type) {
        std::string extension = Lower(file.substr(file.rfind('.') + 1));
        if (extension == "wav") type = "waveaudio";
        else if (extension == "mid" || extension == "rmi") type = "sequencer";
        else return MCIERR_EXTENSION_NOT_FOUND;
    }
    if (*type == "waveaudio") return 0;
    static const char* const kOtherTypes[] = {"sequencer", "cdaudio", "videodisc", "vcr",     "animation",
                                              "overlay",   "scanner", "mmmovie",   "avivideo"};
    for (const char* other : kOtherTypes)
        if (*type == other) return MCIERR_DEVICE_NOT_INSTALLED;
    return MCIERR_INVALID_DEVICE_NAME;
}

DWORD OpenDevice(std::string_view element, std::optional<std::string> type, std::string name, bool closesWhenDone,
                 MciDevice*& opened) {
    std::string file;
    if (DWORD error = ElementType(element, type, file)) return error;
    if (Devices().Find(name) != nullptr) return name == element ? MCIERR_DEVICE_OPEN : MCIERR_DUPLICATE_ALIAS;
    std::optional<LoadedWave> sound;
    if (!file.empty()) {
        std::optional<std::string> path = FindWaveFile(file);
        if (!path) return MCIERR_FILE_NOT_FOUND;
        sound = ReadWaveFile(*path);
        if (!sound) return MCIERR_INVALID_FILE;
    }
    opened = &Devices().Open(std::move(name), std::move(sound), closesWhenDone);
    return 0;
}

DWORD Open(Command& command) {
    if (!command.HasDevice()) return MCIERR_MISSING_DEVICE_NAME;
    std::optional<std::string> type;
    std::string alias = command.device();
    while (!command.AtEnd()) {
        if (command.AcceptFlag() || command.Accept("shareable")) continue;
        if (command.Accept("type")) type = command.Word();
        else if (command.Accept("alias")) alias = command.Word().value_or("");
        else return MCIERR_UNRECOGNIZED_KEYWORD;
        if ((type && type->empty()) || alias.empty()) return MCIERR_MISSING_PARAMETER;
    }
    MciDevice* device = nullptr;
    if (DWORD error =
            OpenDevice(command.device(), type ? std::optional(Lower(*type)) : std::nullopt, alias, false, device))
        return error;
    return command.Answer(std::to_string(device->id));
}

// The device the command names; a file that no device has open is opened for the command.
DWORD DeviceOf(Command& command, MciDevice*& device) {
    if (!command.HasDevice()) return MCIERR_MISSING_DEVICE_NAME;
    Devices().Settle();
    device = Devices().Find(command.device());
    if (device != nullptr) return 0;
    const std::string& name = command.device();
    if (name.find_first_of(".!\\:") == std::string::npos) return MCIERR_INVALID_DEVICE_NAME;
    return OpenDevice(name, std::nullopt, name, true, device);
}

// A device opened for one command that does not play closes when the command is done.
DWORD Done(MciDevice& device, DWORD result) {
    if (device.closesWhenDone) Devices().Close(device);
    return result;
}

DWORD Play(Command& command) {
    MciDevice* device = nullptr;
    if (DWORD error = DeviceOf(command, device)) return error;
    if (!device->sound) return Done(*device, MCIERR_FILENAME_REQUIRED);
    DWORD from = device->ToUnits(device->position);
    DWORD to = device->ToUnits(device->Frames());
    while (!command.AtEnd()) {
        if (command.AcceptFlag()) continue;
        DWORD* bound = command.Accept("from") ? &from : command.Accept("to") ? &to : nullptr;
        if (bound == nullptr) return Done(*device, MCIERR_UNRECOGNIZED_KEYWORD);
        if (DWORD error = command.Number(*bound)) return Done(*device, error);
    }
    size_t first = device->FromUnits(from);
    size_t last = std::min(device->FromUnits(to), device->Frames());
    if (first > device->Frames() || first > last) return Done(*device, MCIERR_OUTOFRANGE);
    Devices().Play(*device, first, last, command.wait);
    Devices().Settle();
    return 0;
}

// stop, pause, resume, seek, close: commands that change where a device is.
DWORD Move(Command& command) {
    std::string verb = Lower(command.verb());
    if (verb == "close" && command.HasDevice() && Lower(command.device()) == "all") {
        Devices().CloseAll();
        return 0;
    }
    MciDevice* device = nullptr;
    if (DWORD error = DeviceOf(command, device)) return error;
    std::optional<size_t> seekTo;
    while (!command.AtEnd()) {
        if (command.AcceptFlag()) continue;
        if (verb != "seek" || !command.Accept("to")) return Done(*device, MCIERR_UNRECOGNIZED_KEYWORD);
        if (command.Accept("start")) {
            seekTo = 0;
        } else if (command.Accept("end")) {
            seekTo = device->Frames();
        } else {
            DWORD units = 0;
            if (DWORD error = command.Number(units)) return Done(*device, error);
            if (device->FromUnits(units) > device->Frames()) return Done(*device, MCIERR_OUTOFRANGE);
            seekTo = device->FromUnits(units);
        }
    }
    if (verb == "close") {
        Devices().Close(*device);
    } else if (verb == "stop") {
        Devices().Stop(*device);
        device->paused = false;
    } else if (verb == "pause") {
        Devices().Pause(*device);
    } else if (verb == "resume") {
        if (device->paused) Devices().Play(*device, device->position, device->playTo, false);
    } else {
        if (!seekTo) return Done(*device, MCIERR_MISSING_PARAMETER);
        Devices().Stop(*device);
        device->paused = false;
        device->position = *seekTo;
    }
    return 0;
}

const char* TimeFormatName(MciTimeFormat format) {
    switch (format) {
    case MciTimeFormat::Bytes: return "bytes";
    case MciTimeFormat::Samples: return "samples";
    default: return "milliseconds";
    }
}

// status, capability and info: questions with an answer.
DWORD Ask(Command& command) {
    MciDevice* device = nullptr;
    if (DWORD error = DeviceOf(command, device)) return error;
    std::string verb = Lower(command.verb());
    std::string item = command.Rest();
    while (command.AcceptFlag()) {}
    if (!command.AtEnd()) return Done(*device, MCIERR_UNRECOGNIZED_KEYWORD);
    if (item.empty()) return Done(*device, MCIERR_MISSING_PARAMETER);
    const WaveSound* wave = device->sound ? device->sound->wave.get() : nullptr;
    auto number = [](uint64_t value) { return std::to_string(value); };
    std::optional<std::string> answer;
    if (verb == "status") {
        size_t position = device->playing ? device->playFrom : device->position;
        if (item == "mode") answer = Devices().Mode(*device);
        else if (item == "length") answer = number(device->ToUnits(device->Frames()));
        else if (item == "position") answer = number(device->ToUnits(position));
        else if (item == "ready" || item == "media present") answer = "true";
        else if (item == "time format") answer = TimeFormatName(device->timeFormat);
        else if (item == "number of tracks" || item == "current track") answer = "1";
        else if (wave && item == "channels") answer = number(wave->channels);
        else if (wave && item == "samplespersec") answer = number(wave->samplesPerSecond);
        else if (wave && item == "bitspersample") answer = number(wave->bitsPerSample);
        else if (wave && item == "format tag") answer = "pcm";
    } else if (verb == "capability") {
        if (item == "can play" || item == "compound device" || item == "has audio" || item == "uses files")
            answer = "true";
        else if (item == "can record" || item == "can save" || item == "can eject" || item == "has video")
            answer = "false";
        else if (item == "device type") answer = "waveaudio";
    } else if (item == "product") {
        answer = "Waveform audio";
    } else if (item == "file") {
        answer = device->sound ? device->sound->path : "";
    }
    if (!answer) return Done(*device, MCIERR_UNRECOGNIZED_KEYWORD);
    return Done(*device, command.Answer(*answer));
}

DWORD Set(Command& command) {
    MciDevice* device = nullptr;
    if (DWORD error = DeviceOf(command, device)) return error;
    if (!command.Accept("time") || !command.Accept("format")) return Done(*device, MCIERR_UNRECOGNIZED_KEYWORD);
    std::optional<std::string> format = command.Word();
    if (!format) return Done(*device, MCIERR_MISSING_PARAMETER);
    std::string name = Lower(*format);
    if (name == "ms" || name == "milliseconds") device->timeFormat = MciTimeFormat::Milliseconds;
    else if (name == "bytes") device->timeFormat = MciTimeFormat::Bytes;
    else if (name == "samples") device->timeFormat = MciTimeFormat::Samples;
    else return Done(*device, MCIERR_BAD_TIME_FORMAT);
    return Done(*device, 0);
}

// "sound SystemAsterisk": a system sound, as sndPlaySound plays it.
DWORD PlaySystemSound(Command& command) {
    std::string name = command.HasDevice() ? command.device() : "SystemDefault";
    while (command.AcceptFlag()) {}
    if (!command.AtEnd()) return MCIERR_UNRECOGNIZED_KEYWORD;
    std::optional<std::string> file = SystemSoundFile(name);
    std::optional<LoadedWave> sound = LoadWaveFile(file.value_or(name));
    if (!sound) return MCIERR_FILE_NOT_FOUND;
    Sound& speaker = Machine::Current().sound();
    speaker.PlayWave(sound->wave, sound->path, false);
    if (command.wait) speaker.Wait(Machine::Current().time().Now() + sound->wave->Length());
    return 0;
}

DWORD SystemInformation(Command& command) {
    if (!command.HasDevice()) return MCIERR_MISSING_DEVICE_NAME;
    std::string type = Lower(command.device());
    if (type != "all" && type != "waveaudio") return MCIERR_INVALID_DEVICE_NAME;
    Devices().Settle();
    const auto& devices = Devices().devices();
    if (command.Accept("quantity"))
        return command.Answer(command.Accept("open") ? std::to_string(devices.size()) : "1");
    if (!command.Accept("name")) return MCIERR_UNRECOGNIZED_KEYWORD;
    DWORD index = 0;
    if (DWORD error = command.Number(index)) return error;
    if (!command.Accept("open")) return index == 1 ? command.Answer("waveaudio") : MCIERR_OUTOFRANGE;
    if (index == 0 || index > devices.size()) return MCIERR_OUTOFRANGE;
    return command.Answer(devices[index - 1]->name);
}

DWORD Carry(Command& command) {
    std::string verb = Lower(command.verb());
    if (verb == "open") return Open(command);
    if (verb == "play") return Play(command);
    if (verb == "stop" || verb == "pause" || verb == "resume" || verb == "seek" || verb == "close")
        return Move(command);
    if (verb == "status" || verb == "capability" || verb == "info") return Ask(command);
    if (verb == "set") return Set(command);
    if (verb == "sound") return PlaySystemSound(command);
    if (verb == "sysinfo") return SystemInformation(command);
    return MCIERR_UNRECOGNIZED_COMMAND;
}

}  // namespace

DWORD mciSendString(SEGPTR command, SEGPTR answer, UINT answerLength, HWND callback) {
    auto text = TerminatedText(command);
    std::vector<std::string> words;
    if (DWORD error = SplitCommand(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), words))
        return error;
    Command carried(std::move(words), answer, answerLength);
    carried.ClearAnswer();
    DWORD result = Carry(carried);
    if (result == 0 && carried.notify && callback != 0 && Lower(carried.verb()) != "play")
        PostMessage(callback, MM_MCINOTIFY, MCI_NOTIFY_SUCCESSFUL, 0);
    return result;
}

BOOL mciExecute(SEGPTR command) {
    DWORD error = mciSendString(command, 0, 0, 0);
    if (error == 0) return 1;
    MessageBox(0, MciErrorText(error), "MCI", MB_OK | MB_ICONHAND);
    return 0;
}

}  // namespace win16
