/*
 * Checks Json::parse and Json::stringify in both directions: values that survive a round trip,
 * values that JSON cannot express directly, and malformed text. Parsing yields Value objects and
 * stringify writes them back with record keys sorted. Failures come out as the platform's errors
 * with fixed message texts, which the cases compare.
 */
#include "platform/system/Json.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::core::Value;
using platform::system::Json;

TEST(Json, ParsesIntoValuesAndWritesThemBack)
{
    auto value = Json::parse(R"( {"name":"가나다","n":3,"x":1.5,"ok":true,"none":null,"list":[1,"two",[]],"o":{}} )");
    ASSERT_TRUE(value.isRecord());
    EXPECT_EQ(value.get("name").toText(), "가나다");
    EXPECT_TRUE(value.get("n").isInteger());
    EXPECT_EQ(value.get("x").toNumber(), 1.5);
    EXPECT_TRUE(value.get("none").isNull());
    EXPECT_EQ(value.get("list").asList()->size(), 3u);
    // Keys come out in sorted order, not in the order of the source text, so equal records give
    // equal strings.
    EXPECT_EQ(Json::stringify(value),
              R"({"list":[1,"two",[]],"n":3,"name":"가나다","none":null,"o":{},"ok":true,"x":1.5})");
    EXPECT_EQ(Json::stringify(Json::parse(Json::stringify(value))), Json::stringify(value));
    // The second argument is the indent width per level; an empty list stays on one line as [].
    EXPECT_EQ(Json::stringify(Json::parse("[1,{\"a\":[]}]"), 2), "[\n  1,\n  {\n    \"a\": []\n  }\n]");
}

TEST(Json, WritesTheRuntimesFormsOfOddValues)
{
    // An empty Value is left out when it is a record's field, but becomes null inside a list,
    // where dropping it would shift the later items. NaN has no JSON form and is written as null.
    auto record = Value::record({{"gone", Value()}, {"nan", std::numeric_limits<double>::quiet_NaN()},
                                 {"text", "line\n\"quoted\""}, {"list", Value::list({Value(), 2})}});
    EXPECT_EQ(Json::stringify(record), R"({"list":[null,2],"nan":null,"text":"line\n\"quoted\""})");
    // The byte 0xFF can never occur in UTF-8, so the writer puts U+FFFD in its place, the bytes EF
    // BF BD.
    EXPECT_EQ(Json::stringify(Value(std::string("\xff"))), "\"\xEF\xBF\xBD\"");
    auto shared = Value::list({1});
    // One list reached twice side by side is not a cycle and is written out twice; an error is due
    // only when a value contains itself.
    EXPECT_EQ(Json::stringify(Value::list({shared, shared})), "[[1],[1]]");
    auto cyclic = Value::record();
    cyclic.set("self", cyclic);
    try {
        Json::stringify(cyclic);
        ADD_FAILURE() << "cycle written";
    } catch (const platform::core::TypeError& error) {
        EXPECT_EQ(error.message(), "Error #1129: Cyclic structure cannot be converted to JSON string.");
    }
    // Takes the record back out of itself, so the test does not end with a cycle.
    cyclic.set("self", Value());
}

TEST(Json, MalformedTextIsAnErrorNamingThePositionNeverACrash)
{
    struct Case {
        std::string text;
        std::string start;
    };
    // Lines and columns count from 1. Input that ends too early is reported one past its last
    // character: "[1,2" has four characters and fails at column 5. The run of 100000 brackets has
    // to stop at the depth limit instead of exhausting the stack.
    const Case cases[] = {
        {"", "JSON.parse: no valid JSON at line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"{", "JSON.parse: no valid JSON at line 1, column 2: syntax error while parsing object key - unexpected end"},
        {"[1,2", "JSON.parse: no valid JSON at line 1, column 5: syntax error while parsing array"},
        {"{\"a\":1,}", "JSON.parse: no valid JSON at line 1, column 8: syntax error while parsing object key"},
        {"{\n  \"a\": tru\n}", "JSON.parse: no valid JSON at line 2, column 11: syntax error while parsing value - invalid literal"},
        {"[1] [2]", "JSON.parse: no valid JSON at line 1, column 5: syntax error while parsing value - unexpected '['"},
        {"\"\\uD800\"", "JSON.parse: no valid JSON at line 1, column 8: syntax error while parsing value - invalid string"},
        {"{'a':1}", "JSON.parse: no valid JSON at line 1, column 2: syntax error while parsing object key"},
        {"NaN", "JSON.parse: no valid JSON at line 1, column 1: syntax error while parsing value - invalid literal"},
        {"[1e400]", "JSON.parse: no valid JSON at line 1, column 6: number overflow parsing '1e400'"},
        {std::string(100000, '['), "JSON.parse: nesting deeper than 512 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        try {
            (void)Json::parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const platform::core::Error& error) {
            // rfind with position 0 can match only at the beginning, so this compares a prefix and
            // leaves the rest of the parser's wording free.
            EXPECT_EQ(error.message().rfind(c.start, 0), 0u) << error.message();
        }
    }
}
