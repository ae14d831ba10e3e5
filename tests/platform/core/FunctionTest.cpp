#include "platform/core/Function.h"

#include <gtest/gtest.h>

#include <unordered_set>

using platform::core::Function;
using platform::core::make;
using platform::core::Value;

namespace {

class Counter : public platform::core::Object {
public:
    void bump() { ++count; }
    void add(int amount, const std::string& label)
    {
        count += amount;
        last = label;
    }
    int twice(int value) const { return value * 2; }
    int count = 0;
    std::string last;
};

}  // namespace

TEST(Function, MethodsOfTheSameObjectAreEqual)
{
    auto counter = make<Counter>();
    auto other = make<Counter>();
    EXPECT_EQ(Function::of(counter, &Counter::bump), Function::of(counter, &Counter::bump));
    EXPECT_FALSE(Function::of(counter, &Counter::bump) == Function::of(other, &Counter::bump));
    EXPECT_FALSE(Function::of(counter, &Counter::bump) == Function::of(counter, &Counter::add));
    EXPECT_EQ(Function::of(counter, &Counter::bump).hash(), Function::of(counter, &Counter::bump).hash());

    std::unordered_set<Function, platform::core::FunctionHash> set;
    set.insert(Function::of(counter, &Counter::bump));
    set.insert(Function::of(counter, &Counter::bump));
    EXPECT_EQ(set.size(), 1u);
}

TEST(Function, ConvertsArgumentsAndResults)
{
    auto counter = make<Counter>();
    Function::of(counter, &Counter::add).call({Value("3"), Value(7)});
    EXPECT_EQ(counter->count, 3);
    EXPECT_EQ(counter->last, "7");
    EXPECT_EQ(Function::of(counter, &Counter::twice)(21).toNumber(), 42);
    // Missing arguments read as undefined: NaN for a number, which truncates to 0.
    Function::of(counter, &Counter::add).call({});
    EXPECT_EQ(counter->last, "undefined");
}

TEST(Function, CallingAFunctionOfADeadObjectDoesNothing)
{
    auto counter = make<Counter>();
    Function bump = Function::of(counter, &Counter::bump);
    EXPECT_TRUE(bump.isAlive());
    counter.reset();
    EXPECT_FALSE(bump.isAlive());
    EXPECT_TRUE(bump.call().isUndefined());
}

TEST(Function, LambdaIdentityComesFromTheKey)
{
    int calls = 0;
    auto a = Function::of("tick", [&calls] { ++calls; });
    auto b = Function::of("tick", [] {});
    auto c = Function::from([&calls] { ++calls; });
    EXPECT_EQ(a, b);
    EXPECT_FALSE(c == Function::from([] {}));
    EXPECT_EQ(c, c);
    a();
    c();
    EXPECT_EQ(calls, 2);

    auto owner = make<Counter>();
    auto bound = Function::of(owner, "k", [&calls] { ++calls; });
    EXPECT_EQ(bound, Function::of(owner, "k", [] {}));
    owner.reset();
    bound();
    EXPECT_EQ(calls, 2);
}
