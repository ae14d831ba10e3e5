#include "runtime/utils/FunctionExecutor.h"

#include "tests/runtime/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace runtime::utils {
namespace {

using platform::core::make;
using runtime::testing::CallLog;

TEST(FunctionExecutor, RunsItsCallEveryTimeUntilDisposed)
{
    auto log = make<CallLog>();
    auto executor = make<FunctionExecutor>(log->function(), "a", 2);
    executor->execute();
    executor->execute();
    EXPECT_EQ(log->calls, (std::vector<platform::core::Arguments>{{"a", 2}, {"a", 2}}));
    executor->dispose();
    executor->execute();
    EXPECT_EQ(log->calls.size(), 2u);
}

TEST(FunctionHandler, RunsItsCallOnceAndIsEmptyAfterwards)
{
    auto log = make<CallLog>();
    auto handler = make<FunctionHandler>(log->function(), "once");
    handler->execute();
    EXPECT_TRUE(handler->isDisposed());
    handler->execute();
    EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"once"});
}

}  // namespace
}  // namespace runtime::utils
