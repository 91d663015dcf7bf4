#include "win16/user/wsprintf.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/text_machine.h"
#include "win16/faults.h"

namespace {

using namespace win16;

class WsprintfTest : public TextMachine {
protected:
    // The formatted text, checked against the count that wsprintf returned.
    template <typename... Args>
    std::string Format(const char* format, Args... args) {
        SEGPTR output = Buffer(128);
        INT16 written = wsprintf(output, Text(format), args...);
        std::string text = Read(output);
        EXPECT_EQ(written, static_cast<INT16>(text.size())) << format;
        return text;
    }
};

TEST_F(WsprintfTest, FormatsClockAndMeterTexts) {
    EXPECT_EQ(Format("%2d:%02d %2s", INT16{9}, INT16{5}, Text("PM ")), " 9:05 PM ");
    EXPECT_EQ(Format("%2d:%02d %2s", INT16{12}, INT16{30}, Text("")), "12:30   ");
    EXPECT_EQ(Format("%2d:%02d:%02d %2s", INT16{0}, INT16{0}, INT16{59}, Text("am ")), " 0:00:59 am ");
    EXPECT_EQ(Format("%3d:%02d ", INT16{5}, INT16{0}), "  5:00 ");
    EXPECT_EQ(Format("%3d:%02d ", INT16{1234}, INT16{7}), "1234:07 ");
    EXPECT_EQ(Format("%d%%", INT16{42}), "42%");
    EXPECT_EQ(Format("%d%%", INT16{100}), "100%");
}

TEST_F(WsprintfTest, FormatsWordIntegers) {
    EXPECT_EQ(Format("%d %i", INT16{-32768}, INT16{32767}), "-32768 32767");
    EXPECT_EQ(Format("%d %u", WORD{65535}, WORD{65535}), "-1 65535");
    EXPECT_EQ(Format("%x %X %#x %#X", WORD{0xBEEF}, WORD{0xBEEF}, WORD{255}, WORD{10}), "beef BEEF 0xff 0XA");
    EXPECT_EQ(Format("%04X %06d %05d", WORD{0xA}, INT16{-42}, INT16{0}), "000A -00042 00000");
    EXPECT_EQ(Format("%-5d|%-05d|%5d|", INT16{42}, INT16{-7}, INT16{-7}), "42   |-7   |   -7|");
    EXPECT_EQ(Format("%.3d %5.3u", INT16{7}, WORD{42}), "007   042");
    EXPECT_EQ(Format("%c%c%3c", WORD{'h'}, WORD{'i'}, WORD{'!'}), "hi  !");
}

TEST_F(WsprintfTest, FormatsLongIntegersFromTwoWords) {
    EXPECT_EQ(Format("%ld", LONG{-123456}), "-123456");
    EXPECT_EQ(Format("%li %ld", LONG{2147483647}, LONG{-2147483647 - 1}), "2147483647 -2147483648");
    EXPECT_EQ(Format("%lu", DWORD{4000000000u}), "4000000000");
    EXPECT_EQ(Format("%lx %08lX", DWORD{0x12345678}, DWORD{0xABCDE}), "12345678 000ABCDE");
}

TEST_F(WsprintfTest, FormatsTexts) {
    EXPECT_EQ(Format("<%s>", Text("hello")), "<hello>");
    EXPECT_EQ(Format("%-5s|%5s|", Text("ab"), Text("cd")), "ab   |   cd|");
    EXPECT_EQ(Format("%.3s|%5.2s|%.0s|", Text("abcdef"), Text("xyz"), Text("gone")), "abc|   xy||");
    EXPECT_EQ(Format("%2s", Text("longer")), "longer");
}

TEST_F(WsprintfTest, TakesMixedArgumentsInCallOrder) {
    EXPECT_EQ(Format("%d %ld %s %u", INT16{1}, LONG{70000}, Text("x"), WORD{2}), "1 70000 x 2");
    EXPECT_EQ(Format("no conversions"), "no conversions");
}

TEST_F(WsprintfTest, ReadsArgumentWordsAsPushed) {
    SEGPTR text = Text("far");
    SEGPTR arguments = Buffer(10);
    FarWriteWord(arguments, 7);
    FarWriteWord(FarAdvance(arguments, 2), 0x5678);  // %lx: low word first
    FarWriteWord(FarAdvance(arguments, 4), 0x1234);
    FarWriteWord(FarAdvance(arguments, 6), OFFSETOF(text));  // %s: offset, then selector
    FarWriteWord(FarAdvance(arguments, 8), SELECTOROF(text));
    SEGPTR output = Buffer(32);
    EXPECT_EQ(wvsprintf(output, Text("%d %lx %s"), arguments), 14);
    EXPECT_EQ(Read(output), "7 12345678 far");
}

TEST_F(WsprintfTest, StopsAtWindowsBufferLimit) {
    SEGPTR output = Buffer(1100);
    EXPECT_EQ(wsprintf(output, Text("%s"), Text(std::string(1500, 'x'))), 1023);
    EXPECT_EQ(Read(output), std::string(1023, 'x'));
    EXPECT_EQ(FarReadByte(FarAdvance(output, 1024)), 0xEE);
}

TEST_F(WsprintfTest, BadPointersFaultBeforeAnythingIsWritten) {
    SEGPTR output = Buffer(16);
    EXPECT_THROW(wsprintf(output, Text("%s"), MAKESEGPTR(0x1234, 0)), GeneralProtectionFault);
    EXPECT_THROW(wsprintf(output, MAKESEGPTR(0x1234, 0)), GeneralProtectionFault);
    // Argument words that run past the end of their segment.
    EXPECT_THROW(wvsprintf(output, Text("%ld"), MAKESEGPTR(texts, 4094)), GeneralProtectionFault);
    EXPECT_EQ(FarReadByte(output), 0xEE);
    // An output buffer too near its segment's limit for the whole text.
    SEGPTR nearLimit = MAKESEGPTR(texts, 4093);
    FarWriteByte(nearLimit, 'z');
    EXPECT_THROW(wsprintf(nearLimit, Text("hello")), GeneralProtectionFault);
    EXPECT_EQ(FarReadByte(nearLimit), 'z');
}

}  // namespace
