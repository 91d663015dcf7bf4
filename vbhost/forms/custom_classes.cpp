#include "vbhost/forms/custom_classes.h"

#include <string>
#include <utility>
#include <vector>

#include "vbapi/host_interface.h"
#include "win16/memory/far_memory.h"

namespace vbhost {

namespace {

using win16::BYTE;
using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

// List entries from here up are the host's standard codes (-256 to -1), below them offsets.
constexpr WORD kLowestStandardCode = 0xFF00;

// Where the record's text and list offsets point: the record's own segment.
class RecordReader {
public:
    explicit RecordReader(SEGPTR record) : segment_(win16::SELECTOROF(record)) {}

    SEGPTR At(WORD offset) const { return win16::MAKESEGPTR(segment_, offset); }
    BYTE Byte(WORD offset) const { return win16::FarReadByte(At(offset)); }
    WORD Word(WORD offset) const { return win16::FarReadWord(At(offset)); }
    template <typename Record>
    Record Read(WORD offset) const {
        return win16::FarReadRecord<Record>(At(offset));
    }

    std::string Text(WORD offset) const {
        std::string text;
        for (WORD at = offset; Byte(at) != 0; ++at) text.push_back(static_cast<char>(Byte(at)));
        return text;
    }
    // The texts that follow one another up to an empty one.
    std::vector<std::string> Texts(WORD offset) const {
        std::vector<std::string> texts;
        if (offset == 0) return texts;
        for (std::string text = Text(offset); !text.empty(); text = Text(offset)) {
            offset = static_cast<WORD>(offset + text.size() + 1);
            texts.push_back(std::move(text));
        }
        return texts;
    }
    std::vector<WORD> List(WORD offset) const {
        std::vector<WORD> entries;
        if (offset == 0) return entries;
        for (WORD entry = Word(offset); entry != 0; entry = Word(offset)) {
            entries.push_back(entry);
            offset = static_cast<WORD>(offset + 2);
        }
        return entries;
    }

private:
    WORD segment_;
};

bool KnownDataType(DWORD flags) {
    using enum vbapi::PropertyType;
    auto type = static_cast<vbapi::PropertyType>(flags & vbapi::kPropertyTypeMask);
    return type == Text || type == Integer || type == Long || type == Boolean || type == Colour || type == Enumerated ||
           type == Single || type == Picture;
}

PropertyEntry ReadProperty(const RecordReader& reader, WORD entry, const std::string& className) {
    if (entry >= kLowestStandardCode) {
        const StandardProperty* standard = StandardPropertyOfCode(static_cast<vbapi::StandardPropertyCode>(entry));
        if (standard == nullptr)
            throw ModelError(className + ": the host has no standard property " +
                             std::to_string(static_cast<win16::INT16>(entry)));
        return PropertyEntry{standard, {}};
    }
    const auto record = reader.Read<vbapi::PropertyInfo>(entry);
    CustomProperty property;
    property.name = reader.Text(record.name);
    property.flags = record.flags;
    property.dataOffset = record.dataOffset;
    property.enumeration = reader.Texts(record.enumerationTexts);
    property.highest = record.highestEnumeratedValue;
    if (!KnownDataType(property.flags))
        throw ModelError(className + "." + property.name + ": data type " +
                         std::to_string(property.flags & vbapi::kPropertyTypeMask) + " is not one the host knows");
    return PropertyEntry{nullptr, std::move(property)};
}

// The event's name, and its standard code or flags.
std::pair<std::string, CustomEvent> ReadEvent(const RecordReader& reader, WORD entry, const std::string& className) {
    if (entry >= kLowestStandardCode) {
        auto code = static_cast<win16::INT16>(entry);
        std::string_view name = StandardEventName(code);
        if (name.empty()) throw ModelError(className + ": the host has no standard event " + std::to_string(code));
        return {std::string(name), CustomEvent{code, 0, {}, {}}};
    }
    const auto record = reader.Read<vbapi::EventInfo>(entry);
    CustomEvent event{0, record.flags, {}, {}};
    for (WORD i = 0; i < record.parameterCount; ++i) {
        auto type = static_cast<vbapi::EventParameterType>(reader.Byte(static_cast<WORD>(record.parameterTypes + i)));
        if (type != vbapi::EventParameterType::Integer && type != vbapi::EventParameterType::Long &&
            type != vbapi::EventParameterType::String)
            throw ModelError(className + "." + reader.Text(record.name) + ": parameter type " +
                             std::to_string(static_cast<int>(type)) + " is not one the host knows");
        event.parameterTypes.push_back(type);
    }
    if (record.parameterDescription != 0) event.parameters = reader.Text(record.parameterDescription);
    return {reader.Text(record.name), std::move(event)};
}

}  // namespace

ControlClass ReadControlModel(SEGPTR record) {
    RecordReader reader(record);
    const auto model = reader.Read<vbapi::ControlModel>(win16::OFFSETOF(record));

    ControlClass read;
    read.name = reader.Text(model.defaultControlName);
    if (model.version != vbapi::kModelVersion) throw ModelError(read.name + ": the record's version is not 1.00");
    read.windowClass = reader.Text(model.windowClassName);
    CustomModel custom;
    custom.record = record;
    custom.classFlags = model.classFlags;
    read.holdsControls = (model.classFlags & vbapi::kClassHoldsControls) != 0;
    custom.controlProcedure = model.controlProcedure;
    custom.classStyle = model.windowClassStyle;
    custom.windowStyle = model.windowStyle;
    custom.privateDataSize = model.privateDataSize;
    custom.toolboxBitmap = model.toolboxBitmap;
    if (model.parentWindowClassName != 0) custom.parentWindowClass = reader.Text(model.parentWindowClassName);
    custom.defaultProperty = model.defaultProperty;
    custom.defaultEvent = model.defaultEvent;
    for (WORD entry : reader.List(model.propertyList))
        read.properties.push_back(ReadProperty(reader, entry, read.name));
    for (WORD entry : reader.List(model.eventList)) {
        auto [name, event] = ReadEvent(reader, entry, read.name);
        read.events.push_back(std::move(name));
        custom.events.push_back(event);
    }
    if (model.defaultProperty < read.properties.size())
        read.defaultProperty = std::string(read.properties[model.defaultProperty].Name());
    read.custom = std::move(custom);
    return read;
}

}  // namespace vbhost
