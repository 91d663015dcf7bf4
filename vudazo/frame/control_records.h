// The class, property and event records through which the host learns the library's six control
// classes. They lie byte for byte in the data segment, after the globals, where the host reads
// them for as long as the library is loaded.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "vudazo/frame/data_segment.h"
#include "vudazo/frame/types.h"
#include "win16/kernel/loader.h"

namespace vudazo {

// Little-endian, no padding: the layout the host reads. Text and list fields are offsets within
// the data segment, 0 for none.
#pragma pack(push, 1)
struct ControlModel {
    WORD version;
    DWORD classFlags;
    SEGPTR controlProcedure;  // written by the loader's fix-up when the module is loaded
    WORD windowClassStyle;
    DWORD windowStyle;
    WORD privateDataSize;
    WORD toolboxBitmap;
    WORD defaultControlName;
    WORD windowClassName;
    WORD parentWindowClassName;
    WORD propertyList;
    WORD eventList;
    BYTE defaultProperty;
    BYTE defaultEvent;
};

struct PropertyInfo {
    WORD name;
    DWORD flags;  // low byte: the data type
    BYTE dataOffset;
    BYTE reserved1;
    DWORD defaultValue;
    WORD enumerationTexts;  // zero-terminated texts ended by an empty one
    BYTE highestEnumeratedValue;
    BYTE reserved2;
};

struct EventInfo {
    WORD name;
    WORD parameterCount;
    WORD parameterWords;
    WORD parameterTypes;
    WORD parameterDescription;
    DWORD flags;
};
#pragma pack(pop)

static_assert(sizeof(ControlModel) == 32);
static_assert(offsetof(ControlModel, classFlags) == 2);
static_assert(offsetof(ControlModel, controlProcedure) == 6);
static_assert(offsetof(ControlModel, windowClassStyle) == 10);
static_assert(offsetof(ControlModel, windowStyle) == 12);
static_assert(offsetof(ControlModel, privateDataSize) == 16);
static_assert(offsetof(ControlModel, toolboxBitmap) == 18);
static_assert(offsetof(ControlModel, defaultControlName) == 20);
static_assert(offsetof(ControlModel, windowClassName) == 22);
static_assert(offsetof(ControlModel, parentWindowClassName) == 24);
static_assert(offsetof(ControlModel, propertyList) == 26);
static_assert(offsetof(ControlModel, eventList) == 28);
static_assert(offsetof(ControlModel, defaultProperty) == 30);
static_assert(offsetof(ControlModel, defaultEvent) == 31);

static_assert(sizeof(PropertyInfo) == 16);
static_assert(offsetof(PropertyInfo, flags) == 2);
static_assert(offsetof(PropertyInfo, dataOffset) == 6);
static_assert(offsetof(PropertyInfo, defaultValue) == 8);
static_assert(offsetof(PropertyInfo, enumerationTexts) == 12);
static_assert(offsetof(PropertyInfo, highestEnumeratedValue) == 14);

static_assert(sizeof(EventInfo) == 14);
static_assert(offsetof(EventInfo, parameterCount) == 2);
static_assert(offsetof(EventInfo, parameterWords) == 4);
static_assert(offsetof(EventInfo, parameterTypes) == 6);
static_assert(offsetof(EventInfo, parameterDescription) == 8);
static_assert(offsetof(EventInfo, flags) == 10);

// In the order VBINITCC registers them.
enum class ControlClass { Clock, Meter, EVScroll, EHScroll, XtdEd, KBStat };
constexpr std::array<ControlClass, 6> kControlClasses = {ControlClass::Clock,    ControlClass::Meter,
                                                         ControlClass::EVScroll, ControlClass::EHScroll,
                                                         ControlClass::XtdEd,    ControlClass::KBStat};

// The six ControlModel records come first, in registration order.
constexpr WORD ControlModelOffset(ControlClass control) {
    return static_cast<WORD>(DataSegment::kControlModels + sizeof(ControlModel) * static_cast<size_t>(control));
}

// The records, texts and lists, to be placed at DataSegment::kControlModels.
std::vector<BYTE> ControlRecordsImage();
// Where the loader writes the control procedures' far addresses.
std::vector<win16::DataFixup> ControlProcedureFixups();

INT16 VBINITCC(INT16 first, INT16 second);

}  // namespace vudazo
