#include <string>

#include "tests/support/host_fixture.h"
#include "win16/user/keyboard.h"
#include "win16/user/user_system.h"

namespace {

struct LockKey {
    win16::BYTE key;
    const char* read;
    const char* on;
    const char* off;
};

constexpr LockKey kLockKeys[] = {
    {win16::VK_CAPITAL, "KEYLOCKC", "KBCAPSON", "KBCAPSOFF"},
    {win16::VK_NUMLOCK, "KEYLOCKN", "KBNUMSON", "KBNUMSOFF"},
    {win16::VK_SCROLL, "KEYLOCKS", "KBSCRLON", "KBSCRLOFF"},
    {win16::VK_INSERT, "KEYLOCKI", "KBINSON", "KBINSOFF"},
};

class KeyboardLocksTest : public HostFixture {
protected:
    win16::Keyboard::Table& table() { return machine.user().keyboard().table(); }

    // Every entry different, so that a stray write shows.
    void FillTable() {
        for (int key = 0; key < 256; ++key) table()[static_cast<size_t>(key)] = static_cast<win16::BYTE>(key * 7 + 3);
    }
};

TEST_F(KeyboardLocksTest, ReadingGivesMinusOneExactlyWhenTheToggleBitIsSet) {
    struct State {
        win16::BYTE entry;
        int expected;
    };
    const State states[] = {{0x00, 0}, {0x01, -1}, {0x80, 0}, {0x81, -1}, {0xFE, 0}};
    for (const LockKey& lock : kLockKeys) {
        for (const State& state : states) {
            SCOPED_TRACE(std::string(lock.read) + " with " + std::to_string(state.entry));
            table()[lock.key] = state.entry;
            EXPECT_EQ(CallInteger(lock.read, {}), state.expected);
        }
    }
}

TEST_F(KeyboardLocksTest, SettingReplacesTheWholeEntryAndLeavesEveryOtherKeyAlone) {
    for (const LockKey& lock : kLockKeys) {
        SCOPED_TRACE(lock.on);
        FillTable();
        win16::Keyboard::Table before = table();
        table()[lock.key] = 0x80;  // held down, not toggled

        Call(lock.on, {});
        Call(lock.on, {});  // sets rather than flips
        EXPECT_EQ(table()[lock.key], 0x01);
        EXPECT_EQ(CallInteger(lock.read, {}), -1);

        table()[lock.key] = 0x81;
        Call(lock.off, {});
        Call(lock.off, {});
        EXPECT_EQ(table()[lock.key], 0x00);
        EXPECT_EQ(CallInteger(lock.read, {}), 0);

        for (int key = 0; key < 256; ++key) {
            if (key == lock.key) continue;
            EXPECT_EQ(table()[static_cast<size_t>(key)], before[static_cast<size_t>(key)]) << key;
        }
    }
}

}  // namespace
