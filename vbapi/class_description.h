// How a control class describes itself for its class record: the header fields, and its property
// and event lists, from which the numbers its control procedure uses are computed.
#pragma once
#include <span>
#include <stdexcept>
#include <string_view>

#include "vbapi/host_interface.h"

namespace vbapi {

struct PropertyDescription {
    const char* name;
    DWORD flags;
    BYTE dataOffset;
    std::span<const char* const> enumerationTexts = {};
};

struct EventDescription {
    const char* name;
    // "Value As Integer, Shift As Integer": each an Integer, a Long or a String, passed by
    // reference.
    const char* parameters = "";
};

// A class's property and event lists: the host's standard codes first, then its own. A number
// is a position in the list; asking for one the list lacks does not compile where a constant is
// wanted.
struct MemberLists {
    std::span<const StandardPropertyCode> standardProperties;
    std::span<const PropertyDescription> properties;
    std::span<const StandardEventCode> standardEvents;
    std::span<const EventDescription> events;

    constexpr WORD PropertyNumber(StandardPropertyCode code) const {
        for (size_t i = 0; i < standardProperties.size(); ++i)
            if (standardProperties[i] == code) return static_cast<WORD>(i);
        throw std::logic_error("the list has no such standard property");
    }
    constexpr WORD PropertyNumber(std::string_view name) const {
        for (size_t i = 0; i < properties.size(); ++i)
            if (properties[i].name == name) return static_cast<WORD>(standardProperties.size() + i);
        throw std::logic_error("the list has no such property");
    }
    constexpr WORD EventNumber(StandardEventCode code) const {
        for (size_t i = 0; i < standardEvents.size(); ++i)
            if (standardEvents[i] == code) return static_cast<WORD>(i);
        throw std::logic_error("the list has no such standard event");
    }
    constexpr WORD EventNumber(std::string_view name) const {
        for (size_t i = 0; i < events.size(); ++i)
            if (std::string_view(events[i].name) == name) return static_cast<WORD>(standardEvents.size() + i);
        throw std::logic_error("the list has no such event");
    }
    // Every property's value lies within a block of that many bytes.
    constexpr bool FitIn(size_t blockSize) const {
        for (const PropertyDescription& property : properties) {
            const auto type = static_cast<PropertyType>(property.flags & kPropertyTypeMask);
            if (property.dataOffset + PropertyDataBytes(type) > blockSize) return false;
        }
        return true;
    }
};

// Window class style and window styles that the records give.
constexpr WORD kRedrawOnResize = 0x0003;  // CS_VREDRAW | CS_HREDRAW
constexpr WORD kDoubleClicks = 0x0008;    // CS_DBLCLKS
constexpr DWORD kBorder = 0x00800000;     // WS_BORDER
constexpr DWORD kMultiLineEdit = 0x00000004;
constexpr DWORD kChild = 0x40000000;
constexpr DWORD kVerticalBar = 0x00000001;

struct ClassDescription {
    const char* defaultControlName;
    const char* windowClassName;
    const char* parentWindowClassName;  // nullptr: subclasses no window class
    DWORD classFlags;
    DWORD windowStyle;
    WORD privateDataSize;
    WORD toolboxBitmap;
    const char* controlProcedure;
    const MemberLists* members;
    WORD defaultProperty = 0;                 // what the control's name alone stands for in a program
    WORD windowClassStyle = kRedrawOnResize;  // with kDoubleClicks for double clicks
};

// Every property carries these; all but the scroll bars' are stored by the host.
constexpr DWORD kEveryProperty = kPropertyHostFlag10000 | kPropertyHostReads;
constexpr DWORD kStored = kEveryProperty | kPropertyHostStores;
constexpr DWORD kStoredAndReported = kStored | kPropertyHostReports;

inline constexpr StandardEventCode kStandardEvents[] = {StandardEventCode::Click};

constexpr bool EveryClassFitsItsBlock(std::span<const ClassDescription* const> classes) {
    for (const ClassDescription* description : classes)
        if (!description->members->FitIn(description->privateDataSize)) return false;
    return true;
}

}  // namespace vbapi
