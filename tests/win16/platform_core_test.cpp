#include <gtest/gtest.h>

#include "win16/faults.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/global_heap.h"
#include "win16/kernel/loader.h"
#include "win16/kernel/pascal_call.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

using namespace win16;

namespace {

class PlatformCore : public ::testing::Test {
protected:
    Machine machine{{}, std::make_unique<VirtualClock>()};
};

TEST_F(PlatformCore, AccessBeyondTheLimitFaultsAndTouchesNothing) {
    WORD selector = machine.selectors().Allocate(16, "test");
    WORD neighbour = machine.selectors().Allocate(16, "neighbour");
    FarWriteDword(MAKESEGPTR(selector, 12), 0x11223344);
    EXPECT_EQ(FarReadDword(MAKESEGPTR(selector, 12)), 0x11223344u);
    EXPECT_THROW(FarWriteDword(MAKESEGPTR(selector, 13), 0xFFFFFFFF), GeneralProtectionFault);
    EXPECT_THROW(FarBytes(MAKESEGPTR(selector, 0), 17), GeneralProtectionFault);
    EXPECT_THROW(FarReadByte(MAKESEGPTR(0, 0)), GeneralProtectionFault);
    EXPECT_EQ(FarReadDword(MAKESEGPTR(selector, 12)), 0x11223344u);
    for (WORD offset = 0; offset < 16; ++offset) EXPECT_EQ(FarReadByte(MAKESEGPTR(neighbour, offset)), 0);
    machine.selectors().Free(selector);
    EXPECT_THROW(FarReadByte(MAKESEGPTR(selector, 0)), GeneralProtectionFault);
}

TEST_F(PlatformCore, ASegmentStartsAsZerosAndKeepsWhatFitsAcrossResizes) {
    SelectorTable& selectors = machine.selectors();
    WORD segment = selectors.Allocate(0x10000, "whole");
    EXPECT_EQ(FarReadDword(MAKESEGPTR(segment, 0xFFFC)), 0u);
    FarWriteDword(MAKESEGPTR(segment, 4), 0x44434241);
    FarWriteDword(MAKESEGPTR(segment, 12), 0x48474645);
    selectors.Resize(segment, 8);
    EXPECT_THROW(FarReadByte(MAKESEGPTR(segment, 8)), GeneralProtectionFault);
    selectors.Resize(segment, 16);
    EXPECT_EQ(FarReadDword(MAKESEGPTR(segment, 4)), 0x44434241u);
    EXPECT_EQ(FarReadDword(MAKESEGPTR(segment, 12)), 0u) << "what grows back is zeros, not what was cut off";
}

TEST_F(PlatformCore, AnAliasReachesOnlyItsBytesOfTheTargetAndGoesWithIt) {
    SelectorTable& selectors = machine.selectors();
    WORD target = selectors.Allocate(64, "target");
    WORD alias = selectors.AllocateAlias(target, 10, 4);
    ASSERT_NE(alias, 0);
    FarWriteDword(MAKESEGPTR(alias, 0), 0x44434241);
    EXPECT_EQ(FarReadDword(MAKESEGPTR(target, 10)), 0x44434241u);
    EXPECT_THROW(FarWriteByte(MAKESEGPTR(alias, 4), 0xFF), GeneralProtectionFault);
    EXPECT_EQ(FarReadByte(MAKESEGPTR(target, 14)), 0);
    selectors.MoveAlias(alias, 20, 2);
    EXPECT_EQ(selectors.Size(alias), 2u);
    FarWriteByte(MAKESEGPTR(alias, 1), 'z');
    EXPECT_EQ(FarReadByte(MAKESEGPTR(target, 21)), 'z');
    EXPECT_EQ(selectors.AllocateAlias(target, 60, 5), 0) << "past the target's limit";
    selectors.Free(target);
    EXPECT_FALSE(selectors.IsValid(alias));
}

TEST_F(PlatformCore, GlobalBlocksLockToTheirOwnSegmentAndCanBeMadeToFail) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 100);
    ASSERT_NE(block, 0);
    SEGPTR address = GlobalLock(block);
    EXPECT_EQ(OFFSETOF(address), 0);
    EXPECT_NE(SELECTOROF(address), block);  // a handle is not the selector
    EXPECT_GE(GlobalSize(block), 100u);
    FarWriteByte(FarAdvance(address, 99), 7);
    EXPECT_EQ(GlobalUnlock(block), 0);
    EXPECT_EQ(GlobalFree(block), 0);
    EXPECT_EQ(machine.globalHeap().LiveBlocks(), 0u);
    EXPECT_THROW(FarReadByte(address), GeneralProtectionFault);

    machine.globalHeap().FailNextAllocations(1);
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 10), 0);
    HGLOBAL next = GlobalAlloc(GMEM_MOVEABLE, 10);
    EXPECT_NE(next, 0);
    GlobalFree(next);
}

// A tiny module: its entry counts loads in its data segment, BUMP adds to a global.
DWORD CountingEntry(void*, const CallFrame&) {
    SEGPTR global = MAKESEGPTR(Machine::Current().registers().ds, 0x10);
    FarWriteWord(global, static_cast<WORD>(FarReadWord(global) + 1));
    return 1;
}
DWORD Bump(void*, const CallFrame& frame) {
    SEGPTR global = MAKESEGPTR(Machine::Current().registers().ds, 0x10);
    FarWriteWord(global, static_cast<WORD>(FarReadWord(global) + frame.words[0]));
    return FarReadWord(global);
}

TEST_F(PlatformCore, LoaderBuildsAFreshDataSegmentOnEveryLoad) {
    ModuleDefinition module{"COUNTER", &CountingEntry, std::vector<BYTE>(0x20, 0), 0, {{"BUMP", &Bump, 2}}};
    machine.loader().Register(module);
    EXPECT_EQ(LoadLibrary("NOSUCH"), 2);
    HINSTANCE instance = LoadLibrary("counter");
    ASSERT_GE(instance, 32);
    FARPROC bump = GetProcAddress(instance, "BUMP");
    ASSERT_NE(bump, 0u);
    EXPECT_EQ(GetProcAddress(instance, "NONE"), 0u);
    const WORD five[] = {5};
    EXPECT_EQ(CallFarProcedure(bump, five), 6u);  // entry ran once, then +5
    EXPECT_EQ(LoadLibrary("COUNTER"), instance);  // a second user shares the instance
    FreeLibrary(instance);
    EXPECT_EQ(CallFarProcedure(bump, five), 11u);
    FreeLibrary(instance);

    HINSTANCE again = LoadLibrary("COUNTER");
    EXPECT_EQ(CallFarProcedure(GetProcAddress(again, "BUMP"), five), 6u);
    FreeLibrary(again);
}

TEST_F(PlatformCore, AModuleRegisteredByItsMakerIsMadeAtItsFirstLoadOnly) {
    int made = 0;
    machine.loader().Register("COUNTER.DLL", [&made] {
        ++made;
        return ModuleDefinition{"COUNTER", &CountingEntry, std::vector<BYTE>(0x20, 0), 0, {{"BUMP", &Bump, 2}}};
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(machine.loader().ModuleHandle("COUNTER"), 0) << "registered is not loaded";
    HINSTANCE instance = LoadLibrary("counter");
    ASSERT_GE(instance, 32);
    const WORD five[] = {5};
    EXPECT_EQ(CallFarProcedure(GetProcAddress(instance, "bump"), five), 6u) << "names are found in any case";
    FreeLibrary(instance);
    HINSTANCE again = LoadLibrary("COUNTER");
    ASSERT_GE(again, 32);
    FreeLibrary(again);
    EXPECT_EQ(made, 1);
}

TEST_F(PlatformCore, FarCallRefusesAWrongArgumentCountBeforeTheCalleeRuns) {
    int calls = 0;
    NativeRoutine routine = [](void* counter, const CallFrame&) -> DWORD {
        return static_cast<DWORD>(++*static_cast<int*>(counter));
    };
    SEGPTR procedure = machine.thunks().Create(Thunk{routine, &calls, 4, 0});
    const WORD two[] = {1, 2};
    const WORD three[] = {1, 2, 3};
    EXPECT_EQ(CallFarProcedure(procedure, two), 1u);
    EXPECT_THROW(CallFarProcedure(procedure, three), CallingConventionFault);
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(CallFarProcedure(FarAdvance(procedure, 2), two), GeneralProtectionFault);
}

TEST(PascalArguments, AReadPastThePushedWordsIsABadCallingConvention) {
    // Three words on the stack, of which only the last two were pushed for this call.
    const WORD stack[] = {0xAAAA, 0x0005, 0x1234};
    PascalArgumentReader reader(std::span<const WORD>(stack).subspan(1));
    EXPECT_EQ(reader.Word(), 0x1234);
    EXPECT_THROW(reader.Dword(), CallingConventionFault);
    EXPECT_EQ(reader.Word(), 0x0005);  // the refused read took nothing
    EXPECT_THROW(reader.Word(), CallingConventionFault);
}

}  // namespace
