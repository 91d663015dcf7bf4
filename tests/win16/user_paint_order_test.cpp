#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "win16/user/paint_order.h"

using namespace win16;

namespace {

// Where the next entry goes: the index of the entry it follows in the order so far, or -1 for
// first, given the order so far and the index of the newest entry.
using Position = std::function<int(const std::vector<PaintOrder::Place>&, int newest, std::mt19937&)>;

struct Pattern {
    std::string name;
    Position after;
};

void PrintTo(const Pattern& pattern, std::ostream* out) { *out << pattern.name; }

class PaintOrderTest : public ::testing::TestWithParam<Pattern> {};

TEST_P(PaintOrderTest, NumbersGrowAlongTheOrderHoweverEntriesGoIn) {
    PaintOrder order;
    std::mt19937 random(12);
    std::vector<PaintOrder::Place> expected{order.InsertFirst()};
    int newest = 0;
    for (int i = 1; i < 20000; ++i) {
        int after = GetParam().after(expected, newest, random);
        PaintOrder::Place placed = after < 0 ? order.InsertFirst() : order.InsertAfter(expected[after]);
        newest = after + 1;
        expected.insert(expected.begin() + newest, placed);
        // Windows go away too; the newest stays, as the patterns go on from it.
        int erased = static_cast<int>(random() % expected.size());
        if (i % 3 == 0 && erased != newest) {
            order.Erase(expected[erased]);
            expected.erase(expected.begin() + erased);
            if (erased < newest) --newest;
        }
        if (i % 500 != 0) continue;
        for (size_t each = 1; each < expected.size(); ++each)
            ASSERT_TRUE(PaintOrder::Before(expected[each - 1], expected[each])) << "after " << i << " at " << each;
    }
}

int Last(const std::vector<PaintOrder::Place>& order) { return static_cast<int>(order.size()) - 1; }

INSTANTIATE_TEST_SUITE_P(
    Insertions, PaintOrderTest,
    ::testing::Values(Pattern{"AtTheEnd", [](const auto& order, int, auto&) { return Last(order); }},
                      Pattern{"AtTheFront", [](const auto&, int, auto&) { return -1; }},
                      Pattern{"AfterTheFirst", [](const auto&, int, auto&) { return 0; }},
                      // A chain of windows each inside the one before, in a window with others after it.
                      Pattern{"AfterTheNewest",
                              [](const auto& order, int newest, auto&) { return std::min(newest, Last(order) - 1); }},
                      Pattern{"BeforeTheLast", [](const auto& order, int, auto&) { return Last(order) - 1; }},
                      Pattern{"Anywhere", [](const auto& order, int,
                                             auto& random) { return static_cast<int>(random() % order.size()) - 1; }}),
    [](const ::testing::TestParamInfo<Pattern>& info) { return info.param.name; });

}  // namespace
