// Scrambling with a caller's key.
#include <string>

#include "tests/support/host_fixture.h"

namespace {

using namespace std::string_literals;
using StringsEncryptTest = HostFixture;

// Every byte as \xHH, so that any code (zero included) and any backslash come through.
std::string Escaped(const std::string& bytes) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) text += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    return text;
}

std::string Xor(const std::string& text, const std::string& key) {
    std::string result = text;
    for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
    return result;
}

TEST_F(StringsEncryptTest, RoundTripsEveryCode) {
    std::string text;
    for (int code = 0; code < 256; ++code) text += static_cast<char>(code);
    const std::string key = "K\x01y\xFF!";

    auto scrambled = Call("ENCRYPTSTR", {Escaped(text), Escaped(key)});
    std::string once = vbhost::AsString(*scrambled.result);
    EXPECT_EQ(once, Xor(text, key));
    EXPECT_EQ(vbhost::AsString(Out(scrambled, "Text")), text);  // the variable itself is not changed

    EXPECT_EQ(CallString("ENCRYPTSTR", {Escaped(once), Escaped(key)}), text);
    EXPECT_EQ(machine.globalHeap().LiveBlocks(), 0u);
}

TEST_F(StringsEncryptTest, CombinesCharacterIWithKeyCharacterIModuloTheKeyLength) {
    struct Case {
        std::string text;
        std::string key;
        std::string expected;
    };
    const Case cases[] = {
        {"ab", "xyzw", Xor("ab", "xy")},             // only as much key as text
        {"secret", "secret", std::string(6, '\0')},  // zero bytes kept, length kept
        {"abcdef", "\x20", "ABCDEF"},                // a one-character key
        {"abc", "", ""},                             // an empty key gives an empty string
        {"", "key", ""},
        {"\0\0\0"s, "ab", "aba"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Escaped(c.text) + " with " + Escaped(c.key));
        EXPECT_EQ(CallString("ENCRYPTSTR", {Escaped(c.text), Escaped(c.key)}), c.expected);
    }
    EXPECT_EQ(machine.globalHeap().LiveBlocks(), 0u);
}

}  // namespace
