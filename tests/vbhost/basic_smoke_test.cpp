#include <gtest/gtest.h>

#include "tests/vbhost/basic_fixture.h"

namespace {

using BasicSmoke = BasicFixture;

TEST_F(BasicSmoke, PrintsNumbersAndTexts) {
    EXPECT_EQ(Run("Debug.Print 1 + 2; \"x\"\nDim a As Integer\na = 5\nDebug.Print a * 2"), " 3 x\n 10 \n");
}

}  // namespace
