/*
 * Checks both directions of form encoding: values set in code come out of toString escaped and in
 * order, and text given to the constructor is split and unescaped into a list of values for each
 * name.
 */
#include "platform/net/URLVariables.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

using platform::core::make;
using platform::net::URLVariables;

TEST(URLVariables, EncodesInOrderWithEveryReservedByteEscaped)
{
    auto variables = make<URLVariables>();
    variables->set("b", "two words");
    variables->set("a", "x&y=z+1");
    variables->add("a", "한");
    variables->set("empty", "");
    EXPECT_EQ(variables->toString(), "b=two%20words&a=x%26y%3Dz%2B1&a=%ED%95%9C&empty=");
    // Set drops both earlier values of a, yet the name keeps its place between b and empty.
    variables->set("a", "once");
    EXPECT_EQ(variables->toString(), "b=two%20words&a=once&empty=");
}

TEST(URLVariables, DecodesWhatFormsSend)
{
    struct Case {
        std::string source;
        std::string name;
        std::vector<std::string> values;
    };
    // A plus becomes a space, empty pairs are skipped, a percent sign without two hex digits stays
    // as it is, and only the first equals sign splits a pair.
    const Case cases[] = {
        {"a=1&b=2", "b", {"2"}},
        {"q=two+words%21", "q", {"two words!"}},
        {"a=1&&a=2&", "a", {"1", "2"}},
        {"k=%ED%95%9C", "k", {"한"}},
        {"k=100%", "k", {"100%"}},
        {"k=%zz", "k", {"%zz"}},
        {"k=a=b", "k", {"a=b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        URLVariables variables(c.source);
        EXPECT_EQ(variables.values(c.name), c.values);
    }
}

TEST(URLVariables, APairWithoutEqualsIsRefused)
{
    try {
        URLVariables variables("a=1&b");
        FAIL() << "no error";
    } catch (const platform::core::Error& error) {
        EXPECT_EQ(error.errorID(), 2101);
        EXPECT_EQ(error.message(), "Error #2101: The String passed to URLVariables.decode() must be a URL-encoded "
                                   "query string containing name/value pairs.");
    }
}
