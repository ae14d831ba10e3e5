/*
 * Looks up, compares and indexes lists of Value records by a field name. The field-name forms of
 * the extremes wrap the name in a lambda and hand over to the header's callable templates, so both
 * share one comparison loop.
 */
#include "runtime/utils/DataUtil.h"

namespace runtime::utils {

using platform::core::Value;
using platform::core::ValueList;

OrderedTable DataUtil::getDictionaryFromArray(const ValueList& array, const std::string& key)
{
    OrderedTable table;
    for (const auto& element : array) {
        // Keys a, b, a leave two entries: the third element, then the second.
        table.insert_or_assign(element.get(key).toText(), element);
    }
    return table;
}

double DataUtil::getMaxValue(const ValueList& array, const std::string& field)
{
    return getMaxValue(array, [&](const Value& element) { return element.get(field).toNumber(); });
}

double DataUtil::getMinValue(const ValueList& array, const std::string& field)
{
    return getMinValue(array, [&](const Value& element) { return element.get(field).toNumber(); });
}

long DataUtil::indexOfParam(const ValueList& list, const std::string& field, const Value& value)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get(field) == value) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

std::vector<int> DataUtil::shuffleIndex(int n)
{
    std::vector<int> indices;
    // An n of 0 or below adds nothing and gives an empty result.
    for (int i = 0; i < n; ++i) {
        indices.push_back(i);
    }
    return shuffleItem(indices);
}

}  // namespace runtime::utils
