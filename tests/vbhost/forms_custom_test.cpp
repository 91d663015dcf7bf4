// Custom controls: classes read out of ControlModel records (a probe record built here, whose
// control procedure records what it gets, and the library's own six from VBINITCC), their
// windows, private data blocks, the host's messages by class and property flags, and the host
// services that act on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/vbhost/forms_fixture.h"
#include "vbapi/host_interface.h"
#include "vbapi/host_services.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/pascal_call.h"
#include "win16/memory/far_memory.h"

namespace {

using vbapi::kControlInitialiseMessage;
using vbapi::kControlLoadedMessage;
using vbapi::kPropertyChangedMessage;
using vbapi::kScrollNotificationMessage;
using vbhost::PropertyValue;
using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

bool IsHostMessage(WORD message) {
    return message == kControlLoadedMessage || message == kControlInitialiseMessage ||
           message == kPropertyChangedMessage || message == kScrollNotificationMessage;
}

struct ProcedureCall {
    vbapi::ControlHandle control;
    win16::HWND window;
    WORD message;
    WORD wParam;
    DWORD lParam;
};

// A control procedure as the library's are: five arguments, everything passed on.
DWORD ProbeProcedure(void* log, const win16::CallFrame& frame) {
    win16::PascalArgumentReader arguments(frame.words);
    ProcedureCall call{arguments.Next<vbapi::ControlHandle>(), arguments.Word(), arguments.Word(), arguments.Word(),
                       arguments.Dword()};
    static_cast<std::vector<ProcedureCall>*>(log)->push_back(call);
    // As the Meter does: a starting colour of its own, which the form file's value replaces.
    if (call.message == win16::WM_CREATE) vbapi::HostSetProperty(call.control, 1, 0x00123456);
    return static_cast<DWORD>(vbapi::HostDefControlProc(call.control, call.window, call.message, call.wParam,
                                                        static_cast<win16::LONG>(call.lParam)));
}

// Numbers in the probe's property list.
enum ProbeProperty : WORD {
    kName,
    kBackColour,
    kLeft,
    kTop,
    kWidth,
    kHeight,
    kVisible,
    kEnabled,
    kLevel,
    kQuiet,
    kNote,
    kMood,
    kFree
};

class FormsCustomTest : public FormsFixture {
protected:
    FormsCustomTest() {
        procedure = machine.thunks().Create(win16::Thunk{&ProbeProcedure, &calls, 14, 0});
        win16::WindowClass base;
        base.name = "ProbeBase";
        base.procedure = win16::MakeWindowProcedure(
            [this](win16::HWND window, win16::UINT message, win16::WPARAM w, win16::LPARAM l) {
                baseMessages.push_back(message);
                return win16::DefWindowProc(window, message, w, l);
            });
        win16::RegisterClass(base);
    }
    // The forms go before the logs that their last messages write to.
    ~FormsCustomTest() override {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    // A ControlModel record with its texts and lists in a segment of its own, registered as the
    // library registers its records.
    void RegisterProbe(const std::string& name, DWORD classFlags) {
        using vbapi::PropertyFlags;
        using enum vbapi::PropertyType;
        constexpr DWORD kStored = vbapi::kPropertyHostStores;
        constexpr DWORD kReported = vbapi::kPropertyHostReports;
        WORD segment = machine.selectors().Allocate(0x200, "probe records");
        SEGPTR base = win16::MAKESEGPTR(segment, 0);
        auto at = [&](WORD offset) { return win16::FarAdvance(base, offset); };
        auto text = [&](WORD offset, const std::string& characters) {
            auto bytes = win16::FarBytes(at(offset), static_cast<DWORD>(characters.size() + 1));
            std::memcpy(bytes.data(), characters.c_str(), characters.size() + 1);
        };
        auto property = [&](WORD offset, WORD nameOffset, DWORD flags, win16::BYTE dataOffset, WORD texts,
                            win16::BYTE highest) {
            vbapi::PropertyInfo record{};
            record.name = nameOffset;
            record.flags = flags;
            record.dataOffset = dataOffset;
            record.enumerationTexts = texts;
            record.highestEnumeratedValue = highest;
            win16::FarWriteRecord(at(offset), record);
        };
        text(0x40, name);
        text(0x50, name + "1");
        text(0x60, "ProbeBase");
        text(0x70, "Level");
        text(0x78, "Quiet");
        text(0x80, "Note");
        text(0x88, "Mood");
        text(0x90, "Free");
        text(0x98, "Ring");
        text(0xA0, "0 - Calm");
        text(0xA9, "1 - Busy");  // and the empty text after it
        property(0x100, 0x70, PropertyFlags(Integer, kStored | kReported), 0, 0, 0);
        property(0x110, 0x78, PropertyFlags(Integer, kStored), 2, 0, 0);
        property(0x120, 0x80, PropertyFlags(Text, kStored | kReported), 4, 0, 0);
        property(0x130, 0x88, PropertyFlags(Enumerated, kStored | kReported), 8, 0xA0, 1);  // one byte
        property(0x140, 0x90, PropertyFlags(Integer, kReported), 10, 0, 0);                 // for the control to store
        vbapi::EventInfo ring{};
        ring.name = 0x98;
        win16::FarWriteRecord(at(0x160), ring);
        using Code = vbapi::StandardPropertyCode;
        std::vector<WORD> list;
        for (auto code : {Code::Name, Code::BackColor, Code::Left, Code::Top, Code::Width, Code::Height, Code::Visible,
                          Code::Enabled})
            list.push_back(static_cast<WORD>(code));
        list.insert(list.end(), {0x100, 0x110, 0x120, 0x130, 0x140, 0});
        for (size_t i = 0; i < list.size(); ++i) win16::FarWriteWord(at(static_cast<WORD>(0x180 + 2 * i)), list[i]);
        win16::FarWriteWord(at(0x1A0), static_cast<WORD>(vbapi::StandardEventCode::Click));
        win16::FarWriteWord(at(0x1A2), 0x160);
        vbapi::ControlModel model{};
        model.version = vbapi::kModelVersion;
        model.classFlags = classFlags;
        model.controlProcedure = procedure;
        model.windowClassStyle = 3;
        model.windowStyle = win16::WS_BORDER;
        model.privateDataSize = 12;
        model.defaultControlName = 0x40;
        model.windowClassName = 0x50;
        model.parentWindowClassName = 0x60;
        model.propertyList = 0x180;
        model.eventList = 0x1A0;
        win16::FarWriteRecord(base, model);
        vbapi::HostRegisterModel(host.library(), base);
    }

    // The host's own messages that the control procedure got.
    std::vector<ProcedureCall> HostMessages(const std::string& control) {
        std::vector<ProcedureCall> found;
        for (const ProcedureCall& call : calls)
            if (IsHostMessage(call.message) && call.window == Get(control).window) found.push_back(call);
        return found;
    }

    DWORD ServiceGet(const std::string& control, WORD number) {
        win16::StackLocal result(4);
        win16::FarWriteDword(result.address(), 0xAAAAAAAA);
        vbapi::HostGetProperty(Get(control).handle, static_cast<win16::INT16>(number), result.address());
        return win16::FarReadDword(result.address());
    }

    SEGPTR Block(const std::string& control) { return vbapi::HostDerefControl(Get(control).handle); }

    std::vector<ProcedureCall> calls;
    std::vector<win16::UINT> baseMessages;
    win16::FARPROC procedure = 0;
};

constexpr const char* kProbeForm = R"(VERSION 1.00
Begin Form Form1
   Begin Probe Probe1
      Left = 150
      Top = 150
      Width = 1500
      Height = 750
      BackColor = &H00ABCDEF&
      Level = 7
      Quiet = 3
      Note = "abc"
      Mood = 1
      Free = 9
   End
End
)";

TEST_F(FormsCustomTest, AProbeRecordBecomesAClassWhoseInstancesGetTheHostsMessages) {
    RegisterProbe("Probe", vbapi::kClassWantsInitialise | vbapi::kClassWantsLoaded);
    Load(kProbeForm);
    vbhost::Control& probe = Get("Probe1");
    EXPECT_EQ(win16::GetClassName(probe.window), "Probe1");
    EXPECT_EQ(PlaceInParent(probe.window), (win16::RECT{10, 10, 110, 60}));
    EXPECT_NE(win16::GetWindowLong(probe.window, win16::GWL_STYLE) & win16::WS_BORDER, 0);

    // Its own starting colour at WM_CREATE, the initialise message, the file's assignments in
    // order (standard ones all reported, custom ones with the reporting flag), then the loaded
    // message.
    std::vector<std::pair<WORD, WORD>> host;
    for (const ProcedureCall& call : HostMessages("Probe1"))
        host.emplace_back(call.message, call.message == kPropertyChangedMessage ? call.wParam : 0);
    constexpr WORD kChanged = kPropertyChangedMessage;
    EXPECT_EQ(host, (std::vector<std::pair<WORD, WORD>>{{kChanged, kBackColour},
                                                        {kControlInitialiseMessage, 0},
                                                        {kChanged, kLeft},
                                                        {kChanged, kTop},
                                                        {kChanged, kWidth},
                                                        {kChanged, kHeight},
                                                        {kChanged, kBackColour},
                                                        {kChanged, kLevel},
                                                        {kChanged, kNote},
                                                        {kChanged, kMood},
                                                        {kChanged, kFree},
                                                        {kControlLoadedMessage, 0}}));
    std::vector<ProcedureCall> reported = HostMessages("Probe1");
    EXPECT_EQ(reported[6].lParam, 0x00ABCDEFu);
    EXPECT_EQ(reported[7].lParam, 7u);
    EXPECT_EQ(win16::FarReadByte(vbapi::HostDerefPropertyText(vbapi::PropertyText{reported[8].lParam})), 'a');
    EXPECT_EQ(reported[9].lParam, 1u);
    EXPECT_EQ(reported[10].lParam, 9u);  // reported for the control to keep
    EXPECT_EQ(Property("Probe1", "BackColor"), vbhost::PropertyValue(0x00ABCDEF));
    EXPECT_EQ(calls.front().control, probe.handle);
    // The parent class's procedure gets what the control passes on.
    EXPECT_NE(std::ranges::find(baseMessages, win16::WM_CREATE), baseMessages.end());
}

TEST_F(FormsCustomTest, ClassFlagsChooseTheInitialiseAndLoadedMessages) {
    struct Case {
        const char* name;
        DWORD flags;
        std::vector<WORD> messages;
    };
    constexpr DWORD kInitialise = vbapi::kClassWantsInitialise;
    constexpr DWORD kLoaded = vbapi::kClassWantsLoaded;
    const Case cases[] = {{"None", 0, {}},
                          {"Init", kInitialise, {kControlInitialiseMessage}},
                          {"Made", kLoaded, {kControlLoadedMessage}},
                          {"Both", kInitialise | kLoaded, {kControlInitialiseMessage, kControlLoadedMessage}}};
    std::string form = "VERSION 1.00\nBegin Form Form1\n";
    for (const Case& each : cases) {
        RegisterProbe(each.name, each.flags);
        form += std::string("Begin ") + each.name + " " + each.name + "1\nEnd\n";
    }
    Load(form + "End\n");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<WORD> messages;
        for (const ProcedureCall& call : HostMessages(std::string(each.name) + "1"))
            if (call.message != kPropertyChangedMessage) messages.push_back(call.message);
        EXPECT_EQ(messages, each.messages);
    }
}

TEST_F(FormsCustomTest, PropertiesStoredByTheHostLieInThePrivateDataBlock) {
    RegisterProbe("Probe", vbapi::kClassWantsInitialise | vbapi::kClassWantsLoaded);
    Load(kProbeForm);
    SEGPTR block = Block("Probe1");
    EXPECT_EQ(win16::SELECTOROF(block), Get("Probe1").dataSelector);
    EXPECT_EQ(win16::FarReadWord(block), 7);
    EXPECT_EQ(win16::FarReadWord(win16::FarAdvance(block, 2)), 3);
    EXPECT_EQ(win16::FarReadByte(win16::FarAdvance(block, 8)), 1);
    EXPECT_EQ(win16::FarReadWord(win16::FarAdvance(block, 10)), 0);  // Free: the control's to store
    SEGPTR note = vbapi::HostDerefPropertyText(win16::FarReadRecord<vbapi::PropertyText>(win16::FarAdvance(block, 4)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(win16::FarBytes(note, 4).data())), "abc");
    EXPECT_EQ(win16::FarReadByte(vbapi::HostDerefPropertyText({})), 0);  // never set: an empty text
    EXPECT_EQ(Property("Probe1", "Note"), vbhost::PropertyValue(std::string("abc")));
    EXPECT_EQ(Property("Probe1", "Mood"), vbhost::PropertyValue(1));
}

TEST_F(FormsCustomTest, GetAndSetPropertyServicesWorkInEachPropertysWidth) {
    RegisterProbe("Probe", vbapi::kClassWantsInitialise | vbapi::kClassWantsLoaded);
    Load(kProbeForm);
    EXPECT_EQ(ServiceGet("Probe1", kBackColour), 0x00ABCDEFu);  // 32 bits
    EXPECT_EQ(ServiceGet("Probe1", kVisible), 0xAAAAFFFFu);     // 16 bits: True
    EXPECT_EQ(ServiceGet("Probe1", kLevel), 0xAAAA0007u);
    EXPECT_EQ(ServiceGet("Probe1", kLeft), 150u);

    calls.clear();
    EXPECT_EQ(vbapi::HostSetProperty(Get("Probe1").handle, kBackColour, 0x000000FF), 0);
    EXPECT_EQ(ServiceGet("Probe1", kBackColour), 0x000000FFu);
    EXPECT_EQ(vbapi::HostSetProperty(Get("Probe1").handle, kLevel, 12), 0);
    EXPECT_EQ(win16::FarReadWord(Block("Probe1")), 12);
    EXPECT_EQ(vbapi::HostSetProperty(Get("Probe1").handle, kQuiet, 5), 0);
    EXPECT_EQ(vbapi::HostSetProperty(Get("Probe1").handle, kWidth, 3000), 0);
    EXPECT_EQ(PlaceInParent(Get("Probe1").window), (win16::RECT{10, 10, 210, 60}));
    EXPECT_EQ(vbapi::HostSetProperty(Get("Probe1").handle, kMood, 2), 380);  // beyond the last text
    EXPECT_EQ(vbapi::HostSetProperty(Get("Probe1").handle, kName, 0), 383);

    // Every standard property reports its change; a custom one only with the reporting flag.
    std::vector<std::pair<WORD, DWORD>> reported;
    for (const ProcedureCall& call : HostMessages("Probe1")) reported.emplace_back(call.wParam, call.lParam);
    EXPECT_EQ(reported, (std::vector<std::pair<WORD, DWORD>>{{kBackColour, 0xFF}, {kLevel, 12}, {kWidth, 3000}}));
}

TEST_F(FormsCustomTest, EventsRunTheProgramsProceduresAndScrollNotificationsAreForwarded) {
    RegisterProbe("Probe", vbapi::kClassWantsInitialise | vbapi::kClassWantsLoaded);
    Load(kProbeForm);
    std::vector<std::string> procedures;
    host.forms().SetEventHandler(
        [&](vbhost::Control&, const std::string& procedure, std::span<int32_t>) { procedures.push_back(procedure); });
    vbhost::ControlHandle handle = Get("Probe1").handle;
    EXPECT_EQ(vbapi::HostFireEvent(handle, 1, 0), 0);
    EXPECT_EQ(vbapi::HostFireEvent(handle, 0, 0), 0);
    win16::SendMessage(Get("Probe1").window, win16::WM_LBUTTONUP, 0, 0);  // the host's default handling
    EXPECT_EQ(procedures, (std::vector<std::string>{"Probe1_Ring", "Probe1_Click", "Probe1_Click"}));

    calls.clear();
    win16::HWND window = Get("Probe1").window;
    win16::SendMessage(Get("Form1").window, win16::WM_HSCROLL, 1,
                       static_cast<win16::LPARAM>(win16::MAKELONG(40, window)));
    win16::SendMessage(Get("Form1").window, win16::WM_VSCROLL, 5,
                       static_cast<win16::LPARAM>(win16::MAKELONG(41, window)));
    std::vector<ProcedureCall> forwarded = HostMessages("Probe1");
    ASSERT_EQ(forwarded.size(), 2u);
    EXPECT_EQ(forwarded[0].message, kScrollNotificationMessage);
    EXPECT_EQ(forwarded[0].wParam, 1);
    EXPECT_EQ(win16::LOWORD(forwarded[0].lParam), 40);
    EXPECT_EQ(forwarded[1].message, kScrollNotificationMessage);
    EXPECT_EQ(forwarded[1].wParam, 5);
}

TEST_F(FormsCustomTest, ServicesAnswerForControlsFormsAndUnknownHandles) {
    RegisterProbe("Probe", vbapi::kClassWantsInitialise | vbapi::kClassWantsLoaded);
    Load(kProbeForm);
    EXPECT_EQ(vbapi::HostGetControlWindow(Get("Probe1").handle), Get("Probe1").window);
    EXPECT_EQ(vbapi::HostGetControlWindow(Get("Form1").handle), Get("Form1").window);
    EXPECT_EQ(vbapi::HostGetControlWindow(vbapi::ControlHandle{0x1234}), 0);
    EXPECT_EQ(vbapi::HostDerefControl(vbapi::ControlHandle{0x1234}), 0u);
    EXPECT_EQ(vbapi::HostFireEvent(Get("Probe1").handle, 2, 0), 1);
    EXPECT_EQ(vbapi::HostGetMode(), 2);
    host.services().mode = 1;
    EXPECT_EQ(vbapi::HostGetMode(), 1);
    EXPECT_EQ(vbapi::HostGetInstance(), host.services().programInstance);
    EXPECT_EQ(CallInteger("GETCTRLHND", {"Probe1"}), Get("Probe1").window);
}

constexpr const char* kLibraryForm = R"(VERSION 1.00
Begin Form Form1
   Begin Clock Clock1
      Left = 150
      Top = 150
      Width = 1500
      Height = 450
      Alarm_Hr = 7
      TimeFormat = 1
   End
   Begin Meter Meter1
      Top = 750
   End
   Begin EHScroll EHScroll1
      Top = 1500
   End
   Begin EVScroll EVScroll1
      Top = 2250
   End
   Begin XtdEd XtdEd1
      Top = 3000
      BadCharList = "xyz"
   End
   Begin KBStat KBStat1
      Top = 3750
      Style = 2
   End
End
)";

TEST_F(FormsCustomTest, TheLibrarysClassesFromVbinitccMakeTheirWindows) {
    Load(kLibraryForm);
    const std::pair<const char*, const char*> windows[] = {{"Clock1", "Clock1"},       {"Meter1", "Meter1"},
                                                           {"EHScroll1", "EHScroll1"}, {"EVScroll1", "EVScroll1"},
                                                           {"XtdEd1", "XtdEd1"},       {"KBStat1", "KBStat1"}};
    for (const auto& [control, windowClass] : windows) EXPECT_EQ(win16::GetClassName(Get(control).window), windowClass);
    EXPECT_EQ(PlaceInParent(Get("Clock1").window), (win16::RECT{10, 10, 110, 40}));
    EXPECT_EQ(win16::FarReadWord(win16::FarAdvance(Block("Clock1"), 2)), 7);
    EXPECT_EQ(win16::FarReadByte(win16::FarAdvance(Block("Clock1"), 9)), 1);
    EXPECT_EQ(win16::FarReadByte(Block("KBStat1")), 2);
    SEGPTR bad =
        vbapi::HostDerefPropertyText(win16::FarReadRecord<vbapi::PropertyText>(win16::FarAdvance(Block("XtdEd1"), 6)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(win16::FarBytes(bad, 4).data())), "xyz");
    EXPECT_NE(win16::GetWindowLong(Get("EVScroll1").window, win16::GWL_STYLE) & 1, 0);  // SBS_VERT
    // XtdEd1 subclasses "edit": what its control procedure passes on reaches the edit control.
    win16::SendMessage(Get("XtdEd1").window, win16::WM_CHAR, 'q', 1);
    EXPECT_EQ(win16::GetWindowText(Get("XtdEd1").window), "q");

    std::vector<std::string> procedures;
    host.forms().SetEventHandler(
        [&](vbhost::Control&, const std::string& procedure, std::span<int32_t>) { procedures.push_back(procedure); });
    vbapi::HostFireEvent(Get("Clock1").handle, 1, 0);
    vbapi::HostFireEvent(Get("EHScroll1").handle, 0, 0);
    EXPECT_EQ(procedures, (std::vector<std::string>{"Clock1_Alarm", "EHScroll1_Change"}));
}

TEST_F(FormsCustomTest, TheExtendedEditsTextIsItsWindowsText) {
    Load(kLibraryForm);
    vbhost::Control& box = Get("XtdEd1");
    EXPECT_EQ(Property("XtdEd1", "Text"), PropertyValue(std::string()));
    SetProperty("XtdEd1", "Text", std::string("typed"));
    EXPECT_EQ(win16::GetWindowText(box.window), "typed");
    win16::SendMessage(box.window, win16::WM_CHAR, 'q', 1);
    EXPECT_EQ(Property("XtdEd1", "Text"), PropertyValue(win16::GetWindowText(box.window)));
    // Number 8 of its list, standard code -28, is what the library reads as a PropertyText.
    EXPECT_EQ(box.controlClass->properties[8].Name(), "Text");
    auto characters =
        win16::TerminatedText(vbapi::HostDerefPropertyText(static_cast<vbapi::PropertyText>(ServiceGet("XtdEd1", 8))));
    EXPECT_EQ(std::string(characters.begin(), characters.end()), win16::GetWindowText(box.window));
}

TEST_F(FormsCustomTest, ATextFromTheFormFileIsTheWindowsTextFromTheStart) {
    Load("VERSION 1.00\nBegin Form Form1\n   Begin XtdEd Ed1\n      Text = \"given\"\n   End\nEnd\n");
    EXPECT_EQ(win16::GetWindowText(Get("Ed1").window), "given");
}

}  // namespace
