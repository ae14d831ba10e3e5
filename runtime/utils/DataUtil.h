#pragma once

#include "platform/core/Value.h"
#include "platform/loop/MainLoop.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace runtime::utils {

// A table from text keys to values that keeps its keys in the order they first came; setting a key it holds
// replaces that value in place. Iterates as (key, value) pairs.
class OrderedTable final {
public:
    using key_type = std::string;
    using mapped_type = platform::core::Value;
    using Entry = std::pair<std::string, platform::core::Value>;

    void insert_or_assign(const std::string& key, platform::core::Value value)
    {
        auto [found, added] = m_index.try_emplace(key, m_entries.size());
        if (added) {
            m_entries.emplace_back(key, std::move(value));
        } else {
            m_entries[found->second].second = std::move(value);
        }
    }
    bool contains(const std::string& key) const { return m_index.contains(key); }
    // Throws std::out_of_range for a key the table does not hold.
    const platform::core::Value& at(const std::string& key) const { return m_entries[m_index.at(key)].second; }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

// List and table helpers without state. Functions that take a list change it in place and return it.
// Element fields are read either by a field name (lists of Value records) or by a callable (any element type).
struct DataUtil final {
    // Removes the first element equal to item, when there is one.
    template <class T, class U>
    static std::vector<T>& deleteItem(std::vector<T>& list, const U& item)
    {
        auto found = std::find(list.begin(), list.end(), item);
        if (found != list.end()) {
            list.erase(found);
        }
        return list;
    }

    // Removes the element at index when 0 <= index < length; otherwise the list is unchanged.
    template <class T>
    static std::vector<T>& deleteItemAt(std::vector<T>& list, long index)
    {
        if (index >= 0 && index < static_cast<long>(list.size())) {
            list.erase(list.begin() + index);
        }
        return list;
    }

    // deleteItem for each of items, in their order.
    template <class T, class U>
    static std::vector<T>& deleteList(std::vector<T>& list, const std::vector<U>& items)
    {
        for (const auto& item : items) {
            deleteItem(list, item);
        }
        return list;
    }

    // The table's values in the table's own order.
    template <class Map>
    static std::vector<typename Map::mapped_type> getArrayFromDictionary(const Map& table)
    {
        std::vector<typename Map::mapped_type> values;
        values.reserve(table.size());
        for (const auto& [key, value] : table) {
            values.push_back(value);
        }
        return values;
    }

    // A table from each element's field `key` (by its text form) to the element, in the array's order; a later
    // element with the same key replaces an earlier one where that one stood.
    static OrderedTable getDictionaryFromArray(const platform::core::ValueList& array,
                                                              const std::string& key);

    // The largest value of the elements' field, starting from the first element's; NaN for an empty list.
    template <class T, class Field>
        requires std::invocable<Field, const T&>
    static double getMaxValue(const std::vector<T>& array, Field field)
    {
        return extreme(array, field, [](double a, double b) { return a > b; });
    }
    static double getMaxValue(const platform::core::ValueList& array, const std::string& field);

    // The smallest value, the same way.
    template <class T, class Field>
        requires std::invocable<Field, const T&>
    static double getMinValue(const std::vector<T>& array, Field field)
    {
        return extreme(array, field, [](double a, double b) { return a < b; });
    }
    static double getMinValue(const platform::core::ValueList& array, const std::string& field);

    // The index of the first element whose field equals value; -1 when none does.
    static long indexOfParam(const platform::core::ValueList& list, const std::string& field,
                             const platform::core::Value& value);

    // Inserts item as one element before the element at index when 0 <= index < length; otherwise unchanged.
    template <class T, class U>
    static std::vector<T>& insertItemAt(std::vector<T>& list, const U& item, long index)
    {
        if (index >= 0 && index < static_cast<long>(list.size())) {
            list.insert(list.begin() + index, T(item));
        }
        return list;
    }

    // The whole numbers 0 .. n - 1 in random order.
    static std::vector<int> shuffleIndex(int n);

    // A new list with the elements in random order; the given list is empty afterwards.
    template <class T>
    static std::vector<T> shuffleItem(std::vector<T>& array)
    {
        std::vector<T> shuffled;
        shuffled.reserve(array.size());
        while (!array.empty()) {
            auto pick = static_cast<std::size_t>(std::floor(platform::loop::MainLoop::instance().random() *
                                                            static_cast<double>(array.size())));
            pick = std::min(pick, array.size() - 1);
            shuffled.push_back(std::move(array[pick]));
            array.erase(array.begin() + static_cast<long>(pick));
        }
        return shuffled;
    }

    // Takes the element at `from` out and inserts it at `to`: a move, not an exchange. A `from` outside the list
    // leaves it unchanged; a `to` past the end appends.
    template <class T>
    static std::vector<T>& swapItemIndex(std::vector<T>& list, long from, long to)
    {
        if (from < 0 || from >= static_cast<long>(list.size())) {
            return list;
        }
        T item = std::move(list[static_cast<std::size_t>(from)]);
        list.erase(list.begin() + from);
        long at = std::clamp(to, 0L, static_cast<long>(list.size()));
        list.insert(list.begin() + at, std::move(item));
        return list;
    }

private:
    template <class T, class Field, class Better>
    static double extreme(const std::vector<T>& array, Field field, Better better)
    {
        if (array.empty()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        double result = static_cast<double>(field(array.front()));
        for (std::size_t i = 1; i < array.size(); ++i) {
            double value = static_cast<double>(field(array[i]));
            if (better(value, result)) {
                result = value;
            }
        }
        return result;
    }
};

}  // namespace runtime::utils
