#include "vbhost/basic/held_values.h"

#include <algorithm>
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

namespace {

std::string WordBytes(win16::WORD value) { return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; }

win16::WORD TakeWord(std::string_view& bytes) {
    if (bytes.size() < 2) {
        bytes = {};
        return 0;
    }
    auto value =
        static_cast<win16::WORD>(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8);
    bytes.remove_prefix(2);
    return value;
}

std::string_view Take(std::string_view& bytes, size_t count) {
    std::string_view taken = bytes.substr(0, std::min(count, bytes.size()));
    bytes.remove_prefix(taken.size());
    return taken;
}

std::string TextBytes(const std::string& text, bool withLength) {
    return (withLength ? WordBytes(static_cast<win16::WORD>(text.size())) : std::string()) + text;
}

// The bytes of a Variant's value after its VarType.
std::string VariantValueBytes(Runtime& runtime, win16::SEGPTR variant) {
    win16::WORD type = Read<win16::WORD>(runtime, variant);
    if (type == kString) return TextBytes(std::get<std::string>(LoadVariant(runtime, variant)), true);
    static constexpr win16::WORD kSizes[] = {0, 0, 2, 4, 4, 8, 8, 8};
    win16::WORD size = type < std::size(kSizes) ? kSizes[type] : 0;
    auto bytes = runtime.Bytes(ValueAt(variant), size);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string FileBytes(Runtime& runtime, const TypeRef& type, win16::SEGPTR address, bool random) {
    switch (type.base) {
    case BaseType::String: return TextBytes(runtime.strings().Read(vbapi::StringAtSlot(address)), random);
    case BaseType::Variant: return WordBytes(Read<win16::WORD>(runtime, address)) + VariantValueBytes(runtime, address);
    case BaseType::Record: {
        std::string bytes;
        for (const RecordField& field : type.record->fields) {
            win16::SEGPTR at = win16::FarAdvance(address, field.offset);
            if (field.type.base == BaseType::String) at = FieldString(runtime, at);
            bytes += FileBytes(runtime, field.type, at, random);
        }
        return bytes;
    }
    default: {
        auto bytes = runtime.Bytes(address, SizeOf(type));
        return std::string(bytes.begin(), bytes.end());
    }
    }
}

void ReadFileBytes(Runtime& runtime, const TypeRef& type, win16::SEGPTR address, std::string_view& bytes, bool random) {
    switch (type.base) {
    case BaseType::String: {
        size_t length = random ? TakeWord(bytes) : runtime.strings().Read(vbapi::StringAtSlot(address)).size();
        runtime.SetString(address, Take(bytes, length));
        return;
    }
    case BaseType::Variant: {
        win16::WORD varType = TakeWord(bytes);
        StoreVariant(runtime, address, Empty{});
        if (varType == kString) {
            StoreVariant(runtime, address, std::string(Take(bytes, TakeWord(bytes))));
        } else if (varType >= kNull && varType <= kDate) {
            Write(runtime, address, varType);
            static constexpr size_t kSizes[] = {0, 0, 2, 4, 4, 8, 8, 8};
            std::string_view value = Take(bytes, kSizes[varType]);
            std::copy(value.begin(), value.end(), runtime.Bytes(ValueAt(address), 8).begin());
        }
        return;
    }
    case BaseType::Record:
        for (const RecordField& field : type.record->fields) {
            win16::SEGPTR at = win16::FarAdvance(address, field.offset);
            if (field.type.base == BaseType::String) at = FieldString(runtime, at);
            ReadFileBytes(runtime, field.type, at, bytes, random);
        }
        return;
    default: {
        std::string_view value = Take(bytes, SizeOf(type));
        auto into = runtime.Bytes(address, SizeOf(type));
        std::fill(into.begin(), into.end(), win16::BYTE{0});
        std::copy(value.begin(), value.end(), into.begin());
    }
    }
}

}  // namespace vbhost::basic
