#include "vbhost/basic/file_instructions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "vbhost/basic/date_serial.h"
#include "vbhost/basic/dos_calls.h"
#include "vbhost/basic/held_values.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

namespace {
constexpr int32_t kDefaultRecordLength = 128;

std::optional<int32_t> PositionOf(const ExpressionNode& position, Frame& frame) {
    if (!position) return std::nullopt;
    return position->LongValue(frame);
}

bool IsDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// #yyyy-mm-dd hh:mm:ss#, either half left out.
Scalar DateOfField(const std::string& field) {
    std::string inside = field.substr(1, field.size() - 2);
    double serial = 0;
    size_t time = inside.find(':') == std::string::npos ? inside.size() : inside.rfind(' ', inside.find(':'));
    if (time == std::string::npos) time = 0;
    std::string day = inside.substr(0, time);
    if (day.size() == 10 && day[4] == '-' && day[7] == '-' && IsDigits(day.substr(0, 4)) &&
        IsDigits(day.substr(5, 2)) && IsDigits(day.substr(8, 2)))
        serial = DateSerial(std::stoi(day.substr(0, 4)), std::stoi(day.substr(5, 2)), std::stoi(day.substr(8, 2)));
    else if (!day.empty()) return field;
    if (time < inside.size()) serial += TimeValue(inside.substr(time));
    return Date{serial};
}

// An unquoted field read into a Variant: as Write # wrote it (a number, #NULL#, a #date#), or
// else the text.
Scalar VariantOfField(const std::string& field) {
    if (field.empty()) return Empty{};
    if (field == "#NULL#") return Null{};
    if (field.size() > 2 && field.front() == '#' && field.back() == '#') return DateOfField(field);
    std::optional<double> number = NumberOfText(field);
    if (!number) return field;
    if (*number == std::trunc(*number) && std::fabs(*number) <= 2147483647.0) {
        if (std::fabs(*number) <= 32767) return static_cast<int16_t>(*number);
        return static_cast<int32_t>(*number);
    }
    return *number;
}

}  // namespace

size_t OpenFileStatement::Execute(Frame& frame, size_t here) const {
    std::string path = path_->StringValue(frame);
    int16_t number = number_->IntegerValue(frame);
    int32_t recordLength = recordLength_ ? recordLength_->LongValue(frame) : kDefaultRecordLength;
    frame.runtime.files.Open(path, mode_, access_, sharing_, number, recordLength);
    return here + 1;
}

size_t CloseFiles::Execute(Frame& frame, size_t here) const {
    if (numbers_.empty()) {
        if (win16::WORD error = frame.runtime.files.CloseAll()) Raise(ErrorOfDos(error));
    }
    for (const ExpressionNode& number : numbers_) frame.runtime.files.Close(number->IntegerValue(frame));
    return here + 1;
}

size_t InputFields::Execute(Frame& frame, size_t here) const {
    int16_t number = number_->IntegerValue(frame);
    for (const ExpressionNode& target : targets_) {
        const Place& place = *target->AsPlace();
        bool variant = place.kind() == ValueKind::Variant;
        bool text = place.kind() == ValueKind::String || variant;
        bool quoted = false;
        std::string field = frame.runtime.files.ReadField(number, text, &quoted);
        if (variant) place.StoreScalar(frame, quoted ? Scalar{field} : VariantOfField(field));
        else if (text) place.StoreScalar(frame, field);
        else place.StoreScalar(frame, ParseVal(field));
    }
    return here + 1;
}

size_t LineInput::Execute(Frame& frame, size_t here) const {
    int16_t number = number_->IntegerValue(frame);
    target_->AsPlace()->StoreScalar(frame, frame.runtime.files.ReadLine(number));
    return here + 1;
}

void GetPut::Get(Frame& frame, int16_t number, std::optional<int32_t> position) const {
    ProgramFiles& files = frame.runtime.files;
    const Place& place = *variable_->AsPlace();
    if (place.type().base == BaseType::String) {
        if (files.IsRandom(number)) {
            std::string record = files.Get(number, position, static_cast<size_t>(files.RecordLength(number)));
            size_t length = record.size() < 2 ? 0
                                              : static_cast<unsigned char>(record[0]) |
                                                    static_cast<size_t>(static_cast<unsigned char>(record[1])) << 8;
            place.StoreScalar(frame, record.size() < 2 ? std::string() : record.substr(2, length));
            return;
        }
        // Binary: as many bytes as the string holds now.
        size_t length = place.StringValue(frame).size();
        place.StoreScalar(frame, files.Get(number, position, length));
        return;
    }
    if (HoldsStrings(place.type())) {
        bool random = files.IsRandom(number);
        size_t size = random ? static_cast<size_t>(files.RecordLength(number))
                             : FileBytes(frame.runtime, place.type(), place.Address(frame), false).size();
        std::string bytes = files.Get(number, position, size);
        std::string_view rest = bytes;
        ReadFileBytes(frame.runtime, place.type(), place.Address(frame), rest, random);
        return;
    }
    win16::WORD size = SizeOf(place.type());
    std::string bytes = files.Get(number, position, size);
    auto into = frame.runtime.Bytes(place.Address(frame), size);
    std::memcpy(into.data(), bytes.data(), bytes.size());
}

void GetPut::Put(Frame& frame, int16_t number, std::optional<int32_t> position) const {
    ProgramFiles& files = frame.runtime.files;
    const Place& place = *variable_->AsPlace();
    if (place.type().base == BaseType::String) {
        std::string text = place.StringValue(frame);
        if (files.IsRandom(number)) {
            auto length = static_cast<win16::WORD>(text.size());
            text.insert(0, {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)});
        }
        files.Put(number, position, text);
        return;
    }
    if (HoldsStrings(place.type())) {
        files.Put(number, position,
                  FileBytes(frame.runtime, place.type(), place.Address(frame), files.IsRandom(number)));
        return;
    }
    auto bytes = frame.runtime.Bytes(place.Address(frame), SizeOf(place.type()));
    files.Put(number, position, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

size_t GetPut::Execute(Frame& frame, size_t here) const {
    int16_t number = number_->IntegerValue(frame);
    std::optional<int32_t> position = PositionOf(position_, frame);
    if (put_) Put(frame, number, position);
    else Get(frame, number, position);
    return here + 1;
}

size_t SeekFile::Execute(Frame& frame, size_t here) const {
    int16_t number = number_->IntegerValue(frame);
    frame.runtime.files.Seek(number, position_->LongValue(frame));
    return here + 1;
}

size_t RenameFile::Execute(Frame& frame, size_t here) const {
    std::string from = from_->StringValue(frame);
    frame.runtime.files.Rename(from, to_->StringValue(frame));
    return here + 1;
}

}  // namespace vbhost::basic
