/*
 * Checks two wrappers that store a call with its arguments and run it on execute().
 * FunctionExecutor repeats the call until it is disposed, while FunctionHandler gives it up after
 * one run. Both keep the function's object alive for as long as they hold the call.
 */
#include "runtime/utils/FunctionExecutor.h"

#include "tests/runtime/RuntimeFixture.h"

#include "platform/core/Trace.h"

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
    // One entry after two execute() calls shows that the second did nothing.
    EXPECT_EQ(log->firstArguments(), std::vector<std::string>{"once"});
}

TEST(FunctionExecutor, KeepsItsObjectWhileItHoldsTheCallAndSaysWhenAnObjectWasGone)
{
    platform::core::testing::TraceCapture trace;
    auto log = make<CallLog>();
    std::weak_ptr<CallLog> watched = log;
    auto executor = make<FunctionExecutor>(log->function(), "kept");
    auto handler = make<FunctionHandler>(log->function(), "once");
    log.reset();
    executor->execute();
    handler->execute();
    // Only the wrappers can hold the log now. This stops the test before lock() could return null
    // and be dereferenced.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(watched.lock()->firstArguments(), (std::vector<std::string>{"kept", "once"}));
    // The handler let go when it ran, so the executor is the last holder and its disposal frees
    // the log.
    executor->dispose();
    EXPECT_TRUE(watched.expired()) << "disposed and executed calls let go";

    auto gone = make<CallLog>();
    auto function = gone->function();
    // The function record alone does not keep its object alive, so by the time the executor is
    // made there is nothing left to hold.
    gone.reset();
    make<FunctionExecutor>(function)->execute();
    EXPECT_TRUE(trace.contains("FunctionExecutor: the object of a stored call is gone; the call is dropped"));
}

}  // namespace
}  // namespace runtime::utils
