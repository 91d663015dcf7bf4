#include "vbhost/program_memory.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "win16/memory/far_memory.h"

namespace vbhost {

using win16::BYTE;
using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

namespace {

constexpr DWORD kSegmentSize = 0x10000;
constexpr WORD kFirstOffset = 0x10;

template <typename T>
T Load(std::span<const BYTE> bytes) {
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <typename T>
void Store(std::span<BYTE> bytes, T value) {
    std::memcpy(bytes.data(), &value, sizeof value);
}

int64_t IntegralValue(const Value& value, int64_t lowest, int64_t highest) {
    int64_t number;
    if (auto* small = std::get_if<int16_t>(&value.data)) number = *small;
    else if (auto* large = std::get_if<int32_t>(&value.data)) number = *large;
    else {
        double real = AsDouble(value);
        if (!std::isfinite(real)) throw std::invalid_argument("Overflow");
        number = static_cast<int64_t>(std::nearbyint(real));  // Visual Basic rounds to even
    }
    if (number < lowest || number > highest) throw std::invalid_argument("Overflow");
    return number;
}

}  // namespace

SEGPTR Variable::ElementAddress(WORD index) const {
    return win16::FarAdvance(address, static_cast<WORD>(index * SizeOf(type)));
}

ProgramMemory::~ProgramMemory() {
    for (WORD selector : segments_) selectors_.Free(selector);
}

Variable ProgramMemory::Allocate(const TypeRef& type, WORD count, bool isArray) {
    Variable variable{type, count, isArray, 0};
    if (type.base == BaseType::String) {
        HostString first = count == 1 && !isArray ? strings_.Create("") : strings_.CreateArray(count);
        if (first == HostString{}) throw std::length_error("Out of string space");
        variable.address = vbapi::SlotAddress(first);
        return variable;
    }
    variable.address = AllocateBytes(static_cast<DWORD>(SizeOf(type)) * count).first;
    return variable;
}

std::pair<SEGPTR, BYTE*> ProgramMemory::AllocateBytes(DWORD size) {
    if (size == 0 || size > kSegmentSize - kFirstOffset) throw std::length_error("Out of memory");
    size = (size + 1) & ~DWORD{1};
    if (segments_.empty() || used_ + size > kSegmentSize) {
        WORD selector = selectors_.Allocate(kSegmentSize, "program data");
        if (selector == 0) throw std::length_error("Out of memory");
        segments_.push_back(selector);
        segmentBytes_ = selectors_.Bytes(win16::MAKESEGPTR(selector, 0), kSegmentSize).data();
        used_ = kFirstOffset;
    }
    const SEGPTR address = win16::MAKESEGPTR(segments_.back(), static_cast<WORD>(used_));
    BYTE* bytes = segmentBytes_ + used_;
    std::memset(bytes, 0, size);
    used_ += size;
    return {address, bytes};
}

void ProgramMemory::ReleaseTo(Mark mark) {
    // The first segment stays for the next call's temporaries: made anew, it would be zero-filled
    // again for every call of a program that has no variables of its own.
    if (segments_.size() > std::max<size_t>(mark.segments, 1)) {
        while (segments_.size() > std::max<size_t>(mark.segments, 1)) {
            selectors_.Free(segments_.back());
            segments_.pop_back();
        }
        segmentBytes_ = selectors_.Bytes(win16::MAKESEGPTR(segments_.back(), 0), kSegmentSize).data();
    }
    if (!segments_.empty()) used_ = mark.segments == 0 ? kFirstOffset : mark.used;
}

void ProgramMemory::ReleaseStrings(const Variable& variable) {
    if (variable.type.base != BaseType::String) return;
    const HostString first = vbapi::StringAtSlot(variable.address);
    if (variable.isArray || variable.count > 1) strings_.ReleaseArray(first, variable.count);
    else strings_.Release(first);
}

AllocationScope::~AllocationScope() {
    if (kept_) return;
    for (const Variable& variable : variables_) memory_.ReleaseStrings(variable);
    memory_.ReleaseTo(mark_);
}

Variable AllocationScope::Allocate(const TypeRef& type, WORD count, bool isArray) {
    variables_.push_back(memory_.Allocate(type, count, isArray));
    return variables_.back();
}

Value ProgramMemory::Read(const Variable& variable) const {
    if (!variable.isArray) return ReadElement(variable, 0);
    std::vector<Value> elements;
    for (WORD index = 0; index < variable.count; ++index) elements.push_back(ReadElement(variable, index));
    return Value{std::move(elements)};
}

Value ProgramMemory::ReadElement(const Variable& variable, WORD index) const {
    return ReadAt(variable.type, variable.ElementAddress(index));
}

void ProgramMemory::WriteElement(const Variable& variable, WORD index, const Value& value) {
    WriteAt(variable.type, variable.ElementAddress(index), value);
}

Value ProgramMemory::ReadAt(const TypeRef& type, SEGPTR address) const {
    auto bytes = [&](WORD size) { return selectors_.Bytes(address, size); };
    switch (type.base) {
    case BaseType::Integer:
    case BaseType::Any: return Value{Load<int16_t>(bytes(2))};
    case BaseType::Long:
    case BaseType::Control: return Value{Load<int32_t>(bytes(4))};
    case BaseType::Single: return Value{Load<float>(bytes(4))};
    case BaseType::Double: return Value{Load<double>(bytes(8))};
    case BaseType::Currency: return Value{Currency{Load<int64_t>(bytes(8))}};
    case BaseType::String: return Value{strings_.Read(vbapi::StringAtSlot(address))};
    case BaseType::FixedString: {
        auto characters = bytes(type.fixedLength);
        return Value{std::string(characters.begin(), characters.end())};
    }
    case BaseType::Record: {
        std::vector<NamedValue> fields;
        for (const RecordField& field : type.record->fields)
            fields.push_back({field.name, ReadAt(field.type, win16::FarAdvance(address, field.offset))});
        return Value{std::move(fields)};
    }
    case BaseType::Variant: break;  // the interpreter's own: no declaration takes one
    }
    throw std::logic_error("unknown type");
}

void ProgramMemory::WriteAt(const TypeRef& type, SEGPTR address, const Value& value) {
    auto bytes = [&](WORD size) { return selectors_.Bytes(address, size); };
    switch (type.base) {
    case BaseType::Integer:
    case BaseType::Any: Store(bytes(2), static_cast<int16_t>(IntegralValue(value, -32768, 32767))); return;
    case BaseType::Long:
    case BaseType::Control:
        Store(bytes(4), static_cast<int32_t>(IntegralValue(value, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max())));
        return;
    case BaseType::Single: Store(bytes(4), static_cast<float>(AsDouble(value))); return;
    case BaseType::Double: Store(bytes(8), AsDouble(value)); return;
    case BaseType::Currency: {
        Currency currency;
        if (auto* exact = std::get_if<Currency>(&value.data)) currency = *exact;
        else currency.scaled = static_cast<int64_t>(std::nearbyint(AsDouble(value) * 10000.0));
        Store(bytes(8), currency.scaled);
        return;
    }
    case BaseType::String:
        if (!strings_.Set(vbapi::StringAtSlot(address), AsString(value)))
            throw std::length_error("Out of string space");
        return;
    case BaseType::FixedString: {
        // Assignment pads with spaces and cuts what is too long.
        auto characters = bytes(type.fixedLength);
        const std::string& text = AsString(value);
        std::memset(characters.data(), ' ', characters.size());
        std::memcpy(characters.data(), text.data(), std::min<size_t>(text.size(), characters.size()));
        return;
    }
    case BaseType::Record: {
        auto* fields = std::get_if<std::vector<NamedValue>>(&value.data);
        if (fields == nullptr) throw std::invalid_argument("Type mismatch: a record needs {Field=value,...}");
        for (const NamedValue& given : *fields) {
            const RecordField* field = nullptr;
            for (const RecordField& candidate : type.record->fields)
                if (candidate.name == given.name) field = &candidate;
            if (field == nullptr) throw std::invalid_argument("no field " + given.name + " in " + type.record->name);
            WriteAt(field->type, win16::FarAdvance(address, field->offset), given.value);
        }
        return;
    }
    case BaseType::Variant: throw std::invalid_argument("a Variant is not written here");
    }
}

}  // namespace vbhost
