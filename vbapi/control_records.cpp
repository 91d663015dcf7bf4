#include "vbapi/control_records.h"

#include <bit>
#include <cstring>
#include <map>
#include <string_view>

#include "vbapi/data_segment.h"
#include "vbapi/host_services.h"

namespace vbapi {

namespace {

// Lays records, texts and lists out one after another, each at the data-segment offset where it
// will lie; names that recur are written once.
class RecordWriter {
public:
    explicit RecordWriter(WORD base) : base_(base) {}

    std::vector<BYTE> Finish() { return std::move(image_); }
    WORD Here() const { return static_cast<WORD>(base_ + image_.size()); }
    void Reserve(size_t bytes) { image_.resize(image_.size() + bytes, 0); }

    template <typename Record>
    void Put(WORD offset, const Record& record) {
        static_assert(std::endian::native == std::endian::little, "records are copied as they lie");
        std::memcpy(image_.data() + (offset - base_), &record, sizeof(Record));
    }
    template <typename Record>
    WORD Append(const Record& record) {
        WORD offset = Here();
        Reserve(sizeof(Record));
        Put(offset, record);
        return offset;
    }

    WORD Name(std::string_view text) {
        auto [entry, added] = names_.try_emplace(text, Here());
        if (added) AppendText(text);
        return entry->second;
    }
    WORD EnumerationTexts(std::span<const char* const> texts) {
        if (texts.empty()) return 0;
        WORD offset = Here();
        for (const char* text : texts) AppendText(text);
        AppendText("");
        return offset;
    }
    WORD Bytes(std::span<const BYTE> bytes) {
        WORD offset = Here();
        image_.insert(image_.end(), bytes.begin(), bytes.end());
        return offset;
    }
    WORD List(std::span<const WORD> entries) {
        WORD offset = Here();
        for (WORD entry : entries) AppendWord(entry);
        AppendWord(0);
        return offset;
    }

private:
    void AppendText(std::string_view text) {
        image_.insert(image_.end(), text.begin(), text.end());
        image_.push_back(0);
    }
    void AppendWord(WORD word) {
        image_.push_back(static_cast<BYTE>(word));
        image_.push_back(static_cast<BYTE>(word >> 8));
    }

    WORD base_;
    std::vector<BYTE> image_;
    std::map<std::string_view, WORD> names_;
};

PropertyInfo PropertyRecord(RecordWriter& writer, const PropertyDescription& property) {
    PropertyInfo record{};
    record.name = writer.Name(property.name);
    record.flags = property.flags;
    record.dataOffset = property.dataOffset;
    record.enumerationTexts = writer.EnumerationTexts(property.enumerationTexts);
    if (!property.enumerationTexts.empty())
        record.highestEnumeratedValue = static_cast<BYTE>(property.enumerationTexts.size() - 1);
    return record;
}

WORD PropertyList(RecordWriter& writer, const MemberLists& members) {
    std::vector<WORD> entries;
    for (StandardPropertyCode code : members.standardProperties) entries.push_back(static_cast<WORD>(code));
    for (const PropertyDescription& property : members.properties)
        entries.push_back(writer.Append(PropertyRecord(writer, property)));
    return writer.List(entries);
}

// The types of "Value As Integer, Shift As Integer", a byte each.
std::vector<BYTE> ParameterTypes(std::string_view parameters) {
    std::vector<BYTE> types;
    while (!parameters.empty()) {
        size_t comma = parameters.find(',');
        std::string_view parameter = parameters.substr(0, comma);
        const EventParameterType type = parameter.ends_with(" As Long")     ? EventParameterType::Long
                                        : parameter.ends_with(" As String") ? EventParameterType::String
                                                                            : EventParameterType::Integer;
        types.push_back(static_cast<BYTE>(type));
        parameters = comma == std::string_view::npos ? std::string_view{} : parameters.substr(comma + 1);
    }
    return types;
}

EventInfo EventRecord(RecordWriter& writer, const EventDescription& event) {
    EventInfo record{};
    record.name = writer.Name(event.name);
    std::vector<BYTE> types = ParameterTypes(event.parameters);
    record.parameterCount = static_cast<WORD>(types.size());
    for (BYTE type : types)
        record.parameterWords =
            static_cast<WORD>(record.parameterWords + (type == static_cast<BYTE>(EventParameterType::Integer) ? 1 : 2));
    if (!types.empty()) {
        record.parameterTypes = writer.Bytes(types);
        record.parameterDescription = writer.Name(event.parameters);
    }
    return record;
}

WORD EventList(RecordWriter& writer, const MemberLists& members) {
    std::vector<WORD> entries;
    for (StandardEventCode code : members.standardEvents) entries.push_back(static_cast<WORD>(code));
    for (const EventDescription& event : members.events) entries.push_back(writer.Append(EventRecord(writer, event)));
    return writer.List(entries);
}

struct ListOffsets {
    WORD properties;
    WORD events;
};

ControlModel ModelRecord(RecordWriter& writer, const ClassDescription& description, ListOffsets lists) {
    ControlModel record{};
    record.version = kModelVersion;
    record.classFlags = description.classFlags;
    record.windowClassStyle = description.windowClassStyle;
    record.windowStyle = description.windowStyle;
    record.privateDataSize = description.privateDataSize;
    record.toolboxBitmap = description.toolboxBitmap;
    record.defaultControlName = writer.Name(description.defaultControlName);
    record.windowClassName = writer.Name(description.windowClassName);
    if (description.parentWindowClassName != nullptr)
        record.parentWindowClassName = writer.Name(description.parentWindowClassName);
    record.propertyList = lists.properties;
    record.eventList = lists.events;
    record.defaultProperty = static_cast<BYTE>(description.defaultProperty);
    return record;
}

}  // namespace

std::vector<BYTE> ControlRecordsImage(WORD base, std::span<const ClassDescription* const> classes) {
    RecordWriter writer(base);
    writer.Reserve(sizeof(ControlModel) * classes.size());
    // Classes that share their lists (two scroll bars) share one copy of them.
    std::map<const MemberLists*, ListOffsets> written;
    for (size_t position = 0; position < classes.size(); ++position) {
        const ClassDescription& description = *classes[position];
        auto [entry, added] = written.try_emplace(description.members);
        if (added) {
            entry->second.properties = PropertyList(writer, *description.members);
            entry->second.events = EventList(writer, *description.members);
        }
        writer.Put(ControlModelOffset(base, position), ModelRecord(writer, description, entry->second));
    }
    return writer.Finish();
}

std::vector<win16::DataFixup> ControlProcedureFixups(WORD base, std::span<const ClassDescription* const> classes) {
    std::vector<win16::DataFixup> fixups;
    for (size_t position = 0; position < classes.size(); ++position)
        fixups.push_back(
            {static_cast<WORD>(ControlModelOffset(base, position) + offsetof(ControlModel, controlProcedure)),
             classes[position]->controlProcedure});
    return fixups;
}

void RegisterModels(HINSTANCE instance, WORD base, size_t count) {
    for (size_t position = 0; position < count; ++position)
        HostRegisterModel(instance, GlobalAddress(ControlModelOffset(base, position)));
}

}  // namespace vbapi
