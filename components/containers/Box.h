#pragma once

#include "components/SkinnableComponent.h"

#include <memory>

namespace components::layout {
class LayoutGroup;
}

namespace components::styles {
class LayoutStyle;
}

namespace components::containers {

// A skinnable component that lays its children out in a row (the default) or a column through a layout group
// over its own LayoutStyle: it shares the free space among children with percentage sizes, aligns the whole
// stack and sizes itself to its content on each axis that is not fixed. The layout runs in the display-list
// phase of validation.
class Box : public SkinnableComponent {
public:
    Box();
    void onMade() override;

    // Inline styles "paddingLeft", "paddingRight", "paddingTop", "paddingBottom", applied at the next resolution.
    void setPadding(double left, double right, double top, double bottom);

    const std::shared_ptr<styles::LayoutStyle>& layoutStyle() const { return m_layoutStyle; }

    std::string className() const override { return "Box"; }
    std::string baseClassName() const override { return "Box"; }

protected:
    explicit Box(std::shared_ptr<styles::LayoutStyle> style);

    static std::shared_ptr<styles::LayoutStyle> styleProp();

    void updateDisplayList(double width, double height) override;
    void executeVerticalAlign(double width, double height);
    void executeHorizontalAlign(double width, double height);

private:
    std::shared_ptr<styles::LayoutStyle> m_layoutStyle;
    std::shared_ptr<layout::LayoutGroup> m_layoutGroup;  // `_layoutGroup`: targets this box, adds nothing
};

}  // namespace components::containers
