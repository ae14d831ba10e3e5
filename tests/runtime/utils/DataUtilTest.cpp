/*
 * Checks the list, record and dictionary helpers of DataUtil. Indexed edits ignore positions
 * outside the list, searches report a miss with -1, and the extreme of an empty list is NaN. Some
 * helpers change the list they are given, so several tests depend on the state left by the call
 * before. The dictionary built from records keeps the order in which keys first appear, and
 * turning it back into an array follows that order.
 */
#include "runtime/utils/DataUtil.h"

#include "tests/support/LoopFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace runtime::utils {
namespace {

using platform::core::Value;
using platform::core::ValueList;
using List = std::vector<std::string>;

TEST(DataUtil, IndexedEditsOutsideTheListChangeNothing)
{
    // The lambdas capture nothing, so they convert to plain function pointers. Each takes its list
    // by value, which lets an edit change its own copy without touching the next case.
    struct Case {
        const char* what;
        List (*edit)(List);
        List expected;
    };
    const Case cases[] = {
        {"deleteItemAt -1", [](List l) { return DataUtil::deleteItemAt(l, -1); }, {"a", "b"}},
        {"deleteItemAt length", [](List l) { return DataUtil::deleteItemAt(l, 2); }, {"a", "b"}},
        {"deleteItemAt 0", [](List l) { return DataUtil::deleteItemAt(l, 0); }, {"b"}},
        {"insertItemAt length", [](List l) { return DataUtil::insertItemAt(l, "x", 2); }, {"a", "b"}},
        {"insertItemAt 1", [](List l) { return DataUtil::insertItemAt(l, "x", 1); }, {"a", "x", "b"}},
        {"insertItemAt -1", [](List l) { return DataUtil::insertItemAt(l, "x", -1); }, {"a", "b"}},
        {"deleteItem missing", [](List l) { return DataUtil::deleteItem(l, "z"); }, {"a", "b"}},
        {"deleteList", [](List l) { return DataUtil::deleteList(l, List{"b", "a", "z"}); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.edit({"a", "b"}), c.expected);
    }
    // Inserting at the length is refused, and in an empty list index 0 is the length, so
    // insertItemAt() can never put in a first element.
    List empty;
    EXPECT_TRUE(DataUtil::insertItemAt(empty, "x", 0).empty());
}

TEST(DataUtil, DeleteItemRemovesOnlyTheFirstEqualElement)
{
    List list{"a", "b", "a"};
    // The match at index 0 goes and the equal element at index 2 stays.
    EXPECT_EQ(DataUtil::deleteItem(list, "a"), (List{"b", "a"}));
}

TEST(DataUtil, SwapItemIndexMovesRatherThanExchanges)
{
    List list{"a", "b", "c"};
    EXPECT_EQ(DataUtil::swapItemIndex(list, 0, 2), (List{"b", "c", "a"}));
    // This works on the list as the previous call left it, {"b", "c", "a"}: moving index 2 to the
    // front restores the first order. Had the first call changed only a copy, the result would be
    // {"c", "a", "b"}.
    EXPECT_EQ(DataUtil::swapItemIndex(list, 2, 0), (List{"a", "b", "c"}));
    EXPECT_EQ(DataUtil::swapItemIndex(list, 5, 0), (List{"a", "b", "c"}));
}

class DataUtilRandom : public support::LoopTest {};

TEST_F(DataUtilRandom, ShuffleKeepsTheElementsAndEmptiesTheInput)
{
    std::vector<int> input{1, 2, 3};
    auto shuffled = DataUtil::shuffleItem(input);
    // The input is drained, so a caller that still needs the original order must copy it first.
    EXPECT_TRUE(input.empty());
    // Sorting makes the check independent of the order drawn; it proves that no element was lost
    // or doubled, not that the order changed.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3}));
    auto indices = DataUtil::shuffleIndex(5);
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(DataUtil, FieldQueriesOverRecords)
{
    auto item = [](double width, const char* name) {
        return Value::record({{"width", width}, {"name", name}});
    };
    ValueList items{item(3, "a"), item(7, "b"), item(5, "a")};
    EXPECT_EQ(DataUtil::getMaxValue(items, "width"), 7);
    EXPECT_EQ(DataUtil::getMinValue(items, "width"), 3);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(DataUtil::getMaxValue(ValueList{}, "width")));
    // Records 0 and 2 both have the name "a"; the first match is returned.
    EXPECT_EQ(DataUtil::indexOfParam(items, "name", "a"), 0);
    EXPECT_EQ(DataUtil::indexOfParam(items, "name", "z"), -1);
    auto table = DataUtil::getDictionaryFromArray(items, "name");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("a"), items[2]);  // the later element with the same key wins
    EXPECT_EQ(DataUtil::getMaxValue(std::vector<int>{4, 9, 2}, [](int v) { return v; }), 9);
    std::map<std::string, int> byName{{"x", 1}, {"y", 2}};
    EXPECT_EQ(DataUtil::getArrayFromDictionary(byName), (std::vector<int>{1, 2}));
}

TEST(DataUtil, GetDictionaryFromArrayKeepsTheArraysOrderAndReplacesInPlace)
{
    auto item = [](const char* name, double n) { return Value::record({{"name", name}, {"n", n}}); };
    ValueList items{item("c", 0), item("a", 1), item("b", 2), item("a", 3)};
    auto table = DataUtil::getDictionaryFromArray(items, "name");
    std::vector<std::string> keys;
    for (const auto& [key, value] : table) {
        keys.push_back(key);
    }
    // "a" appears at positions 1 and 3 but keeps the place of its first appearance. A table sorted
    // by key would give "a", "b", "c" here.
    EXPECT_EQ(keys, (std::vector<std::string>{"c", "a", "b"}));
    // The slot of "a" now holds items[3], so the values read 0, 3, 2 in n.
    EXPECT_EQ(DataUtil::getArrayFromDictionary(table), (ValueList{items[0], items[3], items[2]}));
    EXPECT_FALSE(table.contains("d"));
}

}  // namespace
}  // namespace runtime::utils
