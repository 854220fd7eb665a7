/*
 * Checks that placeholders go by position, may repeat, and stay when unmatched.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"

TEST(Format, PositionalPlaceholders) {
    EXPECT_EQ(Engine::Format("{0} and {1}, {0}", "a", 2), "a and 2, a");
    EXPECT_EQ(Engine::Format("{2} stays", 1), "{2} stays");
}
