#include "vbhost/basic/runtime.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "vbhost/basic/held_values.h"
#include "vbhost/basic/run_time_error.h"
#include "win16/memory/far_memory.h"

namespace vbhost::basic {

using win16::SEGPTR;

namespace {

constexpr uint32_t kLargestSegment = 0x10000;

// The next index in the ranges, the first dimension counting fastest; false after the last.
bool NextIndex(std::vector<int32_t>& index, const std::vector<ArrayBound>& ranges) {
    for (size_t dimension = 0; dimension < index.size(); ++dimension) {
        if (++index[dimension] <= ranges[dimension].upper) return true;
        index[dimension] = ranges[dimension].lower;
    }
    return false;
}

}  // namespace

VariableStore::VariableStore(Runtime& runtime) : runtime_(runtime), mark_(runtime.host.memory().Top()) {}

VariableStore::~VariableStore() {
    for (const Held& held : held_) ReleaseHeld(runtime_, held.type, held.address);
    for (auto& array : arrays_) runtime_.FreeArray(*array);
    for (HostString string : strings_) runtime_.strings().Release(string);
    runtime_.host.memory().ReleaseTo(mark_);
}

Slot VariableStore::Allocate(const VariableLayout& layout) {
    switch (layout.kind) {
    case VariableLayout::Kind::Scalar: {
        if (layout.type.base == BaseType::String) {
            HostString string = runtime_.strings().Create("");
            if (string == HostString{}) Raise(ErrorNumber::kOutOfStringSpace);
            strings_.push_back(string);
            return {vbapi::SlotAddress(string), nullptr, nullptr};
        }
        win16::SEGPTR address;
        try {
            address = runtime_.host.memory().Allocate(layout.type, 1, false).address;
        } catch (const std::length_error&) {
            Raise(ErrorNumber::kOutOfMemory);
        }
        if (HoldsStrings(layout.type)) held_.push_back({layout.type, address});
        return {address, nullptr, runtime_.Bytes(address, SizeOf(layout.type)).data()};
    }
    case VariableLayout::Kind::FixedArray:
    case VariableLayout::Kind::DynamicArray: {
        auto array = std::make_unique<ArrayStorage>();
        array->element = layout.type;
        array->dynamic = layout.kind == VariableLayout::Kind::DynamicArray;
        if (!array->dynamic) runtime_.AllocateArray(*array, layout.bounds);
        arrays_.push_back(std::move(array));
        return {0, arrays_.back().get(), nullptr};
    }
    default: return {};  // bound by the call
    }
}

std::pair<SEGPTR, win16::BYTE*> VariableStore::Block(win16::WORD size) {
    try {
        return runtime_.host.memory().AllocateBytes(size);
    } catch (const std::length_error&) {
        Raise(ErrorNumber::kOutOfMemory);
    }
}

SEGPTR VariableStore::Temporary(const TypeRef& type) {
    VariableLayout layout;
    layout.type = type;
    return Allocate(layout).address;
}

Runtime::Runtime(Host& host, Surroundings& surroundings, const CompiledProgram& program)
    : host(host), surroundings(surroundings), program(program), files(host.machine().selectors()), staticStore_(*this) {
    for (const VariableLayout& layout : program.statics) statics.push_back(staticStore_.Allocate(layout));
    objects.resize(program.staticObjects);
    for (const Declaration& declaration : program.declarations) {
        declarations.push_back(declaration);
        declarations.back().entry = host.ExportAddress(declaration);
    }
}

Runtime::~Runtime() = default;

Runtime::InstanceVariables& Runtime::Instance(int16_t instance) {
    std::unique_ptr<InstanceVariables>& variables = instances_[instance];
    if (!variables) variables = std::make_unique<InstanceVariables>(*this);
    return *variables;
}

Slot& Runtime::StaticSlot(const Frame& frame, uint16_t slot) {
    if (frame.me.instance == 0 || !program.formStatics[slot]) return statics[slot];
    InstanceVariables& instance = Instance(frame.me.instance);
    auto found = instance.slots.find(slot);
    if (found == instance.slots.end())
        found = instance.slots.emplace(slot, instance.store.Allocate(program.statics[slot])).first;
    return found->second;
}

ObjectName& Runtime::StaticObject(const Frame& frame, uint16_t slot) {
    if (frame.me.instance == 0 || !program.formObjects[slot]) return objects[slot];
    return Instance(frame.me.instance).objects[slot];
}

std::span<win16::BYTE> Runtime::Bytes(SEGPTR address, win16::DWORD length) {
    return host.machine().selectors().Bytes(address, length);
}

void Runtime::AllocateArray(ArrayStorage& array, std::vector<ArrayBound> bounds) {
    uint64_t count = 1;
    for (const ArrayBound& bound : bounds) {
        if (bound.upper < bound.lower) Raise(ErrorNumber::kSubscriptOutOfRange);
        count *= static_cast<uint64_t>(bound.upper - bound.lower + 1);
        if (count > kLargestSegment) break;
    }
    if (array.element.base == BaseType::Control) {
        // As in Visual Basic an object is 4 bytes of the array's one segment.
        if (count * SizeOf(array.element) > kLargestSegment) Raise(ErrorNumber::kOutOfMemory);
        array.objects.assign(count, ObjectName{});
    } else if (array.element.base == BaseType::String) {
        HostString first = count <= 0xFFFF ? strings().CreateArray(static_cast<win16::WORD>(count)) : HostString{};
        if (first == HostString{}) Raise(ErrorNumber::kOutOfStringSpace);
        array.first = vbapi::SlotAddress(first);
    } else {
        uint64_t size = count * SizeOf(array.element);
        win16::WORD selector =
            size <= kLargestSegment ? host.machine().selectors().Allocate(static_cast<win16::DWORD>(size), "array") : 0;
        if (selector == 0) Raise(ErrorNumber::kOutOfMemory);
        array.first = win16::MAKESEGPTR(selector, 0);
        array.bytes = Bytes(array.first, static_cast<win16::DWORD>(size)).data();
    }
    array.count = static_cast<uint32_t>(count);
    array.bounds = std::move(bounds);
}

void Runtime::ReleaseElements(ArrayStorage& array) {
    if (!HoldsStrings(array.element)) return;
    win16::WORD size = SizeOf(array.element);
    for (uint32_t index = 0; index < array.count; ++index)
        ReleaseHeld(*this, array.element, win16::FarAdvance(array.first, static_cast<win16::WORD>(index * size)));
}

void Runtime::FreeArray(ArrayStorage& array) {
    if (array.bounds.empty()) return;
    ReleaseElements(array);
    if (array.element.base == BaseType::Control) array.objects.clear();
    else if (array.element.base == BaseType::String)
        strings().ReleaseArray(vbapi::StringAtSlot(array.first), static_cast<win16::WORD>(array.count));
    else host.machine().selectors().Free(win16::SELECTOROF(array.first));
    array.bounds.clear();
    array.first = 0;
    array.bytes = nullptr;
    array.count = 0;
}

void Runtime::ResizeArray(ArrayStorage& array, std::vector<ArrayBound> bounds) {
    ArrayStorage resized;
    resized.element = array.element;
    resized.dynamic = true;
    AllocateArray(resized, bounds);
    // The indexes both hold, a range a dimension; none when the dimensions differ.
    std::vector<ArrayBound> common;
    if (bounds.size() == array.bounds.size())
        for (size_t dimension = 0; dimension < bounds.size(); ++dimension)
            common.push_back({std::max(bounds[dimension].lower, array.bounds[dimension].lower),
                              std::min(bounds[dimension].upper, array.bounds[dimension].upper)});
    bool more = std::ranges::all_of(common, [](const ArrayBound& range) { return range.lower <= range.upper; });
    std::vector<int32_t> index;
    for (const ArrayBound& range : common) index.push_back(range.lower);
    while (more && !index.empty()) {
        if (array.element.base == BaseType::Control) ObjectElement(resized, index) = ObjectElement(array, index);
        else CopyElement(array.element, ElementAddress(resized, index), ElementAddress(array, index));
        more = NextIndex(index, common);
    }
    FreeArray(array);
    array = std::move(resized);
}

void Runtime::CopyElement(const TypeRef& type, SEGPTR to, SEGPTR from) {
    if (type.base == BaseType::String) {
        SetString(to, strings().Read(vbapi::StringAtSlot(from)));
    } else if (HoldsStrings(type)) {
        CopyHeld(*this, type, to, from);
    } else {
        auto source = Bytes(from, SizeOf(type));
        std::copy(source.begin(), source.end(), Bytes(to, SizeOf(type)).begin());
    }
}

void Runtime::ClearArray(ArrayStorage& array) {
    if (array.element.base == BaseType::Control) {
        std::ranges::fill(array.objects, ObjectName{});
        return;
    }
    if (array.element.base == BaseType::String) {
        for (uint32_t index = 0; index < array.count; ++index)
            SetString(win16::FarAdvance(array.first, static_cast<win16::WORD>(2 * index)), "");
        return;
    }
    ReleaseElements(array);
    auto bytes = Bytes(array.first, array.count * SizeOf(array.element));
    std::fill(bytes.begin(), bytes.end(), win16::BYTE{0});
}

namespace {

// Elements lie with the first index counting fastest.
uint32_t ElementOffset(const ArrayStorage& array, std::span<const int32_t> indexes) {
    if (array.bounds.size() != indexes.size()) Raise(ErrorNumber::kSubscriptOutOfRange);
    uint32_t offset = 0;
    uint32_t stride = 1;
    for (size_t dimension = 0; dimension < indexes.size(); ++dimension) {
        const ArrayBound& bound = array.bounds[dimension];
        int32_t index = indexes[dimension];
        if (index < bound.lower || index > bound.upper) Raise(ErrorNumber::kSubscriptOutOfRange);
        offset += static_cast<uint32_t>(index - bound.lower) * stride;
        stride *= static_cast<uint32_t>(bound.upper - bound.lower + 1);
    }
    return offset;
}

}  // namespace

SEGPTR Runtime::ElementAddress(const ArrayStorage& array, std::span<const int32_t> indexes) const {
    uint32_t offset = ElementOffset(array, indexes);
    win16::WORD size = array.element.base == BaseType::String ? 2 : SizeOf(array.element);
    return win16::FarAdvance(array.first, static_cast<win16::WORD>(offset * size));
}

ObjectName& Runtime::ObjectElement(ArrayStorage& array, std::span<const int32_t> indexes) const {
    return array.objects[ElementOffset(array, indexes)];
}

void Runtime::SetString(win16::SEGPTR slot, std::string_view text) {
    if (text.size() > 0xFFFF || !strings().Set(vbapi::StringAtSlot(slot), text)) Raise(ErrorNumber::kOutOfStringSpace);
}

namespace {

// Large frames keep their variables apart, so that one call never asks for much of a segment.
constexpr uint32_t kLargestBlock = 0x4000;

bool LiesInBlock(const VariableLayout& layout) {
    switch (layout.type.base) {
    case BaseType::Integer:
    case BaseType::Long:
    case BaseType::Single:
    case BaseType::Double:
    case BaseType::Currency:
        return layout.kind == VariableLayout::Kind::Scalar || layout.kind == VariableLayout::Kind::Reference;
    case BaseType::FixedString:
    case BaseType::Record: return layout.kind == VariableLayout::Kind::Scalar && !HoldsStrings(layout.type);
    default: return false;
    }
}

}  // namespace

void LayOutFrame(Procedure& procedure) {
    uint32_t size = 0;
    for (VariableLayout& layout : procedure.locals) {
        const uint32_t bytes = (SizeOf(layout.type) + 1u) & ~1u;
        if (!LiesInBlock(layout) || size + bytes > kLargestBlock) continue;
        layout.frameOffset = static_cast<int32_t>(size);
        size += bytes;
    }
    procedure.frameSize = static_cast<uint16_t>(size);
}

Frame::Frame(Runtime& runtime, const Procedure& procedure)
    : runtime(runtime),
      procedure(procedure),
      // A call's depth is its own while it runs: the calls it makes are deeper.
      slots(runtime.FrameSlots(runtime.depth)),
      objects(procedure.objectSlots),
      scratch(procedure.scratchSlots),
      store(runtime) {
    if (procedure.frameSize != 0) {
        std::tie(block_, blockBytes_) = store.Block(procedure.frameSize);
    }
    slots.clear();
    for (const VariableLayout& layout : procedure.locals) {
        if (layout.kind == VariableLayout::Kind::Reference || layout.kind == VariableLayout::Kind::ArrayReference)
            slots.emplace_back();  // bound by the call
        else if (layout.frameOffset >= 0) slots.push_back(InBlock(layout.frameOffset));
        else slots.push_back(store.Allocate(layout));
    }
}

Slot Frame::InBlock(int32_t offset) const {
    return {win16::FarAdvance(block_, static_cast<win16::WORD>(offset)), nullptr, blockBytes_ + offset};
}

Slot Frame::Temporary(const VariableLayout& parameter) {
    if (parameter.frameOffset >= 0) return InBlock(parameter.frameOffset);
    return {store.Temporary(parameter.type), nullptr, nullptr};
}

}  // namespace vbhost::basic
