#include "platform/core/Trace.h"

#include <gtest/gtest.h>

TEST(Trace, JoinsPartsWithBlanksAndCapturesLines)
{
    platform::core::testing::TraceCapture capture;
    platform::core::trace("a", 1, 1.5, true, nullptr);
    platform::core::traceError("broken");
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_EQ(capture.lines()[0], "a 1 1.5 true null");
    EXPECT_EQ(capture.lines()[1], "ERROR broken");
    EXPECT_EQ(capture.errorCount(), 1);
}
