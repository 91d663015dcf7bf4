// Running procedures: a frame's instructions with its error handler, and calls with their
// arguments bound as Visual Basic binds them.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "vbhost/basic/expression.h"
#include "vbhost/basic/place_nodes.h"
#include "vbhost/basic/runtime.h"

namespace vbhost::basic {

// Calls deeper than this are error 28, Out of stack space.
constexpr int kMaximumCallDepth = 2000;

// One argument of a call, as the checker bound it.
struct BoundArgument {
    enum class Mode : uint8_t {
        Reference,  // the variable itself (ByRef)
        Array,      // a whole array, A()
        Value,      // a copy of a value (ByVal, or an expression passed ByRef)
        Object,     // a form or control
    };
    Mode mode = Mode::Value;
    ExpressionNode expression;
    std::optional<ArrayAccess> array;
};

// Runs the frame's instructions from the first; errors go to its handler, or up to the caller.
void RunFrame(Frame& frame);

// Calls the procedure from the caller's frame; gives the function's result.
Scalar Invoke(Frame& caller, const Procedure& procedure, std::span<const BoundArgument> arguments);

// Calls an event procedure with the host's values, each passed by reference: changed values
// come back in `arguments`. `me`: the instance of its form it runs for.
void InvokeWithValues(Runtime& runtime, const Procedure& procedure, std::span<Scalar> arguments, const ObjectName& me);

// A variable's value as a Scalar (not for records).
Scalar LoadScalar(Frame& frame, const TypeRef& type, win16::SEGPTR address);
void StoreScalarAt(Frame& frame, const TypeRef& type, win16::SEGPTR address, const Scalar& value);

}  // namespace vbhost::basic
