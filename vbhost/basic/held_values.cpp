#include "vbhost/basic/held_values.h"

#include <cstring>

#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"
#include "win16/memory/far_memory.h"

namespace vbhost::basic {

namespace {

constexpr win16::WORD kValueOffset = 8;

enum VarType : win16::WORD {
    kEmpty = 0,
    kNull = 1,
    kInteger = 2,
    kLong = 3,
    kSingle = 4,
    kDouble = 5,
    kCurrency = 6,
    kDate = 7,
    kString = 8
};

template <typename T>
T Read(Runtime& runtime, win16::SEGPTR address) {
    T value;
    std::memcpy(&value, runtime.Bytes(address, sizeof value).data(), sizeof value);
    return value;
}

template <typename T>
void Write(Runtime& runtime, win16::SEGPTR address, T value) {
    std::memcpy(runtime.Bytes(address, sizeof value).data(), &value, sizeof value);
}

win16::SEGPTR ValueAt(win16::SEGPTR variant) { return win16::FarAdvance(variant, kValueOffset); }

HostString HeldString(Runtime& runtime, win16::SEGPTR at) { return HostString{Read<win16::DWORD>(runtime, at)}; }

void ReleaseString(Runtime& runtime, win16::SEGPTR at) {
    HostString string = HeldString(runtime, at);
    if (string != HostString{} && runtime.strings().IsString(string)) runtime.strings().Release(string);
    Write<win16::DWORD>(runtime, at, 0);
}

// The string held at `at` set to the text, made when there is none.
void SetHeldString(Runtime& runtime, win16::SEGPTR at, std::string_view text) {
    HostString string = HeldString(runtime, at);
    if (string == HostString{} || !runtime.strings().IsString(string)) {
        string = runtime.strings().Create(text);
        if (string == HostString{}) Raise(ErrorNumber::kOutOfStringSpace);
        Write(runtime, at, static_cast<win16::DWORD>(string));
        return;
    }
    runtime.SetString(vbapi::SlotAddress(string), text);
}

bool IsHeldField(const RecordField& field) { return field.type.base == BaseType::String || HoldsStrings(field.type); }

}  // namespace

Scalar LoadVariant(Runtime& runtime, win16::SEGPTR address) {
    win16::SEGPTR value = ValueAt(address);
    switch (Read<win16::WORD>(runtime, address)) {
    case kNull: return Null{};
    case kInteger: return Read<int16_t>(runtime, value);
    case kLong: return Read<int32_t>(runtime, value);
    case kSingle: return Read<float>(runtime, value);
    case kDouble: return Read<double>(runtime, value);
    case kCurrency: return Currency{Read<int64_t>(runtime, value)};
    case kDate: return Date{Read<double>(runtime, value)};
    case kString: {
        HostString string = HeldString(runtime, value);
        return string == HostString{} ? std::string() : runtime.strings().Read(string);
    }
    default: return Empty{};
    }
}

void StoreVariant(Runtime& runtime, win16::SEGPTR address, const Scalar& value) {
    win16::SEGPTR at = ValueAt(address);
    bool heldText = Read<win16::WORD>(runtime, address) == kString;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (!heldText) Write<win16::DWORD>(runtime, at, 0);
        SetHeldString(runtime, at, *text);
        Write(runtime, address, win16::WORD{kString});
        return;
    }
    if (heldText) ReleaseString(runtime, at);
    auto bytes = runtime.Bytes(address, SizeOf({BaseType::Variant}));
    std::fill(bytes.begin(), bytes.end(), win16::BYTE{0});
    Write(runtime, address, static_cast<win16::WORD>(VarTypeOf(value)));
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Currency>) Write(runtime, at, held.scaled);
            else if constexpr (std::is_same_v<T, Date>) Write(runtime, at, held.serial);
            else if constexpr (std::is_arithmetic_v<T>) Write(runtime, at, held);
        },
        value);
}

win16::SEGPTR FieldString(Runtime& runtime, win16::SEGPTR field) {
    HostString string = HeldString(runtime, field);
    if (string == HostString{}) {
        SetHeldString(runtime, field, "");
        string = HeldString(runtime, field);
    }
    return vbapi::SlotAddress(string);
}

bool HoldsStrings(const TypeRef& type) {
    if (type.base == BaseType::Variant) return true;
    if (type.base != BaseType::Record) return false;
    for (const RecordField& field : type.record->fields)
        if (IsHeldField(field)) return true;
    return false;
}

void ReleaseHeld(Runtime& runtime, const TypeRef& type, win16::SEGPTR address) {
    if (type.base == BaseType::Variant) {
        StoreVariant(runtime, address, Empty{});
        return;
    }
    if (type.base != BaseType::Record) return;
    for (const RecordField& field : type.record->fields) {
        win16::SEGPTR at = win16::FarAdvance(address, field.offset);
        if (field.type.base == BaseType::String) ReleaseString(runtime, at);
        else ReleaseHeld(runtime, field.type, at);
    }
}

void CopyHeld(Runtime& runtime, const TypeRef& type, win16::SEGPTR to, win16::SEGPTR from) {
    if (type.base == BaseType::Variant) {
        StoreVariant(runtime, to, LoadVariant(runtime, from));
        return;
    }
    for (const RecordField& field : type.record->fields) {
        win16::SEGPTR target = win16::FarAdvance(to, field.offset);
        win16::SEGPTR source = win16::FarAdvance(from, field.offset);
        if (field.type.base == BaseType::String) {
            HostString string = HeldString(runtime, source);
            SetHeldString(runtime, target, string == HostString{} ? std::string() : runtime.strings().Read(string));
        } else if (HoldsStrings(field.type)) {
            CopyHeld(runtime, field.type, target, source);
        } else {
            win16::WORD size = SizeOf(field.type);
            std::memmove(runtime.Bytes(target, size).data(), runtime.Bytes(source, size).data(), size);
        }
    }
}

}  // namespace vbhost::basic
