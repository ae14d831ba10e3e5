/*
 * Checks the text helpers of StringUtil and the Base64 coder. Grouping counts whole UTF-8
 * characters, not bytes. Base64 keeps one byte per character, breaks its output into lines, and on
 * decoding passes over characters that are not symbols.
 */
#include "runtime/utils/StringUtil.h"

#include "runtime/utils/Base64.h"

#include <gtest/gtest.h>

namespace runtime::utils {
namespace {

using platform::core::Value;

TEST(StringUtil, GetServerURLEndsInOneSlash)
{
    // An empty URL stays empty instead of becoming "/".
    EXPECT_EQ(StringUtil::getServerURL(""), "");
    EXPECT_EQ(StringUtil::getServerURL("http://a/b/"), "http://a/b/");
    EXPECT_EQ(StringUtil::getServerURL("http://a/b"), "http://a/b/");
}

TEST(StringUtil, SetColonGroupsCharactersInThreesFromTheRight)
{
    struct Case {
        Value value;
        const char* expected;
    };
    // An absent or null value reads as zero. In the last case the seven characters split from the
    // right into 3다4, 가2나 and 1, though they take 13 bytes.
    const Case cases[] = {{Value(), "0"},        {Value(nullptr), "0"},      {123, "123"},
                          {1234, "1,234"},       {1234567, "1,234,567"}, {123456, "123,456"},
                          {Value("abcde"), "ab,cde"}, {-1234, "-1,234"},
                          // Korean letters are three bytes each but count as one character.
                          {Value("가나"), "가나"},   {Value("가나다"), "가나다"}, {Value("가나다라"), "가,나다라"},
                          {Value("1가2나3다4"), "1,가2나,3다4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(StringUtil::setColon(c.value), c.expected);
    }
}

TEST(StringUtil, GetClassNameDropsTheFirstObjectWord)
{
    // The spaces around the word go with it, which joins "a" and "b"; the second occurrence stays.
    EXPECT_EQ(StringUtil::getClassName(Value("a object b object c")), "ab object c");
    EXPECT_EQ(StringUtil::getClassName(Value("plain")), "plain");
}

TEST(Base64, EncodesAndDecodesTheStandardAlphabet)
{
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64::Encode(c.text), c.encoded);
        EXPECT_EQ(Base64::Decode(c.encoded), c.text);
    }
}

TEST(Base64, BreaksLinesAfterEvery76CharactersAndDecodingSkipsThem)
{
    std::string text(57, 'a');  // 57 bytes make exactly 76 symbols
    std::string encoded = Base64::Encode(text);
    // 57 bytes are 19 groups of three, so 19 * 4 = 76 symbols and a line break, which is added
    // even though no text follows.
    EXPECT_EQ(encoded.size(), 77u);
    EXPECT_EQ(encoded.back(), '\n');
    std::string longer = Base64::Encode(text + text + "xy");
    EXPECT_EQ(longer[76], '\n');
    // The second line takes indices 77 to 152, so its break falls on 153.
    EXPECT_EQ(longer[153], '\n');
    std::string flat = Base64::StringReplaceAll(longer, "\n", "");
    EXPECT_EQ(Base64::Decode(longer), Base64::Decode(flat));
    EXPECT_EQ(Base64::Decode("Zm9v\n Ym=Fy"), "foobar");  // a "=" inside does not end decoding
    // One symbol carries six bits, too few for a byte.
    EXPECT_EQ(Base64::Decode("Zm9vY"), "foo");          // a lone last symbol gives nothing
}

TEST(Base64, KeepsOnlyTheLowEightBitsOfEachCharacter)
{
    // U+00E9 survives as itself; U+D55C (a Korean syllable) comes back as U+005C.
    EXPECT_EQ(Base64::Decode(Base64::Encode("\xC3\xA9")), "\xC3\xA9");
    // The round trip loses text beyond U+00FF, so it suits only characters up to there.
    EXPECT_EQ(Base64::Decode(Base64::Encode("\xED\x95\x9C")), "\\");
}

TEST(Base64, StringReplaceAllReplacesEveryOccurrence)
{
    EXPECT_EQ(Base64::StringReplaceAll("a-b-c", "-", "+"), "a+b+c");
    // The search runs from the left and goes on behind each replacement, so the third "a" finds no
    // partner.
    EXPECT_EQ(Base64::StringReplaceAll("aaa", "aa", "b"), "ba");
    // An empty pattern leaves the text as it is.
    EXPECT_EQ(Base64::StringReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
}  // namespace runtime::utils
