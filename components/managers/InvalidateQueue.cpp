/*
 * Keeps components in the inherited list and sorts them by nest level at the moment one is taken
 * out, so a run of additions costs a single sort.
 */
#include "components/managers/InvalidateQueue.h"

#include "components/UIComponent.h"

#include <algorithm>

namespace components::managers {

void InvalidateQueue::addObject(const std::shared_ptr<UIComponent>& component)
{
    platform::core::Value item(component);
    if (getItemIndex(item) < 0) {
        m_data->push_back(item);
    }
    // Cleared for a duplicate too, so adding a component again makes the next removal sort by its
    // present nest level.
    m_sorted = false;
}

void InvalidateQueue::sortWhenNeeded()
{
    if (m_sorted) {
        return;
    }
    // Stable, so among equal levels removeSmallest takes the earliest added and removeLargest the
    // latest.
    std::stable_sort(m_data->begin(), m_data->end(), [](const auto& a, const auto& b) {
        return a.template as<UIComponent>()->nestLevel() < b.template as<UIComponent>()->nestLevel();
    });
    m_sorted = true;
}

std::shared_ptr<UIComponent> InvalidateQueue::removeSmallest()
{
    if (m_data->empty()) {
        return nullptr;
    }
    sortWhenNeeded();
    auto first = m_data->front().as<UIComponent>();
    m_data->erase(m_data->begin());
    return first;
}

std::shared_ptr<UIComponent> InvalidateQueue::removeLargest()
{
    if (m_data->empty()) {
        return nullptr;
    }
    sortWhenNeeded();
    auto last = m_data->back().as<UIComponent>();
    m_data->pop_back();
    return last;
}

}  // namespace components::managers
