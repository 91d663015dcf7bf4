#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "win16/dos/dos_path.h"

namespace win16 {
namespace {

TEST(DosNamesTest, CanonicalNameTakesOnlyWhatDosTakes) {
    struct Case {
        std::string component;
        std::optional<std::string> canonical;
    };
    const Case cases[] = {
        {"readme.txt", "README.TXT"},
        {"12345678.123", "12345678.123"},
        {"NAME.", "NAME"},
        {"x", "X"},
        {"caf\xE9.doc", "CAF\xE9.DOC"},  // bytes above 127 are name characters, kept as they are
        {"A.B.C", std::nullopt},
        {"", std::nullopt},
        {".TXT", std::nullopt},
        {"NINECHARS", std::nullopt},
        {"A.TEXT", std::nullopt},
        {"A B", std::nullopt},
        {"A*.TXT", std::nullopt},
        {"A+B", std::nullopt},
        {"A\x1F", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CanonicalName(c.component), c.canonical) << c.component;
}

}  // namespace
}  // namespace win16
