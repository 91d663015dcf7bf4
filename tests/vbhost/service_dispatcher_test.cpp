// The host's services as the library's stubs reach them: each takes exactly the argument bytes of
// its signature, and a call that pushes other bytes is refused before its handler runs.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/host_fixture.h"
#include "vbapi/host_interface.h"
#include "vbapi/host_services.h"
#include "win16/faults.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/pascal_binder.h"
#include "win16/memory/far_memory.h"

namespace {

using vbapi::HostService;
using win16::WORD;

struct ServiceBytes {
    HostService number;
    WORD bytes;
};

template <typename Service>
constexpr ServiceBytes BytesOf() {
    return {Service::kNumber, win16::PascalSignature<typename Service::Type>::kArgumentBytes};
}

constexpr ServiceBytes kServices[] = {
    BytesOf<vbapi::RegisterModelService>(),     BytesOf<vbapi::DerefControlService>(),
    BytesOf<vbapi::DefControlProcService>(),    BytesOf<vbapi::FireEventService>(),
    BytesOf<vbapi::SetPropertyService>(),       BytesOf<vbapi::GetPropertyService>(),
    BytesOf<vbapi::DerefPropertyTextService>(), BytesOf<vbapi::GetControlWindowService>(),
    BytesOf<vbapi::GetModeService>(),           BytesOf<vbapi::GetInstanceService>(),
    BytesOf<vbapi::CreateStringService>(),      BytesOf<vbapi::SetStringService>(),
    BytesOf<vbapi::DerefStringService>(),       BytesOf<vbapi::StringLengthService>(),
    BytesOf<vbapi::TwipsToPixelsXService>(),    BytesOf<vbapi::TwipsToPixelsYService>(),
};

// The host's designations are distinct types: one passed for another does not compile.
static_assert(!std::is_invocable_v<decltype(&vbapi::HostStringLength), vbapi::ControlHandle>);
static_assert(!std::is_invocable_v<decltype(&vbapi::HostGetControlWindow), vbapi::HostString>);
static_assert(!std::is_invocable_v<decltype(&vbapi::HostDerefPropertyText), win16::DWORD>);

using ServiceDispatcherTest = HostFixture;

TEST_F(ServiceDispatcherTest, EveryServiceRefusesOneWordTooFewOrTooMany) {
    const std::vector<WORD> zeros(16, 0);
    for (const ServiceBytes& service : kServices) {
        SCOPED_TRACE(static_cast<int>(service.number));
        const size_t words = service.bytes / 2;
        const auto number = static_cast<WORD>(service.number);
        if (words > 0) {
            try {
                vbapi::ServiceStub(number, std::span(zeros).first(words - 1));
                ADD_FAILURE() << "one word too few went through";
            } catch (const win16::CallingConventionFault& fault) {
                EXPECT_TRUE(std::string(fault.what()).starts_with("Bad DLL calling convention"));
            }
        }
        EXPECT_THROW(vbapi::ServiceStub(number, std::span(zeros).first(words + 1)), win16::CallingConventionFault);
    }
}

TEST_F(ServiceDispatcherTest, ARefusedServiceChangesNothing) {
    program.Dim("S AS STRING = kept");
    const win16::SEGPTR variable = program.Find("S").address;
    win16::StackLocal slot(4);
    win16::FarWriteDword(slot.address(), variable);
    const std::string characters = "new";
    win16::StackLocal text(4);
    std::copy(characters.begin(), characters.end(), win16::FarBytes(text.address(), 3).begin());

    // HostSetString takes the variable's far address, the characters' and a length: without the
    // length word, the handler would have to read past what was pushed.
    const auto all = win16::PascalArgumentWords(slot.address(), text.address(), WORD{3});
    const std::span<const WORD> withoutLength = std::span(all).subspan(1);
    EXPECT_THROW(vbapi::ServiceStub(static_cast<WORD>(HostService::SetString), withoutLength),
                 win16::CallingConventionFault);
    EXPECT_EQ(vbhost::AsString(program.Print("S")), "kept");

    const size_t models = host.services().models().size();
    const auto registration = win16::PascalArgumentWords(WORD{1}, win16::SEGPTR{0});
    EXPECT_THROW(vbapi::ServiceStub(static_cast<WORD>(HostService::RegisterModel), std::span(registration).first(2)),
                 win16::CallingConventionFault);
    EXPECT_EQ(host.services().models().size(), models);

    EXPECT_EQ(vbapi::HostSetString(slot.address(), text.address(), 3), 0);
    EXPECT_EQ(vbhost::AsString(program.Print("S")), "new");
}

TEST_F(ServiceDispatcherTest, NumbersTheHostDoesNotOfferAnswerZero) {
    for (int number : {6, 7, 46}) EXPECT_EQ(vbapi::ServiceStub(static_cast<WORD>(number), {}), 0u) << number;
}

}  // namespace
