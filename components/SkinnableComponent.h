#pragma once

#include "components/UIComponent.h"

#include <memory>

namespace platform::events {
class MouseEvent;
}

namespace components::styles {
class SkinStyle;
}

namespace components {

// A component that shows a skin under all of its children and moves it among the mouse-state frames ("up",
// "over", "down", "disabled"). Child indexes count from the lowest child above the skin, so the skin never shows
// in children(). The skin comes from code (skin) or from the style object once its skin files have loaded.
class SkinnableComponent : public UIComponent {
public:
    SkinnableComponent();
    void onMade() override;

    const std::shared_ptr<platform::display::DisplayObject>& skin() const { return m_skin; }
    // Records the skin as the style's "skin" (so later resolutions assign it again) and installs it.
    void skin(const std::shared_ptr<platform::display::DisplayObject>& value);

    void stopAtFrame(const platform::core::Value& frame, const platform::core::Value& scene = nullptr);
    void playFromFrame(const platform::core::Value& frame, const platform::core::Value& scene = nullptr);
    void drawRollOverBackground();

    // Indexes above the skin.
    std::shared_ptr<platform::display::DisplayObject> getChildAt(int index) const override;
    std::shared_ptr<platform::display::DisplayObject> removeChildAt(int index) override;
    void setChildIndex(const std::shared_ptr<platform::display::DisplayObject>& child, int index) override;
    // Puts the child at the index above the skin and runs childAdded (it sets no nest level).
    std::shared_ptr<platform::display::DisplayObject> addChildAt(
        const std::shared_ptr<platform::display::DisplayObject>& child, int index) override;
    int getChildIndex(const std::shared_ptr<platform::display::DisplayObject>& child) const override;
    int numChildren() const override;

    void styleChangeHandler(const std::shared_ptr<platform::events::Event>& event = nullptr) override;
    void commitProperties() override;

    std::string className() const override { return "SkinnableComponent"; }

protected:
    explicit SkinnableComponent(std::shared_ptr<styles::SkinStyle> style);

    static std::shared_ptr<styles::SkinStyle> styleProp();
    styles::SkinStyle& skinStyle() const;

    void safeStopAtFrame(const std::shared_ptr<platform::display::DisplayObject>& target,
                         const platform::core::Value& frame, const platform::core::Value& scene = nullptr);
    void safePlayFromFrame(const std::shared_ptr<platform::display::DisplayObject>& target,
                           const platform::core::Value& frame, const platform::core::Value& scene = nullptr);

    void commitEnabled() override;
    void commitWidth() override;
    void commitHeight() override;
    void updateDisplayList(double width, double height) override;

    void setSkin(const std::shared_ptr<platform::display::DisplayObject>& value);
    void skinChangeHandler(const std::shared_ptr<platform::events::Event>& event = nullptr);
    void addEventHandler();
    void removeEventHandler();
    void rollOverHandler(platform::events::MouseEvent& event);
    void rollOutHandler(platform::events::MouseEvent& event);
    void mouseDownHandler(platform::events::MouseEvent& event);
    void mouseUpHandler(platform::events::MouseEvent& event);
    void clickHandler(platform::events::MouseEvent& event);

private:
    bool goToFrame(const std::shared_ptr<platform::display::DisplayObject>& target, const platform::core::Value& frame,
                   bool play);
    // A disabled component keeps pointer events from its other listeners and from everything above it.
    bool stopWhenDisabled(platform::events::MouseEvent& event);
    int skinOffset() const { return m_skin ? 1 : 0; }

    bool m_isOver = false;
    std::shared_ptr<platform::display::DisplayObject> m_skin;
};

}  // namespace components
