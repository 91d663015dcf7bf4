#include "vbhost/basic/file_instructions.h"

#include <cstring>

#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

namespace {
constexpr int32_t kDefaultRecordLength = 128;

std::optional<int32_t> PositionOf(const ExpressionNode& position, Frame& frame) {
    if (!position) return std::nullopt;
    return position->LongValue(frame);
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
    if (numbers_.empty()) frame.runtime.files.CloseAll();
    for (const ExpressionNode& number : numbers_) frame.runtime.files.Close(number->IntegerValue(frame));
    return here + 1;
}

size_t InputFields::Execute(Frame& frame, size_t here) const {
    int16_t number = number_->IntegerValue(frame);
    for (const ExpressionNode& target : targets_) {
        const Place& place = *target->AsPlace();
        bool text = place.kind() == ValueKind::String;
        std::string field = frame.runtime.files.ReadField(number, text);
        if (text) place.StoreScalar(frame, field);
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
