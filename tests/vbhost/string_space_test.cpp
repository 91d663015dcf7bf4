#include <gtest/gtest.h>

#include "vbhost/string_space.h"
#include "win16/faults.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"

using namespace win16;
using vbhost::HostString;

namespace {

class StringSpaceTest : public ::testing::Test {
protected:
    Machine machine{{}, std::make_unique<VirtualClock>()};
    vbhost::StringSpace strings{machine.selectors()};
};

// Element `index` of the String array whose first element is `first`.
HostString Element(HostString first, WORD index) {
    return vbapi::StringAtSlot(FarAdvance(vbapi::SlotAddress(first), static_cast<WORD>(2 * index)));
}

TEST_F(StringSpaceTest, SlotPointsToLengthCharactersAndAnUncountedZero) {
    HostString string = strings.Create("abc");
    SEGPTR slot = vbapi::SlotAddress(string);
    SEGPTR body = MAKESEGPTR(SELECTOROF(slot), FarReadWord(slot));
    EXPECT_EQ(FarReadWord(body), 3);
    EXPECT_EQ(FarReadByte(FarAdvance(body, 2)), 'a');
    EXPECT_EQ(FarReadByte(FarAdvance(body, 4)), 'c');
    EXPECT_EQ(FarReadByte(FarAdvance(body, 5)), 0);
    EXPECT_EQ(strings.Characters(string), FarAdvance(body, 2));
    EXPECT_EQ(strings.Length(strings.Create("")), 0);
}

TEST_F(StringSpaceTest, ArrayElementsAreConsecutiveSlotsAndChangeAlone) {
    HostString first = strings.CreateArray(3);
    for (WORD i = 0; i < 3; ++i) strings.Set(Element(first, i), std::string(1, static_cast<char>('x' + i)));
    ASSERT_TRUE(strings.Set(Element(first, 1), "longer text"));
    EXPECT_EQ(strings.Read(first), "x");
    EXPECT_EQ(strings.Read(Element(first, 1)), "longer text");
    EXPECT_EQ(strings.Read(Element(first, 2)), "z");
}

TEST_F(StringSpaceTest, AnArrayOfOneElementSharesNoSlotWithOtherStrings) {
    HostString single = strings.Create("hello");
    HostString array = strings.CreateArray(1);
    EXPECT_NE(array, single);
    ASSERT_TRUE(strings.Set(array, "x"));
    EXPECT_EQ(strings.Read(single), "hello");
    strings.ReleaseArray(array, 1);
    EXPECT_EQ(strings.Read(single), "hello");
    HostString next = strings.Create("next");
    EXPECT_EQ(strings.Read(next), "next");
    EXPECT_EQ(strings.Read(single), "hello");
}

TEST_F(StringSpaceTest, CompactsWhenFullAndRefusesWhatCannotFit) {
    HostString keep = strings.Create("keep");
    std::string big(30000, 'b');
    for (int round = 0; round < 10; ++round) {
        HostString churn = strings.Create(big);
        ASSERT_NE(churn, HostString{}) << round;
        strings.Release(churn);
    }
    HostString growing = strings.Create("g");
    EXPECT_TRUE(strings.Set(growing, std::string(40000, 'g')));
    EXPECT_FALSE(strings.Set(growing, std::string(65000, 'h')));
    EXPECT_EQ(strings.Length(growing), 40000);  // unchanged by the refused change
    EXPECT_EQ(strings.Read(keep), "keep");
}

TEST_F(StringSpaceTest, AppendingGrowsTheLastBodyWhereItIsAndMovesAnyOther) {
    HostString growing = strings.Create("a");
    const SEGPTR characters = strings.Characters(growing);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(strings.Append(growing, "bc"));
    EXPECT_EQ(strings.Characters(growing), characters);  // never moved
    EXPECT_EQ(strings.Length(growing), 2001);
    EXPECT_TRUE(strings.Set(growing, "short"));
    EXPECT_EQ(strings.Characters(growing), characters);  // a shorter text stays too

    HostString after = strings.Create("after");
    ASSERT_TRUE(strings.Append(growing, "er"));
    EXPECT_EQ(strings.Read(growing), "shorter");
    EXPECT_EQ(strings.Read(after), "after");
    HostString empty = strings.Create("");
    ASSERT_TRUE(strings.Append(empty, "x"));  // off the shared empty body
    EXPECT_EQ(strings.Read(empty), "x");
    EXPECT_EQ(strings.Length(strings.Create("")), 0);

    EXPECT_FALSE(strings.Append(growing, std::string(65530, 'z')));
    EXPECT_EQ(strings.Read(growing), "shorter");  // unchanged by the refused change
}

TEST_F(StringSpaceTest, ArrayElementsGrowingPastTheSegmentCompactAndThenRefuseCleanly) {
    HostString first = strings.CreateArray(5000);
    int stored = 0;
    for (WORD i = 0; i < 5000; ++i) {
        if (!strings.Set(Element(first, i), "item" + std::to_string(i))) break;
        ++stored;
    }
    EXPECT_GT(stored, 3000);
    EXPECT_LT(stored, 5000);  // 5,000 such strings do not fit one 64 KB segment
    for (WORD i = 0; i < stored; i += 997) EXPECT_EQ(strings.Read(Element(first, i)), "item" + std::to_string(i));
}

TEST_F(StringSpaceTest, AnArrayOfSixteenThousandEmptyStringsCostsItsSlotsAlone) {
    // Static ItemName(31, 511) As String: 16,384 elements, most of them never set.
    HostString first = strings.CreateArray(16384);
    ASSERT_NE(first, HostString{});
    EXPECT_TRUE(strings.Set(Element(first, 16383), "last"));
    EXPECT_TRUE(strings.Set(Element(first, 0), std::string(20000, 'f')));
    EXPECT_EQ(strings.Length(Element(first, 1)), 0);
    EXPECT_TRUE(strings.Set(Element(first, 0), ""));
    EXPECT_TRUE(strings.Set(Element(first, 1), std::string(30000, 's'))) << "the emptied body's room is free again";
    EXPECT_EQ(strings.Read(Element(first, 16383)), "last");
    EXPECT_EQ(strings.Read(Element(first, 0)), "");
    EXPECT_EQ(strings.CreateArray(40000), HostString{}) << "80,000 bytes of slots do not fit a segment";
}

// Bodies of the string space, made garbage and then compacted away.
void Churn(vbhost::StringSpace& strings) {
    for (int round = 0; round < 4; ++round) strings.Release(strings.Create(std::string(30000, 'c')));
}

TEST_F(StringSpaceTest, WordsALibraryWroteOverAreNeitherTrustedNorKept) {
    HostString first = strings.Create("ab");
    HostString second = strings.Create("cd");
    // A write past the first string's characters, over the second's length word and zero byte.
    const SEGPTR characters = strings.Characters(first);
    for (WORD i = 0; i < 10; ++i) FarWriteByte(FarAdvance(characters, i), 0xFF);
    EXPECT_EQ(strings.Length(second), 2);
    Churn(strings);
    EXPECT_EQ(strings.Read(first), "\xFF\xFF");
    ASSERT_EQ(strings.Length(second), 2);
    const SEGPTR moved = strings.Characters(second);
    EXPECT_EQ(FarReadWord(FarAdvance(moved, static_cast<WORD>(-2))), 2);
    EXPECT_EQ(FarReadByte(FarAdvance(moved, 2)), 0);
}

TEST_F(StringSpaceTest, GuardedCharactersReachTheStringAndItsZeroOnlyWhereverItMoves) {
    HostString before = strings.Create("before");
    HostString string = strings.Create("abc");
    HostString after = strings.Create("after");
    const SEGPTR guarded = strings.GuardedCharacters(string);
    EXPECT_EQ(strings.GuardedCharacters(string), guarded) << "one string, one address";
    EXPECT_EQ(FarReadByte(FarAdvance(guarded, 2)), 'c');
    EXPECT_EQ(FarReadByte(FarAdvance(guarded, 3)), 0);
    EXPECT_THROW(FarWriteWord(FarAdvance(guarded, 3), 0x4141), GeneralProtectionFault);
    strings.Release(before);
    ASSERT_TRUE(strings.Set(string, "longer"));
    Churn(strings);
    FarWriteByte(FarAdvance(guarded, 6), 'x');
    EXPECT_EQ(strings.Read(string), "longer");
    EXPECT_EQ(FarReadByte(FarAdvance(strings.Characters(string), 6)), 'x');
    FarWriteByte(guarded, 'L');
    EXPECT_EQ(strings.Read(string), "Longer");
    EXPECT_EQ(strings.Read(after), "after");
    strings.Release(string);
    EXPECT_THROW(FarReadByte(guarded), GeneralProtectionFault);
}

}  // namespace
