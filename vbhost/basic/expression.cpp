#include "vbhost/basic/expression.h"

#include <cstring>
#include <stdexcept>

#include "vbhost/basic/held_values.h"
#include "vbhost/basic/interpreter_core.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

namespace {

[[noreturn]] void Unimplemented(ValueKind kind) {
    throw std::logic_error(std::string("an expression node of kind ") + KindName(kind) + " gives no value of it");
}

template <typename T>
T Load(Frame& frame, win16::SEGPTR address) {
    T value;
    std::memcpy(&value, frame.runtime.Bytes(address, sizeof value).data(), sizeof value);
    return value;
}

template <typename T>
void Save(Frame& frame, win16::SEGPTR address, T value) {
    std::memcpy(frame.runtime.Bytes(address, sizeof value).data(), &value, sizeof value);
}

void StoreText(Frame& frame, const TypeRef& type, win16::SEGPTR address, const std::string& text) {
    if (type.base == BaseType::String) {
        frame.runtime.SetString(address, text);
        return;
    }
    // A fixed string: padded with blanks, or cut.
    auto bytes = frame.runtime.Bytes(address, type.fixedLength);
    std::memset(bytes.data(), ' ', bytes.size());
    std::memcpy(bytes.data(), text.data(), std::min<size_t>(text.size(), bytes.size()));
}

}  // namespace

ValueKind KindOfType(const TypeRef& type) {
    switch (type.base) {
    case BaseType::Integer: return ValueKind::Integer;
    case BaseType::Long: return ValueKind::Long;
    case BaseType::Single: return ValueKind::Single;
    case BaseType::Double: return ValueKind::Double;
    case BaseType::Currency: return ValueKind::Currency;
    case BaseType::String:
    case BaseType::FixedString: return ValueKind::String;
    case BaseType::Record: return ValueKind::Record;
    case BaseType::Control: return ValueKind::Object;
    case BaseType::Any: return ValueKind::None;
    case BaseType::Variant: return ValueKind::Variant;
    }
    return ValueKind::None;
}

int16_t Expression::IntegerValue(Frame& frame) const {
    switch (kind_) {
    case ValueKind::Integer: Unimplemented(kind_);
    case ValueKind::Long: return IntegerFrom(LongValue(frame));
    case ValueKind::Single: return IntegerFrom(static_cast<double>(SingleValue(frame)));
    case ValueKind::Double: return IntegerFrom(DoubleValue(frame));
    case ValueKind::Currency: return IntegerFrom(CurrencyValue(frame));
    case ValueKind::Variant: return VariantToInteger(Evaluate(frame));
    default: return ToInteger(Evaluate(frame));
    }
}

int32_t Expression::LongValue(Frame& frame) const {
    switch (kind_) {
    case ValueKind::Integer: return IntegerValue(frame);
    case ValueKind::Long: Unimplemented(kind_);
    case ValueKind::Single: return LongFrom(static_cast<double>(SingleValue(frame)));
    case ValueKind::Double: return LongFrom(DoubleValue(frame));
    case ValueKind::Currency: return LongFrom(CurrencyValue(frame));
    case ValueKind::Variant: return VariantToLong(Evaluate(frame));
    default: return ToLong(Evaluate(frame));
    }
}

float Expression::SingleValue(Frame& frame) const {
    switch (kind_) {
    case ValueKind::Integer: return IntegerValue(frame);
    case ValueKind::Long: return static_cast<float>(LongValue(frame));
    case ValueKind::Single: Unimplemented(kind_);
    case ValueKind::Double: return SingleFrom(DoubleValue(frame));
    case ValueKind::Currency: return SingleFrom(DoubleFrom(CurrencyValue(frame)));
    case ValueKind::Variant: return VariantToSingle(Evaluate(frame));
    default: return ToSingle(Evaluate(frame));
    }
}

double Expression::DoubleValue(Frame& frame) const {
    switch (kind_) {
    case ValueKind::Integer: return IntegerValue(frame);
    case ValueKind::Long: return LongValue(frame);
    case ValueKind::Single: return SingleValue(frame);
    case ValueKind::Double: Unimplemented(kind_);
    case ValueKind::Currency: return DoubleFrom(CurrencyValue(frame));
    case ValueKind::Variant: return VariantToDouble(Evaluate(frame));
    default: return ToDouble(Evaluate(frame));
    }
}

Currency Expression::CurrencyValue(Frame& frame) const {
    switch (kind_) {
    case ValueKind::Integer: return CurrencyFrom(int32_t{IntegerValue(frame)});
    case ValueKind::Long: return CurrencyFrom(LongValue(frame));
    case ValueKind::Single: return CurrencyFrom(static_cast<double>(SingleValue(frame)));
    case ValueKind::Double: return CurrencyFrom(DoubleValue(frame));
    case ValueKind::Currency: Unimplemented(kind_);
    case ValueKind::Variant: return VariantToCurrency(Evaluate(frame));
    default: return ToCurrency(Evaluate(frame));
    }
}

std::string Expression::StringValue(Frame& frame) const {
    if (kind_ == ValueKind::String) Unimplemented(kind_);
    if (kind_ == ValueKind::Variant) return VariantToText(Evaluate(frame));
    return ToText(Evaluate(frame));
}

Scalar Expression::Evaluate(Frame& frame) const {
    switch (kind_) {
    case ValueKind::Integer: return IntegerValue(frame);
    case ValueKind::Long: return LongValue(frame);
    case ValueKind::Single: return SingleValue(frame);
    case ValueKind::Double: return DoubleValue(frame);
    case ValueKind::Currency: return CurrencyValue(frame);
    case ValueKind::String: return StringValue(frame);
    default: Unimplemented(kind_);
    }
}

ObjectName Expression::ObjectValue(Frame&) const { Raise(ErrorNumber::kObjectRequired); }

Place::Place(const TypeRef& type) : Expression(KindOfType(type)), type_(type) {}

win16::BYTE* Place::AddressedBytes(Frame& frame, win16::DWORD size) const {
    return frame.runtime.Bytes(Address(frame), size).data();
}

int16_t Place::IntegerValue(Frame& frame) const {
    if (type_.base != BaseType::Integer) return Expression::IntegerValue(frame);
    return LoadNumber<int16_t>(frame);
}

int32_t Place::LongValue(Frame& frame) const {
    if (type_.base != BaseType::Long) return Expression::LongValue(frame);
    return LoadNumber<int32_t>(frame);
}

float Place::SingleValue(Frame& frame) const {
    if (type_.base != BaseType::Single) return Expression::SingleValue(frame);
    return LoadNumber<float>(frame);
}

double Place::DoubleValue(Frame& frame) const {
    if (type_.base != BaseType::Double) return Expression::DoubleValue(frame);
    return LoadNumber<double>(frame);
}

Currency Place::CurrencyValue(Frame& frame) const {
    if (type_.base != BaseType::Currency) return Expression::CurrencyValue(frame);
    return Currency{LoadNumber<int64_t>(frame)};
}

Scalar Place::Evaluate(Frame& frame) const {
    if (type_.base != BaseType::Variant) return Expression::Evaluate(frame);
    return LoadVariant(frame.runtime, Address(frame));
}

std::string Place::StringValue(Frame& frame) const {
    if (type_.base == BaseType::String) return frame.runtime.strings().Read(vbapi::StringAtSlot(Address(frame)));
    if (type_.base != BaseType::FixedString) return Expression::StringValue(frame);
    auto bytes = frame.runtime.Bytes(Address(frame), type_.fixedLength);
    return std::string(bytes.begin(), bytes.end());
}

void Place::Store(Frame& frame, const Expression& value) const {
    switch (type_.base) {
    case BaseType::Integer: StoreNumber(frame, value.IntegerValue(frame)); return;
    case BaseType::Long: StoreNumber(frame, value.LongValue(frame)); return;
    case BaseType::Single: StoreNumber(frame, value.SingleValue(frame)); return;
    case BaseType::Double: StoreNumber(frame, value.DoubleValue(frame)); return;
    case BaseType::Currency: StoreNumber(frame, value.CurrencyValue(frame).scaled); return;
    case BaseType::String:
    case BaseType::FixedString: {
        std::string text = value.StringValue(frame);
        StoreText(frame, type_, Address(frame), text);
        return;
    }
    case BaseType::Variant: StoreVariant(frame.runtime, Address(frame), value.Evaluate(frame)); return;
    case BaseType::Record: {
        const Place* source = value.AsPlace();
        if (source == nullptr) Raise(ErrorNumber::kTypeMismatch);
        win16::SEGPTR from = source->Address(frame);
        if (HoldsStrings(type_) || HoldsStrings(source->type())) {
            // LSet of records of two types moves bytes, which would share their strings.
            if (!(source->type() == type_)) Raise(ErrorNumber::kTypeMismatch);
            CopyHeld(frame.runtime, type_, Address(frame), from);
            return;
        }
        win16::WORD size = std::min(SizeOf(type_), SizeOf(source->type()));
        auto to = frame.runtime.Bytes(Address(frame), size);
        auto bytes = frame.runtime.Bytes(from, size);
        std::memmove(to.data(), bytes.data(), size);
        return;
    }
    default: Raise(ErrorNumber::kTypeMismatch);
    }
}

void Place::StoreScalar(Frame& frame, const Scalar& value) const { StoreScalarAt(frame, type_, Address(frame), value); }

Scalar LoadScalar(Frame& frame, const TypeRef& type, win16::SEGPTR address) {
    switch (type.base) {
    case BaseType::Integer: return Load<int16_t>(frame, address);
    case BaseType::Long: return Load<int32_t>(frame, address);
    case BaseType::Single: return Load<float>(frame, address);
    case BaseType::Double: return Load<double>(frame, address);
    case BaseType::Currency: return Currency{Load<int64_t>(frame, address)};
    case BaseType::String: return frame.runtime.strings().Read(vbapi::StringAtSlot(address));
    case BaseType::FixedString: {
        auto bytes = frame.runtime.Bytes(address, type.fixedLength);
        return std::string(bytes.begin(), bytes.end());
    }
    case BaseType::Variant: return LoadVariant(frame.runtime, address);
    default: Raise(ErrorNumber::kTypeMismatch);
    }
}

void StoreScalarAt(Frame& frame, const TypeRef& type, win16::SEGPTR address, const Scalar& value) {
    switch (type.base) {
    case BaseType::Integer: Save(frame, address, ToInteger(value)); return;
    case BaseType::Long: Save(frame, address, ToLong(value)); return;
    case BaseType::Single: Save(frame, address, ToSingle(value)); return;
    case BaseType::Double: Save(frame, address, ToDouble(value)); return;
    case BaseType::Currency: Save(frame, address, ToCurrency(value).scaled); return;
    case BaseType::String:
    case BaseType::FixedString: StoreText(frame, type, address, ToText(value)); return;
    case BaseType::Variant: StoreVariant(frame.runtime, address, value); return;
    default: Raise(ErrorNumber::kTypeMismatch);
    }
}

}  // namespace vbhost::basic
