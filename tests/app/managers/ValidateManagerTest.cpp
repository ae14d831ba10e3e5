/*
 * Checks the queue that puts off calls until the next frame, by recording the name of each
 * function as it runs. Frames pass only through stepFrames, so a test decides exactly when the
 * queue is emptied.
 */
#include "app/managers/ValidateManager.h"

#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using app::managers::ValidateManager;
using platform::core::Function;

namespace {

class ValidateManagerTest : public support::LoopTest {
protected:
    // The manager is shared, so it is reset before and after each test to keep queued entries from
    // reaching another one.
    ValidateManagerTest() { app::managers::testing::resetValidateManager(); }
    ~ValidateManagerTest() override { app::managers::testing::resetValidateManager(); }

    Function recording(const std::string& name)
    {
        return Function::of("record " + name, [this, name] { calls.push_back(name); });
    }
    std::vector<std::string> calls;
};

TEST_F(ValidateManagerTest, RunsEveryEntryOnTheNextFrameTheLastQueuedFirst)
{
    auto queue = ValidateManager::it();
    queue->regist(recording("a"));
    queue->regist(recording("b"));
    // Queued twice, "a" runs twice: entries are not merged.
    queue->regist(recording("a"));
    EXPECT_TRUE(calls.empty());
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    stepFrames(3);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(queue->pendingCount(), 0u);
}

TEST_F(ValidateManagerTest, AnEntryQueuedDuringTheTickWaitsForTheNextFrame)
{
    auto queue = ValidateManager::it();
    queue->regist(Function::of("requeue", [this, queue] {
        calls.push_back("first");
        // Registered while the queue is being run, so it must not join the current pass.
        queue->regist(Function::of("later", [this] { calls.push_back("later"); }));
    }));
    stepFrames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    stepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
}

}  // namespace
