#include "vbhost/basic/interpreter_core.h"

#include <cstring>

#include "vbhost/basic/object_values.h"
#include "vbhost/basic/run_time_error.h"

namespace vbhost::basic {

namespace {

// Counts the calls in progress, for error 28.
class CallDepth {
public:
    explicit CallDepth(Runtime& runtime) : runtime_(runtime) {
        runtime.Poll();
        if (runtime.depth >= kMaximumCallDepth || runtime.nativeStack.NearlyFull())
            Raise(ErrorNumber::kOutOfStackSpace);
        ++runtime.depth;
    }
    ~CallDepth() { --runtime_.depth; }
    CallDepth(const CallDepth&) = delete;
    CallDepth& operator=(const CallDepth&) = delete;

private:
    Runtime& runtime_;
};

const InstructionSite& SiteOf(const Frame& frame) { return frame.procedure.sites[frame.current]; }

// Where the error goes: to the statement after the failing one, to the handler, or (rethrown)
// to the caller.
size_t Handle(Frame& frame, RuntimeError& error) {
    if (!error.located()) error.Locate(frame.procedure.module->file, SiteOf(frame).line);
    Runtime& runtime = frame.runtime;
    runtime.errorNumber = error.number();
    if (frame.inHandler || frame.handler == Frame::Handler::None) throw;
    runtime.errorLine = SiteOf(frame).lineNumber;
    if (frame.handler == Frame::Handler::ResumeNext) return frame.current + 1;
    frame.inHandler = true;
    frame.errorAt = frame.current;
    return frame.handlerTarget;
}

template <typename T>
void Put(win16::BYTE* bytes, T value) {
    std::memcpy(bytes, &value, sizeof value);
}

// A number's value straight into a parameter of a number type, without a Scalar between them;
// false for any other value or parameter.
bool StoreNumber(Frame& caller, const Expression& value, const TypeRef& type, win16::BYTE* bytes) {
    if (value.kind() > ValueKind::Currency) return false;
    switch (type.base) {
    case BaseType::Integer: Put(bytes, value.IntegerValue(caller)); return true;
    case BaseType::Long: Put(bytes, value.LongValue(caller)); return true;
    case BaseType::Single: Put(bytes, value.SingleValue(caller)); return true;
    case BaseType::Double: Put(bytes, value.DoubleValue(caller)); return true;
    case BaseType::Currency: Put(bytes, value.CurrencyValue(caller).scaled); return true;
    default: return false;
    }
}

Scalar ResultOf(Frame& frame) {
    const Procedure& procedure = frame.procedure;
    if (!procedure.isFunction) return int16_t{0};
    return LoadScalar(frame, procedure.result, frame.slots[procedure.resultSlot].address);
}

}  // namespace

void RunFrame(Frame& frame) {
    const auto& code = frame.procedure.code;
    size_t next = 0;
    while (next < code.size()) {
        try {
            while (next < code.size()) {
                frame.current = next;
                next = code[next]->Execute(frame, next);
            }
        } catch (RuntimeError& error) {
            next = Handle(frame, error);
        } catch (ProgramFault& fault) {
            if (!fault.located()) fault.Locate(frame.procedure.module->file, SiteOf(frame).line);
            throw;
        } catch (const std::exception& error) {
            // A fault of the host's own (a bad far pointer, no memory): the program ends here.
            ProgramFault fault(error.what());
            fault.Locate(frame.procedure.module->file, SiteOf(frame).line);
            throw fault;
        }
    }
}

Scalar Invoke(Frame& caller, const Procedure& procedure, std::span<const BoundArgument> arguments) {
    CallDepth depth(caller.runtime);
    Frame frame(caller.runtime, procedure);
    // A form's code calls its own procedures for the instance it runs for.
    if (procedure.module == caller.procedure.module) frame.me = caller.me;
    else if (procedure.module->form) frame.me.form = *procedure.module->form;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ParameterLayout& parameter = procedure.parameters[i];
        const BoundArgument& argument = arguments[i];
        if (argument.mode == BoundArgument::Mode::Object) {
            ObjectName object = argument.expression->ObjectValue(caller);
            if (!IsOfClass(caller, object, parameter.objectClass)) Raise(ErrorNumber::kTypeMismatch);
            frame.objects[parameter.slot] = std::move(object);
            continue;
        }
        Slot& slot = frame.slots[parameter.slot];
        switch (argument.mode) {
        case BoundArgument::Mode::Reference: slot.address = argument.expression->AsPlace()->Address(caller); break;
        case BoundArgument::Mode::Array: slot.array = &argument.array->Storage(caller); break;
        default: {
            if (!parameter.byValue) slot = frame.Temporary(procedure.locals[parameter.slot]);
            if (slot.bytes != nullptr && StoreNumber(caller, *argument.expression, parameter.type, slot.bytes)) break;
            Scalar value = argument.expression->Evaluate(caller);
            StoreScalarAt(frame, parameter.type, slot.address, value);
            break;
        }
        }
    }
    RunFrame(frame);
    return ResultOf(frame);
}

void InvokeWithValues(Runtime& runtime, const Procedure& procedure, std::span<Scalar> arguments, const ObjectName& me) {
    CallDepth depth(runtime);
    Frame frame(runtime, procedure);
    frame.me = me;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ParameterLayout& parameter = procedure.parameters[i];
        if (parameter.array) Raise(ErrorNumber::kTypeMismatch);
        // An event's control (DragDrop's Source) comes as its ControlHandle.
        if (parameter.object) {
            ObjectName object = runtime.surroundings.ObjectOf(
                static_cast<vbapi::ControlHandle>(static_cast<uint32_t>(ToLong(arguments[i]))));
            if (!IsOfClass(frame, object, parameter.objectClass)) Raise(ErrorNumber::kTypeMismatch);
            frame.objects[parameter.slot] = std::move(object);
            continue;
        }
        Slot& slot = frame.slots[parameter.slot];
        if (!parameter.byValue) slot = frame.Temporary(procedure.locals[parameter.slot]);
        StoreScalarAt(frame, parameter.type, slot.address, arguments[i]);
    }
    RunFrame(frame);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const ParameterLayout& parameter = procedure.parameters[i];
        if (!parameter.byValue && !parameter.object)
            arguments[i] = LoadScalar(frame, parameter.type, frame.slots[parameter.slot].address);
    }
}

}  // namespace vbhost::basic
