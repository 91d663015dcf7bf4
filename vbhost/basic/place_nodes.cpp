#include "vbhost/basic/place_nodes.h"

#include <array>

#include "vbhost/basic/held_values.h"
#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

namespace {
constexpr size_t kMostDimensions = 60;
}

win16::SEGPTR ArrayElement::ElementOf(Frame& frame, const ArrayStorage& array) const {
    std::array<int32_t, kMostDimensions> indexes;
    size_t count = std::min(indexes_.size(), kMostDimensions);
    for (size_t i = 0; i < count; ++i) indexes[i] = indexes_[i]->LongValue(frame);
    return frame.runtime.ElementAddress(array, std::span<const int32_t>(indexes.data(), count));
}

win16::SEGPTR ArrayElement::Address(Frame& frame) const { return ElementOf(frame, array_.Storage(frame)); }

win16::BYTE* ArrayElement::Storage(Frame& frame) const {
    const ArrayStorage& array = array_.Storage(frame);
    if (array.bytes == nullptr) return nullptr;
    // The elements start the array's segment.
    return array.bytes + win16::OFFSETOF(ElementOf(frame, array));
}

win16::SEGPTR Field::Address(Frame& frame) const {
    win16::SEGPTR at = win16::FarAdvance(record_->AsPlace()->Address(frame), offset_);
    return type().base == BaseType::String ? FieldString(frame.runtime, at) : at;
}

int16_t ArrayBoundOf::IntegerValue(Frame& frame) const {
    const ArrayStorage& array = array_.Storage(frame);
    int32_t dimension = dimension_ ? dimension_->LongValue(frame) : 1;
    if (dimension < 1 || static_cast<size_t>(dimension) > array.bounds.size()) Raise(ErrorNumber::kSubscriptOutOfRange);
    const ArrayBound& bound = array.bounds[static_cast<size_t>(dimension - 1)];
    return upper_ ? bound.upper : bound.lower;
}

}  // namespace vbhost::basic
