// The class records that VBINITCC hands the host, read out of the loaded library's data segment
// at the far addresses the host receives, as the interface lays them out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "vbapi/host_interface.h"
#include "win16/kernel/far_call.h"
#include "win16/memory/far_memory.h"

namespace {

// A field of a packed record as a value: a reference to it may lie at a misaligned address.
template <typename Field>
Field Value(Field field) {
    return field;
}

using vbapi::ControlModel;
using vbapi::EventInfo;
using vbapi::PropertyInfo;
using win16::BYTE;
using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

struct ExpectedProperty {
    std::string name;
    DWORD flags;
    BYTE dataOffset;
    std::vector<std::string> texts;  // enumeration texts; empty when not enumerated
};

struct ExpectedClass {
    std::string defaultName;
    std::string windowClass;
    std::string parentClass;  // empty: none
    DWORD classFlags;
    DWORD windowStyle;
    WORD privateDataSize;
    WORD toolboxBitmap;
    std::string procedure;
    std::vector<int16_t> standardProperties;
    std::vector<ExpectedProperty> properties;
    std::vector<int16_t> standardEvents;
    std::vector<std::string> events;
};

const std::vector<ExpectedProperty> kScrollBarProperties = {
    {"LargeChange", 0x00012402, 0, {}}, {"SmallChange", 0x00012402, 2, {}}, {"Min", 0x00012402, 6, {}},
    {"Max", 0x00012402, 4, {}},         {"Value", 0x00012402, 8, {}},
};

// In registration order.
const std::vector<ExpectedClass> kExpectedClasses = {
    {"Clock",
     "Clock1",
     "",
     0,
     0x00800000,
     31,
     8000,
     "CLOCKCTLPROC",
     {-1, -2, -4, -5, -6, -7, -8, -9, -11, -10, -21, -22, -23, -26, -14, -19},
     {{"AlarmEnable", 0x00012204, 0, {}},
      {"Alarm_Hr", 0x00012202, 2, {}},
      {"Alarm_Min", 0x00012202, 4, {}},
      {"HideSecs", 0x00013204, 6, {}},
      {"TimeFormat", 0x00012206, 9, {"0 - 24 Hour", "1 - 12 Hour"}},
      {"TimeLabel", 0x00012206, 10, {"1 - AM/PM", "2 - am/pm", "3 - None"}},
      {"TimerMode", 0x00012204, 11, {}},
      {"TimeZone", 0x00012202, 13, {}}},
     {-1},
     {"Alarm"}},
    {"Meter",
     "Meter1",
     "",
     0x20,
     0x00800000,
     30,
     8100,
     "METERCTLPROC",
     {-1, -2, -4, -5, -6, -7, -8, -9, -11, -10, -21, -26},
     {{"UnitsTotal", 0x00012202, 0, {}},
      {"UnitsDone", 0x00012602, 2, {}},
      {"Inverse", 0x00013604, 4, {}},
      {"Silent", 0x00013604, 6, {}}},
     {-1},
     {}},
    {"EVScroll",
     "EVScroll1",
     "SCROLLBAR",
     0x10,
     0x40000001,
     10,
     8500,
     "SCROLLCTLPROC",
     {-1, -2, -6, -7, -8, -9, -11, -10, -21, -26},
     kScrollBarProperties,
     {},
     {"Change", "Changing"}},
    {"EHScroll",
     "EHScroll1",
     "SCROLLBAR",
     0x10,
     0x40000000,
     10,
     8400,
     "SCROLLCTLPROC",
     {-1, -2, -6, -7, -8, -9, -11, -10, -21, -26},
     kScrollBarProperties,
     {},
     {"Change", "Changing"}},
    {"XtdEd",
     "XtdEd1",
     "edit",
     0x20,
     0x00800004,
     32,
     8200,
     "ECOCTLPROC",
     {-1, -2, -4, -5, -6, -7, -8, -9, -28, -14, -15, -16, -17, -18, -19, -20, -10, -21, -26, -11},
     {{"ErrAlarm", 0x00012204, 0, {}},
      {"MaxSize", 0x00012202, 2, {}},
      {"MinVal", 0x00012A03, 16, {}},
      {"MaxVal", 0x00012A03, 20, {}},
      {"BadCharList", 0x00012201, 6, {}},
      {"InsertMode", 0x00012204, 4, {}},
      {"NumsOnly", 0x00012204, 10, {}},
      {"ReadOnly", 0x00012204, 12, {}},
      {"MultiLine", 0x00013604, 14, {}}},
     {-1},
     {"Changing"}},
    {"KBStat",
     "KBStat1",
     "",
     0x02,
     0x00800000,
     13,
     8300,
     "KBSTATCTLPROC",
     {-1, -5, -4, -2, -6, -7, -8, -9, -11, -10, -21, -22, -23, -26},
     {{"Style", 0x00013606, 0, {"1 - 3D Convex", "2 - 3D Concave", "3 - Flat"}}},
     {-1},
     {}},
};

class ControlRecordsTest : public HostFixture {
protected:
    // The far addresses of the six records, as VBINITCC registers them.
    std::vector<SEGPTR> RegisteredModels() {
        EXPECT_EQ(CallInteger("VBINITCC", {"0", "0"}), 1);
        std::vector<SEGPTR> models;
        for (const vbhost::RegisteredModel& registered : host.services().models()) {
            EXPECT_EQ(registered.instance, host.library());
            models.push_back(registered.model);
        }
        return models;
    }

    WORD Segment() { return machine.loader().DataSegment(host.library()); }
    SEGPTR At(WORD offset) { return win16::MAKESEGPTR(Segment(), offset); }

    std::string Text(WORD offset) {
        std::string text;
        for (SEGPTR at = At(offset); win16::FarReadByte(at) != 0; at = win16::FarAdvance(at, 1))
            text.push_back(static_cast<char>(win16::FarReadByte(at)));
        return text;
    }
    // Zero-terminated texts one after another, up to the empty one.
    std::vector<std::string> Texts(WORD offset) {
        std::vector<std::string> texts;
        for (std::string text = Text(offset); !text.empty(); text = Text(offset)) {
            texts.push_back(text);
            offset = static_cast<WORD>(offset + text.size() + 1);
        }
        return texts;
    }
    std::vector<WORD> List(WORD offset) {
        std::vector<WORD> entries;
        for (WORD entry = win16::FarReadWord(At(offset)); entry != 0; entry = win16::FarReadWord(At(offset))) {
            entries.push_back(entry);
            offset = static_cast<WORD>(offset + 2);
        }
        return entries;
    }

    void ExpectHeader(SEGPTR address, const ExpectedClass& expected) {
        EXPECT_EQ(win16::SELECTOROF(address), Segment());
        const auto model = win16::FarReadRecord<ControlModel>(address);
        EXPECT_EQ(Value(model.version), 0x0100);
        EXPECT_EQ(Value(model.classFlags), expected.classFlags);
        EXPECT_EQ(Value(model.controlProcedure), machine.loader().GetProcAddress(host.library(), expected.procedure));
        EXPECT_EQ(Value(model.windowClassStyle), 3);
        EXPECT_EQ(Value(model.windowStyle), expected.windowStyle);
        EXPECT_EQ(Value(model.privateDataSize), expected.privateDataSize);
        EXPECT_EQ(Value(model.toolboxBitmap), expected.toolboxBitmap);
        EXPECT_EQ(Text(model.defaultControlName), expected.defaultName);
        EXPECT_EQ(Text(model.windowClassName), expected.windowClass);
        if (expected.parentClass.empty()) {
            EXPECT_EQ(Value(model.parentWindowClassName), 0);
        } else {
            EXPECT_EQ(Text(model.parentWindowClassName), expected.parentClass);
        }
        EXPECT_EQ(Value(model.defaultProperty), 0);
        EXPECT_EQ(Value(model.defaultEvent), 0);
    }

    void ExpectProperties(WORD listOffset, const ExpectedClass& expected) {
        std::vector<WORD> entries = List(listOffset);
        ASSERT_EQ(entries.size(), expected.standardProperties.size() + expected.properties.size());
        for (size_t number = 0; number < expected.standardProperties.size(); ++number)
            EXPECT_EQ(static_cast<int16_t>(entries[number]), expected.standardProperties[number]) << number;
        for (size_t i = 0; i < expected.properties.size(); ++i) {
            const ExpectedProperty& property = expected.properties[i];
            SCOPED_TRACE(property.name);
            const auto record = win16::FarReadRecord<PropertyInfo>(At(entries[expected.standardProperties.size() + i]));
            EXPECT_EQ(Text(record.name), property.name);
            EXPECT_EQ(Value(record.flags), property.flags);
            EXPECT_EQ(Value(record.dataOffset), property.dataOffset);
            EXPECT_EQ(Value(record.reserved1), 0);
            EXPECT_EQ(Value(record.defaultValue), 0u);
            if (property.texts.empty()) {
                EXPECT_EQ(Value(record.enumerationTexts), 0);
                EXPECT_EQ(Value(record.highestEnumeratedValue), 0);
            } else {
                EXPECT_EQ(Texts(record.enumerationTexts), property.texts);
                EXPECT_EQ(Value(record.highestEnumeratedValue), property.texts.size() - 1);
            }
            EXPECT_EQ(Value(record.reserved2), 0);
        }
    }

    void ExpectEvents(WORD listOffset, const ExpectedClass& expected) {
        std::vector<WORD> entries = List(listOffset);
        ASSERT_EQ(entries.size(), expected.standardEvents.size() + expected.events.size());
        for (size_t number = 0; number < expected.standardEvents.size(); ++number)
            EXPECT_EQ(static_cast<int16_t>(entries[number]), expected.standardEvents[number]);
        for (size_t i = 0; i < expected.events.size(); ++i) {
            auto record = win16::FarReadRecord<EventInfo>(At(entries[expected.standardEvents.size() + i]));
            EXPECT_EQ(Text(record.name), expected.events[i]);
            record.name = 0;
            const EventInfo empty{};
            EXPECT_EQ(std::memcmp(&record, &empty, sizeof(EventInfo)), 0) << expected.events[i] << ": only a name";
        }
    }
};

TEST_F(ControlRecordsTest, EveryClassRecordHoldsTheTabledValues) {
    std::vector<SEGPTR> models = RegisteredModels();
    ASSERT_EQ(models.size(), kExpectedClasses.size());
    for (size_t i = 0; i < models.size(); ++i) {
        const ExpectedClass& expected = kExpectedClasses[i];
        SCOPED_TRACE(expected.defaultName);
        ExpectHeader(models[i], expected);
        const auto model = win16::FarReadRecord<ControlModel>(models[i]);
        ExpectProperties(model.propertyList, expected);
        ExpectEvents(model.eventList, expected);
    }
}

TEST_F(ControlRecordsTest, TheScrollBarRecordsDifferOnlyInNamesWindowStyleAndBitmap) {
    std::vector<SEGPTR> models = RegisteredModels();
    ASSERT_EQ(models.size(), 6u);
    auto vertical = win16::FarReadRecord<ControlModel>(models[2]);
    const auto horizontal = win16::FarReadRecord<ControlModel>(models[3]);
    EXPECT_NE(vertical.windowStyle, horizontal.windowStyle);
    EXPECT_NE(vertical.toolboxBitmap, horizontal.toolboxBitmap);
    vertical.windowStyle = horizontal.windowStyle;
    vertical.toolboxBitmap = horizontal.toolboxBitmap;
    vertical.defaultControlName = horizontal.defaultControlName;
    vertical.windowClassName = horizontal.windowClassName;
    EXPECT_EQ(std::memcmp(&vertical, &horizontal, sizeof(ControlModel)), 0);
}

TEST_F(ControlRecordsTest, EachCallRegistersTheSameSixRecordsAgain) {
    std::vector<SEGPTR> first = RegisteredModels();
    std::vector<SEGPTR> both = RegisteredModels();
    ASSERT_EQ(both.size(), 12u);
    EXPECT_EQ(std::vector<SEGPTR>(both.begin() + 6, both.end()), first);
}

TEST_F(ControlRecordsTest, ControlProceduresAreLiveEntriesTakingFiveArguments) {
    for (SEGPTR model : RegisteredModels()) {
        SEGPTR procedure = win16::FarReadRecord<ControlModel>(model).controlProcedure;
        ASSERT_NE(procedure, 0u);
        // ControlHandle (2 words), window, message, wParam, lParam (2 words).
        const WORD words[7] = {};
        EXPECT_NO_THROW(win16::CallFarProcedure(procedure, words));
        const WORD tooFew[6] = {};
        EXPECT_ANY_THROW(win16::CallFarProcedure(procedure, tooFew));
    }
}

}  // namespace
