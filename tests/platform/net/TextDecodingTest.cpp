/*
 * Checks how bytes become text, first as UTF-8 and then through a legacy code page. The UTF-8
 * cases are a plain table of input and expected text. The code page test turns on a switch that
 * outlives the call, so it resets the switch before and after.
 */
#include "platform/net/TextDecoding.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

using platform::net::TextDecoding;
using platform::net::TextDecodingMode;

namespace {
const std::string REPLACEMENT = "\xEF\xBF\xBD";
}

TEST(TextDecoding, Utf8DropsTheByteOrderMarkAndReplacesBrokenSequences)
{
    struct Case {
        std::string bytes;
        std::string text;
    };
    // In these cases a broken sequence gives one replacement per byte: the cut two-byte tail gives
    // two. The literal "a\xFF" "b" is split because the hex escape would otherwise take the b as a
    // digit.
    const Case cases[] = {
        {"\xEF\xBB\xBFhi", "hi"},
        {"한글", "한글"},
        {"a\xFF" "b", "a" + REPLACEMENT + "b"},
        {"\xED\xA0\x80", REPLACEMENT + REPLACEMENT + REPLACEMENT},  // a UTF-16 surrogate is no character
        {"\xC0\xAF", REPLACEMENT + REPLACEMENT},                      // an overlong "/"
        {"cut \xED\x95", "cut " + REPLACEMENT + REPLACEMENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(TextDecoding::fromUtf8(c.bytes), c.text);
    }
}

TEST(TextDecoding, TheSwitchReadsTheLegacyCodePage)
{
    const std::string cp949 = "\xC7\xD1\xB1\xDB ok";  // "한글 ok"
    platform::net::testing::resetTextDecoding();
    EXPECT_EQ(TextDecoding::codePage(), "CP949");
    EXPECT_NE(TextDecoding::decode(cp949), "한글 ok");
    TextDecoding::useCodePage(true);
    EXPECT_EQ(TextDecoding::decode(cp949), "한글 ok");
    // An explicit mode wins over the switch, which is still on here.
    EXPECT_EQ(TextDecoding::decode(cp949, TextDecodingMode::Unicode), TextDecoding::fromUtf8(cp949));
    // A lead byte without its trail, at the end, is replaced rather than dropped silently.
    EXPECT_EQ(TextDecoding::decode(std::string("\xC7\xD1\xC7", 3)), "한" + REPLACEMENT);
    platform::net::testing::resetTextDecoding();
    EXPECT_FALSE(TextDecoding::useCodePage());
    EXPECT_THROW(TextDecoding::fromCodePage("x", "NO-SUCH-PAGE"), platform::core::ArgumentError);
}
