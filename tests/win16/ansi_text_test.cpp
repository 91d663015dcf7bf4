#include <gtest/gtest.h>

#include "tests/support/test_names.h"
#include "tests/support/text_machine.h"
#include "win16/code_page.h"
#include "win16/faults.h"
#include "win16/kernel/lstr.h"
#include "win16/user/ansi_characters.h"

namespace {

using namespace win16;

struct Classified {
    BYTE c;
    bool alpha, alphaNumeric, upper, lower;
};

class CharacterClassTest : public ::testing::TestWithParam<Classified> {};

TEST_P(CharacterClassTest, ClassifiesByTheAnsiCharacterSet) {
    const Classified& expected = GetParam();
    EXPECT_EQ(IsCharAlpha(expected.c), expected.alpha ? 1 : 0);
    EXPECT_EQ(IsCharAlphaNumeric(expected.c), expected.alphaNumeric ? 1 : 0);
    EXPECT_EQ(IsCharUpper(expected.c), expected.upper ? 1 : 0);
    EXPECT_EQ(IsCharLower(expected.c), expected.lower ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CharacterClassTest,
    ::testing::Values(Classified{'A', true, true, true, false}, Classified{'z', true, true, false, true},
                      Classified{'5', false, true, false, false}, Classified{' ', false, false, false, false},
                      Classified{0, false, false, false, false}, Classified{'[', false, false, false, false},
                      Classified{0xC9, true, true, true, false},      // E acute
                      Classified{0xE9, true, true, false, true},      // e acute
                      Classified{0x8A, true, true, true, false},      // S caron
                      Classified{0x9F, true, true, true, false},      // Y diaeresis
                      Classified{0xFF, true, true, false, true},      // y diaeresis
                      Classified{0xDF, true, true, false, true},      // sharp s, no upper case
                      Classified{0xB5, true, true, false, true},      // micro sign, no upper case
                      Classified{0x83, true, true, false, true},      // f with hook, no upper case
                      Classified{0xD7, false, false, false, false},   // multiplication sign
                      Classified{0xF7, false, false, false, false},   // division sign
                      Classified{0x80, false, false, false, false},   // euro sign
                      Classified{0xB2, false, false, false, false}),  // superscript two
    [](const ::testing::TestParamInfo<Classified>& info) { return "Code" + ByteInHex(info.param.c); });

TEST(AnsiCaseTest, PairsLettersWithTheirOtherCase) {
    const std::pair<BYTE, BYTE> pairs[] = {{'A', 'a'},   {'Z', 'z'},   {0xC0, 0xE0}, {0xDE, 0xFE},
                                           {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};
    for (auto [upper, lower] : pairs) {
        EXPECT_EQ(AnsiUpperChar(lower), upper) << int{lower};
        EXPECT_EQ(AnsiLowerChar(upper), lower) << int{upper};
    }
    for (BYTE uncased : {BYTE{0xDF}, BYTE{0xB5}, BYTE{0xAA}, BYTE{0xD7}, BYTE{0xF7}, BYTE{'1'}}) {
        EXPECT_EQ(AnsiUpperChar(uncased), uncased) << int{uncased};
        EXPECT_EQ(AnsiLowerChar(uncased), uncased) << int{uncased};
    }
}

TEST(AnsiCaseTest, CaseAndClassAgreeForEveryCode) {
    for (int code = 0; code < 256; ++code) {
        BYTE c = static_cast<BYTE>(code);
        if (IsCharUpper(c)) {
            EXPECT_TRUE(IsCharLower(AnsiLowerChar(c))) << code;
            EXPECT_EQ(AnsiUpperChar(AnsiLowerChar(c)), c) << code;
        } else {
            EXPECT_EQ(AnsiLowerChar(c), c) << code;
        }
        if (IsCharLower(c) && AnsiUpperChar(c) != c) {
            EXPECT_EQ(AnsiLowerChar(AnsiUpperChar(c)), c) << code;
        }
        EXPECT_FALSE(IsCharUpper(c) && IsCharLower(c)) << code;
        EXPECT_EQ(IsCharAlpha(c) != 0, IsCharUpper(c) || IsCharLower(c)) << code;
    }
}

TEST(CodePageTest, EveryUsedCodeRoundTripsThroughUnicode) {
    for (int code = 1; code < 256; ++code) {
        char32_t unicode = UnicodeOfAnsi(static_cast<BYTE>(code));
        if (unicode == 0) continue;
        EXPECT_EQ(AnsiOfUnicode(unicode), static_cast<BYTE>(code)) << code;
    }
    EXPECT_EQ(UnicodeOfAnsi(0x80), U'\u20AC');
    EXPECT_EQ(UnicodeOfAnsi(0xE9), U'\u00E9');
    EXPECT_EQ(UnicodeOfAnsi(0x81), 0u) << "unused";
    EXPECT_EQ(AnsiOfUnicode(U'\u0081'), std::nullopt) << "Latin-1's control is no Windows character";
    EXPECT_EQ(AnsiOfUnicode(U'\u3042'), std::nullopt);
}

using AnsiTextTest = TextMachine;

TEST_F(AnsiTextTest, SelectorZeroCarriesOneCharacter) {
    EXPECT_EQ(AnsiUpper(MAKESEGPTR(0, 'a')), SEGPTR{'A'});
    EXPECT_EQ(AnsiUpper(MAKESEGPTR(0, 0xFF)), SEGPTR{0x9F});
    EXPECT_EQ(AnsiLower(MAKESEGPTR(0, 0xC9)), SEGPTR{0xE9});
    EXPECT_EQ(AnsiLower(MAKESEGPTR(0, '1')), SEGPTR{'1'});
}

TEST_F(AnsiTextTest, ConvertsTextInPlaceUpToItsZero) {
    SEGPTR label = Text("pm ");
    SEGPTR after = Text("after");
    EXPECT_EQ(AnsiUpper(label), label);
    EXPECT_EQ(Read(label), "PM ");
    EXPECT_EQ(Read(after), "after");
    SEGPTR accented = Text(
        "Cr\xE8me Br\xDBL\xC9"
        "E \xDF");
    EXPECT_EQ(AnsiLower(accented), accented);
    EXPECT_EQ(Read(accented),
              "cr\xE8me br\xFBl\xE9"
              "e \xDF");
    AnsiUpper(accented);
    EXPECT_EQ(Read(accented),
              "CR\xC8ME BR\xDBL\xC9"
              "E \xDF");
}

TEST_F(AnsiTextTest, MeasuresText) {
    EXPECT_EQ(lstrlen(Text("hello")), 5);
    EXPECT_EQ(lstrlen(Text("")), 0);
}

struct Comparison {
    const char* first;
    const char* second;
    INT16 exact, ignoringCase;
};

class CompareTest : public TextMachine, public ::testing::WithParamInterface<Comparison> {};

TEST_P(CompareTest, ComparesToMinusOneZeroOrOne) {
    const Comparison& c = GetParam();
    SEGPTR first = Text(c.first);
    SEGPTR second = Text(c.second);
    EXPECT_EQ(lstrcmp(first, second), c.exact);
    EXPECT_EQ(lstrcmpi(first, second), c.ignoringCase);
}

INSTANTIATE_TEST_SUITE_P(Pairs, CompareTest,
                         ::testing::Values(Comparison{"abc", "ABC", 1, 0}, Comparison{"abc", "abd", -1, -1},
                                           Comparison{"abd", "abc", 1, 1}, Comparison{"ab", "abc", -1, -1},
                                           Comparison{"ABC", "ab", -1, 1}, Comparison{"", "", 0, 0},
                                           Comparison{"", "a", -1, -1}, Comparison{"Zebra", "apple", -1, 1},
                                           Comparison{"\xE9t\xE9", "\xC9T\xC9", 1, 0}, Comparison{"\xFF", "\x9F", 1, 0},
                                           Comparison{"Edit", "Edit", 0, 0}),
                         [](const ::testing::TestParamInfo<Comparison>& info) {
                             return TestName(info.param.first) + "_vs_" + TestName(info.param.second);
                         });

TEST_F(AnsiTextTest, TextWithoutZeroBeforeItsLimitFaults) {
    SEGPTR good = Text("ok");
    // The rest of the segment, from here to its limit, holds no zero.
    SEGPTR unterminated = Buffer(static_cast<WORD>(4096 - next));
    EXPECT_THROW(lstrlen(unterminated), GeneralProtectionFault);
    EXPECT_THROW(lstrcmp(good, unterminated), GeneralProtectionFault);
    EXPECT_THROW(lstrcmpi(unterminated, good), GeneralProtectionFault);
    FarWriteByte(unterminated, 'a');
    EXPECT_THROW(AnsiUpper(unterminated), GeneralProtectionFault);
    EXPECT_EQ(FarReadByte(unterminated), 'a');  // nothing converted before the fault
    EXPECT_THROW(lstrlen(MAKESEGPTR(0x1234, 0)), GeneralProtectionFault);
}

}  // namespace
