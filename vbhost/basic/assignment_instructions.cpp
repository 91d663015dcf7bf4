#include "vbhost/basic/assignment_instructions.h"

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/value_nodes.h"

namespace vbhost::basic {

size_t AppendAssign::Execute(Frame& frame, size_t here) const {
    // The pieces first, so that a piece's error or one too many characters leaves the string as it was.
    std::string tail;
    for (const ExpressionNode& piece : pieces_) tail += TextForJoining(*piece, frame);
    const HostString string = vbapi::StringAtSlot(target_->AsPlace()->Address(frame));
    if (!frame.runtime.strings().Append(string, tail)) Raise(ErrorNumber::kOutOfStringSpace);
    return here + 1;
}

size_t AlignedAssign::Execute(Frame& frame, size_t here) const {
    const Place& target = *target_->AsPlace();
    std::string text = value_->StringValue(frame);
    size_t width = target.StringValue(frame).size();
    text.resize(std::min(text.size(), width));
    std::string blanks(width - text.size(), ' ');
    target.StoreScalar(frame, right_ ? blanks + text : text + blanks);
    return here + 1;
}

size_t MidAssign::Execute(Frame& frame, size_t here) const {
    const Place& target = *target_->AsPlace();
    std::string text = target.StringValue(frame);
    int32_t start = start_->LongValue(frame);
    int32_t length = length_ ? length_->LongValue(frame) : INT32_MAX;
    std::string value = value_->StringValue(frame);
    if (start < 1 || static_cast<size_t>(start) > text.size() || length < 0) Raise(ErrorNumber::kIllegalFunctionCall);
    size_t at = static_cast<size_t>(start - 1);
    size_t count = std::min({value.size(), text.size() - at, static_cast<size_t>(length)});
    text.replace(at, count, value.substr(0, count));
    target.StoreScalar(frame, text);
    return here + 1;
}

size_t ReDim::Execute(Frame& frame, size_t here) const {
    std::vector<ArrayBound> bounds;
    for (const BoundExpressions& bound : bounds_) {
        int32_t lower = bound.lower ? bound.lower->LongValue(frame) : base_;
        int32_t upper = bound.upper->LongValue(frame);
        // Subscripts are Integers.
        if (lower < -32768 || lower > 32767 || upper < -32768 || upper > 32767)
            Raise(ErrorNumber::kSubscriptOutOfRange);
        bounds.push_back({static_cast<int16_t>(lower), static_cast<int16_t>(upper)});
    }
    ArrayStorage& array = array_.Storage(frame);
    if (!array.dynamic) Raise(ErrorNumber::kDuplicateDefinition);  // a fixed array passed as A()
    if (preserve_ && !array.bounds.empty()) {
        frame.runtime.ResizeArray(array, std::move(bounds));
        return here + 1;
    }
    frame.runtime.FreeArray(array);
    frame.runtime.AllocateArray(array, std::move(bounds));
    return here + 1;
}

size_t Erase::Execute(Frame& frame, size_t here) const {
    ArrayStorage& array = array_.Storage(frame);
    if (array.dynamic) frame.runtime.FreeArray(array);
    else frame.runtime.ClearArray(array);
    return here + 1;
}

}  // namespace vbhost::basic
