#include "vbhost/basic/call_nodes.h"

#include <array>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/source_text.h"
#include "win16/memory/far_memory.h"

namespace vbhost::basic {

namespace {

TypeRef TypeOfValue(const Scalar& value) {
    static constexpr BaseType kBases[] = {BaseType::Integer, BaseType::Long,     BaseType::Single,
                                          BaseType::Double,  BaseType::Currency, BaseType::String,
                                          BaseType::Variant, BaseType::Variant,  BaseType::Variant};
    return TypeRef{kBases[value.index()]};
}

[[noreturn]] void RaiseForCall(const CallError& error) {
    switch (error.kind()) {
    case CallError::Kind::CallingConvention: Raise(ErrorNumber::kBadDllCallingConvention);
    case CallError::Kind::OutOfStringSpace: Raise(ErrorNumber::kOutOfStringSpace);
    default: throw ProgramFault(error.what());
    }
}

char CodeOf(const Builtin& builtin, size_t index) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(builtin.parameters[index])));
}

Scalar ArgumentOfCode(char code, const Expression& argument, Frame& frame) {
    switch (code) {
    case 'i': return argument.IntegerValue(frame);
    case 'l': return argument.LongValue(frame);
    case 'f': return argument.SingleValue(frame);
    case 'd': return argument.DoubleValue(frame);
    case 'c': return argument.CurrencyValue(frame);
    case 't': return argument.StringValue(frame);
    case 's': return VariantToText(argument.Evaluate(frame));
    case 'n': {
        Scalar value = argument.Evaluate(frame);
        return argument.kind() == ValueKind::Variant ? NumericOfVariant(value) : value;
    }
    default: return argument.Evaluate(frame);
    }
}

// A Variant's value as the argument of a code.
Scalar VariantArgument(char code, const Scalar& value) {
    switch (code) {
    case 'i': return VariantToInteger(value);
    case 'l': return VariantToLong(value);
    case 'f': return VariantToSingle(value);
    case 'd': return VariantToDouble(value);
    case 'c': return VariantToCurrency(value);
    case 't':
    case 's': return VariantToText(value);
    case 'n': return NumericOfVariant(value);
    default: return value;
    }
}

constexpr size_t kArgumentsInPlace = 8;

}  // namespace

Scalar DeclaredCall::Evaluate(Frame& frame) const {
    Runtime& runtime = frame.runtime;
    const Declaration& declaration = runtime.declarations[declaration_];
    if (declaration.entry == 0) {
        if (runtime.host.LibraryInstance(declaration.library) == 0)
            throw RuntimeError(ErrorNumber::kErrorInLoadingDll, declaration.library);
        throw RuntimeError(ErrorNumber::kDllFunctionNotFound, declaration.ExportName() + " in " + declaration.library);
    }
    VariableStore temporaries(runtime);
    std::vector<Variable> variables;
    variables.reserve(arguments_.size());
    for (const DeclaredArgument& argument : arguments_) {
        switch (argument.mode) {
        case DeclaredArgument::Mode::Reference: {
            const Place& place = *argument.expression->AsPlace();
            variables.push_back({place.type(), 1, false, place.Address(frame)});
            break;
        }
        case DeclaredArgument::Mode::Value: {
            Scalar value = argument.expression->Evaluate(frame);
            TypeRef type = argument.type.base == BaseType::Any ? TypeOfValue(value) : argument.type;
            win16::SEGPTR address = temporaries.Temporary(type);
            StoreScalarAt(frame, type, address, value);
            variables.push_back({type, 1, false, address});
            break;
        }
        case DeclaredArgument::Mode::Object: {
            vbapi::ControlHandle handle = runtime.surroundings.HandleOf(argument.expression->ObjectValue(frame));
            TypeRef type{BaseType::Control};
            win16::SEGPTR address = temporaries.Temporary(type);
            win16::FarWriteDword(address, static_cast<win16::DWORD>(handle));
            variables.push_back({type, 1, false, address});
            break;
        }
        }
    }
    try {
        std::optional<Value> result = runtime.host.Call(declaration, variables);
        return result ? FromHostValue(*result) : Scalar{int16_t{0}};
    } catch (const CallError& error) {
        RaiseForCall(error);
    }
}

Scalar BuiltinCall::Evaluate(Frame& frame) const {
    // Few functions take more than a handful (Choose): those take their values from the heap.
    std::array<Scalar, kArgumentsInPlace> inPlace;
    std::vector<Scalar> more;
    size_t count = arguments_.size();
    if (count > inPlace.size()) more.resize(count);
    Scalar* values = count > inPlace.size() ? more.data() : inPlace.data();
    size_t first = 0;
    if (builtin_.nullGivesNull && count > 0 && arguments_[0]->kind() == ValueKind::Variant) {
        Scalar value = arguments_[0]->Evaluate(frame);
        if (KindOf(value) == ValueKind::Null) return Null{};
        values[0] = VariantArgument(CodeOf(builtin_, 0), value);
        first = 1;
    }
    for (size_t i = first; i < count; ++i) values[i] = ArgumentOfCode(CodeOf(builtin_, i), *arguments_[i], frame);
    Scalar result = builtin_.function(frame.runtime, std::span<Scalar>(values, count));
    if (builtin_.givesDate && kind() == ValueKind::Variant) return Date{ToDouble(result)};
    return result;
}

}  // namespace vbhost::basic
