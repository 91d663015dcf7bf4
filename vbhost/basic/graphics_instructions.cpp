#include "vbhost/basic/graphics_instructions.h"

#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

namespace {

std::optional<GraphicsPoint> PointOf(const std::optional<CheckedPoint>& point, Frame& frame) {
    if (!point) return std::nullopt;
    return GraphicsPoint{point->x->DoubleValue(frame), point->y->DoubleValue(frame), point->step};
}

}  // namespace

size_t GraphicsStatement::Execute(Frame& frame, size_t here) const {
    ObjectName object = object_->ObjectValue(frame);
    GraphicsCall call{method_, PointOf(first_, frame), PointOf(second_, frame), {}, box_, filled_};
    for (const ExpressionNode& value : values_)
        call.values.push_back(value ? std::optional<double>(value->DoubleValue(frame)) : std::nullopt);
    frame.runtime.surroundings.Draw(object, call);
    return here + 1;
}

}  // namespace vbhost::basic
