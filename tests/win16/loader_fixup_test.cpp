// A module's data segment may hold far pointers to its own entries, filled in at loading.
#include <gtest/gtest.h>

#include "win16/kernel/loader.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

using namespace win16;

namespace {

DWORD Nothing(void*, const CallFrame&) { return 0; }

class LoaderFixups : public ::testing::Test {
protected:
    HINSTANCE Load(std::vector<DataFixup> fixups) {
        ModuleDefinition module{"FIXED", nullptr, std::vector<BYTE>(0x20, 0), 0, {{"ENTRY", &Nothing, 0}}};
        module.dataFixups = std::move(fixups);
        machine.loader().Register(std::move(module));
        return machine.loader().LoadLibrary("FIXED");
    }

    Machine machine{{}, std::make_unique<VirtualClock>()};
};

TEST_F(LoaderFixups, TheEntrysFarAddressIsWrittenWhereTheFixupSays) {
    HINSTANCE instance = Load({{0x1C, "ENTRY"}});
    ASSERT_GE(instance, 32);
    SEGPTR entry = GetProcAddress(instance, "ENTRY");
    EXPECT_NE(entry, 0u);
    EXPECT_EQ(FarReadDword(MAKESEGPTR(machine.loader().DataSegment(instance), 0x1C)), entry);
}

TEST_F(LoaderFixups, AFixupForNoEntryOrOutsideTheSegmentMakesTheModuleBroken) {
    machine.thunks().Destroy(machine.thunks().Create(Thunk{&Nothing}));  // the thunks' code segment stays
    size_t segments = machine.selectors().LiveSegments();
    EXPECT_EQ(Load({{0x10, "MISSING"}}), 11);
    EXPECT_EQ(Load({{0x1D, "ENTRY"}}), 11);
    EXPECT_EQ(machine.selectors().LiveSegments(), segments);  // nothing is left behind
}

}  // namespace
