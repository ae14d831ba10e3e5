#pragma once

#include "components/collection/ArrayCollection.h"

#include <memory>

namespace components {
class UIComponent;
}

namespace components::managers {

// A validation queue: components without duplicates, taken out by nest level. It holds its components until
// they are taken out. Sorted only when something was added since the last sort.
class InvalidateQueue final : public collection::ArrayCollection {
public:
    void addObject(const std::shared_ptr<UIComponent>& component);
    // The component of the smallest nest level, or null when the queue is empty.
    std::shared_ptr<UIComponent> removeSmallest();
    // The component of the largest nest level, or null when the queue is empty.
    std::shared_ptr<UIComponent> removeLargest();

private:
    void sortWhenNeeded();

    bool m_sorted = false;
};

}  // namespace components::managers
