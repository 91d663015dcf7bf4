// Character and string tests, comparison, case, searching and rearranging.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/host_fixture.h"
#include "vbapi/host_interface.h"
#include "win16/kernel/global_heap.h"
#include "win16/memory/far_memory.h"
#include "win16/user/ansi_characters.h"

namespace {

using namespace std::string_literals;

// A string argument that carries exactly these bytes: backslashes doubled, anything outside
// printable ASCII (and a leading character the call syntax would read otherwise) as \xHH.
std::string ArgumentText(const std::string& bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        bool special = i == 0 && (c == '@' || c == '[' || c == '{');
        if (c == '\\') {
            text += "\\\\";
        } else if (c < 32 || c > 126 || special) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            text += escape;
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

using StringsTest = HostFixture;

TEST_F(StringsTest, FirstCharacterTestsLookAtTheFirstCharacterOnly) {
    struct Case {
        const char* function;
        std::string text;
        bool ofTheClass;
    };
    const Case cases[] = {
        {"ISCHARALPH", "", false},         {"ISCHARALPH", "a1", true},   {"ISCHARALPH", "1a", false},
        {"ISCHARALPH", "\xE9t\xE9", true}, {"ISCHARALNM", "1a", true},   {"ISCHARALNM", "_a", false},
        {"ISCHARALNM", "", false},         {"ISCHARUPPR", "Abc", true},  {"ISCHARUPPR", "aBC", false},
        {"ISCHARUPPR", "\xC9t\xE9", true}, {"ISCHARUPPR", "1", false},   {"ISCHARLOWR", "abc", true},
        {"ISCHARLOWR", "Abc", false},      {"ISCHARLOWR", "\xE9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " '" + c.text + "'");
        EXPECT_EQ(CallInteger(c.function, {ArgumentText(c.text)}) != 0, c.ofTheClass);
    }
}

TEST_F(StringsTest, FirstCharacterTestsPassThePlatformValueOnUnchanged) {
    EXPECT_EQ(CallInteger("ISCHARUPPR", {"Abc"}), win16::IsCharUpper('A'));
    EXPECT_EQ(CallInteger("ISCHARALPH", {"a"}), win16::IsCharAlpha('a'));
}

TEST_F(StringsTest, WholeTextTestsNeedEveryCharacterInTheSet) {
    struct Case {
        const char* function;
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {"ISSTRALPH", "Hello", -1},   {"ISSTRALPH", "", 0},       {"ISSTRALPH", "Hello World", 0},
        {"ISSTRALPH", "caf\xE9", 0},  {"ISSTRALPH", "AZaz", -1},  {"ISSTRALPH", "a[", 0},
        {"ISSTRALPH", "a`", 0},       {"ISSTRALPH", "a{", 0},     {"ISSTRALPH", "a@", 0},
        {"ISSTRALPH", "abc1", 0},     {"ISSTRTEXT", "a b ~", -1}, {"ISSTRTEXT", "", 0},
        {"ISSTRTEXT", "a\tb", 0},     {"ISSTRTEXT", "a\x7F", 0},  {"ISSTRTEXT", " ", -1},
        {"ISSTRTEXT", "\x80", 0},     {"ISSTRTEXT", "\x1F", 0},   {"ISSTRALNUM", "abc123", -1},
        {"ISSTRALNUM", "abc_123", 0}, {"ISSTRALNUM", "", 0},      {"ISSTRALNUM", "09AZaz", -1},
        {"ISSTRALNUM", "a/", 0},      {"ISSTRALNUM", "a:", 0},    {"ISSTRALNUM", "a b", 0},
        {"ISSTRALNUM", "\xE9", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " '" + c.text + "'");
        EXPECT_EQ(CallInteger(c.function, {ArgumentText(c.text)}), c.expected);
    }
}

TEST_F(StringsTest, StrcmpiIgnoresCaseAndComparesTheSecondTextWithTheFirst) {
    struct Case {
        const char* first;
        const char* second;
        int sign;
    };
    const Case cases[] = {
        {"abc", "ABC", 0}, {"abc", "abd", 1}, {"abd", "abc", -1}, {"", "a", 1}, {"a", "", -1}, {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        auto result = CallInteger("STRCMPI", {c.first, c.second});
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

TEST_F(StringsTest, PcaseCapitalisesTheFirstCharacterAfterEachSpace) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"hello  wORLD", "Hello  WORLD"},
        {" the end", " The End"},
        {"3rd street", "3rd Street"},
        {"a,b c", "A,b C"},
        {"   ", "   "},
        {"", ""},
        {"jean-luc", "Jean-luc"},
        {"o'neil", "O'neil"},
        {"hELLO", "HELLO"},
        {"a\tb", "A\tb"},
        {"\xE9t\xE9 x", "\xE9t\xE9 X"},
        {"{a `b z", "{a `b Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(CallString("PCASE", {ArgumentText(c.text)}), c.expected);
    }
}

TEST_F(StringsTest, TextsLongerThan32767CharactersKeepTheirWholeLength) {
    const std::string text = "x " + std::string(40000, 'a');

    std::string result = CallString("PCASE", {text});

    EXPECT_EQ(result, "X A" + std::string(39999, 'a'));
    EXPECT_EQ(CallInteger("INSTRI", {"0", text, "A"}), 3);
}

// Puts a recorder in front of the host's service dispatcher, as a host that logs every service
// call would.
class StringsServiceTest : public HostFixture {
protected:
    struct ServiceCall {
        vbapi::HostService number;
        std::vector<win16::WORD> words;
        size_t liveBlocks;       // global blocks while the service ran
        win16::DWORD blockSize;  // for HostCreateString: the size of the block the characters are in
        std::string characters;  // for HostCreateString: what it was given
    };

    StringsServiceTest() {
        slot_ = win16::MAKESEGPTR(host.stackSegment(), vbapi::kDispatcherSlot);
        original_ = win16::FarReadDword(slot_);
        win16::FarWriteDword(slot_,
                             machine.thunks().Create(win16::Thunk{&Record, this, win16::kVariableArgumentBytes, 0}));
    }

    static win16::DWORD Record(void* context, const win16::CallFrame& frame) {
        auto& self = *static_cast<StringsServiceTest*>(context);
        ServiceCall call{static_cast<vbapi::HostService>(frame.ax / 4),
                         {frame.words.begin(), frame.words.end()},
                         self.machine.globalHeap().LiveBlocks(),
                         0,
                         {}};
        if (call.number == vbapi::HostService::CreateString) {
            // Stack order: the length, then the characters' offset and selector.
            win16::SEGPTR characters = win16::MAKESEGPTR(call.words[2], call.words[1]);
            call.blockSize = win16::GlobalSize(static_cast<win16::HGLOBAL>(call.words[2] & ~1));
            auto bytes = win16::FarBytes(characters, call.words[0]);
            call.characters.assign(bytes.begin(), bytes.end());
        }
        self.calls.push_back(call);
        return win16::CallFarProcedure(self.original_, frame);
    }

    std::vector<ServiceCall> calls;

private:
    win16::SEGPTR slot_;
    win16::SEGPTR original_;
};

TEST_F(StringsServiceTest, PcaseMakesItsResultFromOneWorkingBlockAndFreesIt) {
    size_t blocksBefore = machine.globalHeap().LiveBlocks();

    EXPECT_EQ(CallString("PCASE", {"hello world"}), "Hello World");

    ASSERT_EQ(calls.size(), 1u);
    const ServiceCall& create = calls[0];
    EXPECT_EQ(create.number, vbapi::HostService::CreateString);
    ASSERT_EQ(create.words.size(), 3u);
    EXPECT_EQ(create.words[0], 11);  // the length, no terminating zero
    EXPECT_EQ(create.words[1], 0);   // a locked global block starts at offset 0
    EXPECT_GE(create.blockSize, 11u);
    EXPECT_EQ(create.liveBlocks, blocksBefore + 1);
    EXPECT_EQ(create.characters, "Hello World");
    EXPECT_EQ(machine.globalHeap().LiveBlocks(), blocksBefore);
}

TEST_F(StringsServiceTest, PcaseOfAnEmptyTextAllocatesNothing) {
    size_t blocksBefore = machine.globalHeap().LiveBlocks();

    EXPECT_EQ(CallString("PCASE", {""}), "");

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, vbapi::HostService::CreateString);
    EXPECT_EQ(calls[0].words[0], 0);
    EXPECT_EQ(calls[0].liveBlocks, blocksBefore);
}

TEST_F(StringsTest, InstriFindsThePatternIgnoringCaseWithAWildcard) {
    struct Case {
        int start;
        std::string text;
        std::string pattern;
        int expected;
    };
    const Case cases[] = {
        {0, "Hello World", "WORLD", 7},
        {0, "Hello", "L?O", 3},
        {0, "abc", "abcd", 0},
        {0, "abc", "", 0},
        {0, "", "a", 0},
        {2, "Hello", "l", 1},
        {0, "a[b", "[", 2},
        {0, "x{y", "{", 2},
        {0, "AB?", "?", 1},
        {0, "[", "{", 0},
        {0, "`", "@", 0},
        {0, "HELLO", "hello", 1},
        {0, "aab", "ab", 2},
        {0, "abXabc", "ABC", 4},
        {3, "Hello", "lo", 1},
        {5, "Hello", "o", 0},
        {6, "Hello", "o", 0},
        {0, "ab", "??", 1},
        {0, "abcab", "b?d", 0},
        {0, "\xE9", "\xC9", 0},
        {1, "abc", "abc", 0},
        {1, "xyab", "?B", 2},
        // A negative number of characters to pass over finds nothing.
        {-1, "Hello", "H", 0},
        {-32768, "Hello", "e", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " '" + c.text + "' '" + c.pattern + "'");
        EXPECT_EQ(CallInteger("INSTRI", {std::to_string(c.start), ArgumentText(c.text), ArgumentText(c.pattern)}),
                  c.expected);
    }
}

TEST_F(StringsTest, RinstrCountsTheLastOccurrenceFromTheEnd) {
    struct Case {
        std::string text;
        std::string character;
        int expected;
    };
    const Case cases[] = {
        {"Hello", "l", 2},  {"Hello", "o", 1}, {"Hello", "H", 5}, {"Hello", "L", 0},
        {"Hello", "lo", 2}, {"", "a", 0},      {"Hello", "", 0},  {"\xE9\x41", "\xE9", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' '" + c.character + "'");
        EXPECT_EQ(CallInteger("RINSTR", {ArgumentText(c.text), ArgumentText(c.character)}), c.expected);
    }
}

TEST_F(StringsTest, ReversestrReversesEveryCharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "cba"},
        {"a", "a"},
        {"", ""},
        {"\x01 \xFF", "\xFF \x01"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("'" + text + "'");
        EXPECT_EQ(CallString("REVERSESTR", {ArgumentText(text)}), expected);
    }
    EXPECT_EQ(machine.globalHeap().LiveBlocks(), 0u);
}

TEST_F(StringsTest, SwapstrExchangesTheExactContents) {
    const std::pair<std::string, std::string> cases[] = {
        {"ab", "xyz"}, {"", ""}, {"a\0b"s, ""}, {"", "long text"}, {"\0"s, "\xFF\0\x01"s},
    };
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE("'" + first + "' '" + second + "'");
        auto outcome = Call("SWAPSTR", {ArgumentText(first), ArgumentText(second)});
        EXPECT_FALSE(outcome.result.has_value());
        EXPECT_EQ(vbhost::AsString(Out(outcome, "First")), second);
        EXPECT_EQ(vbhost::AsString(Out(outcome, "Second")), first);
    }
}

TEST_F(StringsTest, SwapstrChangesTheProgramsOwnVariables) {
    program.Dim("A AS STRING = ab");
    program.Dim("B AS STRING = xyz");

    Call("SWAPSTR", {"@A", "@B"});

    EXPECT_EQ(vbhost::AsString(program.Print("A")), "xyz");
    EXPECT_EQ(vbhost::AsString(program.Print("B")), "ab");
}

// A table whose character at offset c (counted from 0) is the code's translation.
std::string TranslationTable(size_t length, std::vector<std::pair<size_t, char>> entries) {
    std::string table(length, '.');
    for (auto [code, character] : entries) table[code] = character;
    return table;
}

TEST_F(StringsTest, XlateTranslatesTheVariableInPlace) {
    struct Case {
        std::string text;
        std::string table;
        int result;
        std::string after;
    };
    const std::string table = TranslationTable(67, {{0, '#'}, {65, 'x'}, {66, 'y'}});
    const Case cases[] = {
        {"AB", table, 0, "xy"},
        {"BAB", table, 0, "yxy"},
        // A code the table has no character for stays as it is.
        {"AZ", table, 0, "xZ"},
        {"\0A"s, table, 0, "#x"},
        {"AB", "", -1, "AB"},
        {"", table, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' with a table of " + std::to_string(c.table.size()));
        auto outcome = Call("XLATE", {ArgumentText(c.text), ArgumentText(c.table)});
        EXPECT_EQ(vbhost::AsInteger(*outcome.result), c.result);
        EXPECT_EQ(vbhost::AsString(Out(outcome, "Text")), c.after);
    }
}

TEST_F(StringsTest, LastnfirstPutsTheLastWordFirst) {
    const std::pair<std::string, std::string> cases[] = {
        {"John Smith", "Smith, John"},
        {"John Q Smith", "Smith, John Q"},
        {"John  Smith", "Smith, John "},
        {" Smith", "Smith, "},
        {"John Smith ", "Smith , John"},
        {"a b", "b, a"},
        // Nothing to exchange: the name comes back as it is.
        {"", ""},
        {"   ", "   "},
        {"Smith", "Smith"},
        {"Smith  ", "Smith  "},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE("'" + name + "'");
        EXPECT_EQ(CallString("LASTNFIRST", {ArgumentText(name)}), expected);
    }
    EXPECT_EQ(machine.globalHeap().LiveBlocks(), 0u);
}

TEST_F(StringsTest, DecibinGivesSixteenBinaryDigits) {
    const std::pair<int, std::string> cases[] = {
        {5, "0000000000000101"},      {32767, "0111111111111111"}, {0, "0000000000000000"},   {-1, "0000000000000000"},
        {-32768, "0000000000000000"}, {1, "0000000000000001"},     {256, "0000000100000000"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(CallString("DECIBIN", {std::to_string(value)}), expected);
    }
}

TEST_F(StringsTest, AFailedWorkingBlockGivesAnEmptyResult) {
    struct Case {
        const char* function;
        std::vector<std::string> arguments;
    };
    const Case cases[] = {
        {"PCASE", {"hello"}},
        {"REVERSESTR", {"abc"}},
        {"LASTNFIRST", {"John Smith"}},
        {"ENCRYPTSTR", {"secret", "key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        size_t blocksBefore = machine.globalHeap().LiveBlocks();
        machine.globalHeap().FailNextAllocations(1);
        EXPECT_EQ(CallString(c.function, c.arguments), "");
        EXPECT_EQ(machine.globalHeap().LiveBlocks(), blocksBefore);
    }
}

TEST_F(StringsTest, SwapstrWithoutAWorkingBlockLeavesBothVariables) {
    machine.globalHeap().FailNextAllocations(1);

    auto outcome = Call("SWAPSTR", {"ab", "xyz"});

    EXPECT_EQ(vbhost::AsString(Out(outcome, "First")), "ab");
    EXPECT_EQ(vbhost::AsString(Out(outcome, "Second")), "xyz");
}

}  // namespace
