#include "platform/core/Value.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::core::Value;

TEST(Value, TextFormsFollowTheRuntime)
{
    struct Case {
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {Value(), "undefined"},
        {Value(nullptr), "null"},
        {Value(true), "true"},
        {Value(false), "false"},
        {Value(1), "1"},
        {Value(1.0), "1"},
        {Value(-0.0), "0"},
        {Value(1.5), "1.5"},
        {Value(0.1), "0.1"},
        {Value(0.1 + 0.2), "0.30000000000000004"},
        {Value(1e21), "1e+21"},
        {Value(123456789012345680000.0), "123456789012345680000"},
        {Value(1e-7), "1e-7"},
        {Value(0.000001), "0.000001"},
        {Value(-2.5e-8), "-2.5e-8"},
        {Value(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Value(std::numeric_limits<double>::infinity()), "Infinity"},
        {Value(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {Value("text"), "text"},
        {Value::list({1, "a", Value(), 2.5}), "1,a,,2.5"},
        {Value::record(), "[object Object]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.toText(), c.text);
    }
}

TEST(Value, TextToNumber)
{
    struct Case {
        const char* text;
        double number;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"", 0}, {"  ", 0}, {"12", 12}, {" 12 ", 12}, {"-3.5", -3.5}, {"1e3", 1000}, {"0x1F", 31},
        {"abc", nan}, {"12abc", nan}, {"--1", nan}, {"Infinity", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double number = Value(c.text).toNumber();
        if (std::isnan(c.number)) {
            EXPECT_TRUE(std::isnan(number));
        } else {
            EXPECT_EQ(number, c.number);
        }
    }
}

TEST(Value, ConversionsOfOtherKinds)
{
    EXPECT_TRUE(std::isnan(Value().toNumber()));
    EXPECT_EQ(Value(nullptr).toNumber(), 0);
    EXPECT_EQ(Value(true).toNumber(), 1);
    EXPECT_FALSE(Value("").toBool());
    EXPECT_TRUE(Value("0").toBool());
    EXPECT_FALSE(Value(std::numeric_limits<double>::quiet_NaN()).toBool());
    EXPECT_EQ(Value(-1.9).toInt(), -1);
    EXPECT_EQ(Value(4294967297.0).toInt(), 1);
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).toInt(), 0);
}

TEST(Value, ListsAndRecordsAreSharedAndComparedByIdentity)
{
    Value a = Value::record({{"x", 1}});
    Value b = a;
    b.set("x", 2);
    EXPECT_EQ(a.get("x").toNumber(), 2);
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == Value::record({{"x", 2}}));
    EXPECT_EQ(Value(1), Value(1.0));
    EXPECT_FALSE(Value(1) == Value("1"));
    EXPECT_TRUE(a.get("missing").isUndefined());
    EXPECT_THROW(Value(1).set("x", 1), platform::core::TypeError);
}
