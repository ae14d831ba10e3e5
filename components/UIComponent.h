#pragma once

#include "platform/core/Value.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::events {
class Event;
}

namespace components::styles {
class BackgroundStyle;
}

namespace components {

// The base of every toolkit component: a sprite that creates its own children, resolves its style from named
// declarations and its inline values, and never lays itself out at once. A change marks the component for one
// of three validation phases (properties, size, display list) and hands it to the LayoutManager, which
// validates in deferred passes, one per frame tick. The component stays hidden until its first validation
// cycle has ended. Subclasses hand their own style object up through the protected constructor.
class UIComponent : public platform::display::Sprite {
public:
    static constexpr double DEFAULT_MEASURED_WIDTH = 160;
    static constexpr double DEFAULT_MEASURED_MIN_WIDTH = 3;
    static constexpr double DEFAULT_MEASURED_HEIGHT = 30;
    static constexpr double DEFAULT_MEASURED_MIN_HEIGHT = 3;
    static constexpr double DEFAULT_MAX_WIDTH = 2048;
    static constexpr double DEFAULT_MAX_HEIGHT = 2048;

    UIComponent();
    void onMade() override;

    // Writing records that visibility was set explicitly; the first validation cycle then leaves it alone.
    using Sprite::visible;
    void visible(bool value);

    bool useBaseStyle() const { return m_useBaseStyle; }
    void useBaseStyle(bool value) { m_useBaseStyle = value; }
    bool useClassStyle() const { return m_useClassStyle; }
    void useClassStyle(bool value) { m_useClassStyle = value; }

    // Depth in the component tree; orders the manager's queues. Writing re-queues the component for every phase
    // it is marked for.
    std::uint32_t nestLevel() const { return m_nestLevel; }
    void nestLevel(std::uint32_t value);

    // Style resolution: "global" < base class name < class name < styleName < inline values. Runs at
    // initialisation and on every "css_load_complete".
    virtual void styleChangeHandler(const std::shared_ptr<platform::events::Event>& event = nullptr);

    bool enabled() const { return m_enabled; }
    void enabled(bool value);

    double minWidth() const { return m_minWidth; }
    void minWidth(double value);
    double minHeight() const { return m_minHeight; }
    void minHeight(double value);

    // The stored size: what the toolkit lays out with, not the size of what is drawn. Writing fixes the size on
    // that axis (NaN unfixes it) and clears that axis's percentage.
    double width() const override { return m_width; }
    void width(double value) override;
    double height() const override { return m_height; }
    void height(double value) override;
    // The size setters that layouts use: they leave the size as fixed or unfixed as it was.
    void setWidth(double value);
    void setHeight(double value);

    // Size as a percentage (0-100) of the parent; NaN for none.
    double percentHeight() const { return m_percentHeight; }
    void percentHeight(double value);
    double percentWidth() const { return m_percentWidth; }
    void percentWidth(double value);

    double measuredMinWidth() const { return m_measuredMinWidth; }
    void measuredMinWidth(double value) { m_measuredMinWidth = value; }
    double measuredMinHeight() const { return m_measuredMinHeight; }
    void measuredMinHeight(double value) { m_measuredMinHeight = value; }
    // The rectangle of the last measure(); none before the first.
    const std::optional<platform::display::Rectangle>& measuredSize() const { return m_measuredSize; }
    // Measures first when nothing was measured yet.
    double measuredWidth();
    double measuredHeight();

    // The component's own style object (its inline values are recorded on it).
    const std::shared_ptr<styles::BackgroundStyle>& style() const { return m_style; }

    bool initialized() const { return m_initialized; }
    // Writing true shows the component (unless its visibility was set), sends "creationComplete" and runs
    // creationCompleteHandler().
    void initialized(bool value);

    // The display children in index order, as a new list.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> children() const;

    bool updateCompletePendingFlag() const { return m_updateCompletePendingFlag; }
    void updateCompletePendingFlag(bool value) { m_updateCompletePendingFlag = value; }

    // Adds the child; a component child gets this component's nest level + 1 and is initialised.
    std::shared_ptr<platform::display::DisplayObject> addChild(
        const std::shared_ptr<platform::display::DisplayObject>& child) override;
    // Lays out at once, outside the manager's passes.
    void updateDisplayNow(const std::shared_ptr<platform::events::Event>& event = nullptr);
    // Creates the children and resolves the style; once only.
    void initialize();

    void invalidateProperties();
    void invalidateSize();
    void invalidateDisplayList();
    void initializeAccessibility() {}
    // Hands the component to LayoutManager::validateClient, which does nothing.
    void validateNow();
    void validateProperties();
    virtual void commitProperties();
    void validateSize(bool recursive = false);
    void validateDisplayList();
    // Measures the children's extent (never smaller than the stored size) when it is marked changed, then
    // sends a plain "resize".
    void measure(const std::shared_ptr<platform::events::Event>& event = nullptr);
    void drawBackground();

    std::shared_ptr<platform::display::DisplayObject> removeChild(
        const std::shared_ptr<platform::display::DisplayObject>& child) override;
    void removeAllChildren();

    // Records an inline style value, applied at the next style resolution ("styleName" at once).
    void setStyle(const std::string& name, const platform::core::Value& value);
    void styleChanged(const std::string& name);

    // The most derived class's name and the base class name used in style resolution.
    virtual std::string className() const { return "UIComponent"; }
    virtual std::string baseClassName() const { return "UIComponent"; }

    // Delivers only while enabled, and only when the event bubbles or someone listens for its type.
    bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) override;

    std::string toString() const override;

protected:
    explicit UIComponent(std::shared_ptr<styles::BackgroundStyle> style);

    // The style object of a plain component.
    static std::shared_ptr<styles::BackgroundStyle> styleProp();

    // How a background is filled: a plain colour (none: no fill without gradient colours), its alpha, and the
    // per-stop alphas of the style's gradient colours.
    struct BackgroundFill {
        std::optional<std::uint32_t> color;
        double alpha = 1;
        std::shared_ptr<platform::core::ValueList> alphas;
    };
    // Clears the drawing and, under a solid border, draws the style's border and rounded box of the given size,
    // filled by the style's gradient colours when it has them, else by the plain colour.
    void paintBackground(const styles::BackgroundStyle& style, const BackgroundFill& fill, double width,
                         double height);

    // Shows or hides only while visibility was not set explicitly.
    void setVisible(bool value);

    // Makes the component the application's root: configures the stage once it is on it.
    void setAsApplication(const std::string& scaleMode = "noScale", const std::string& align = "TL");
    virtual void stageInitialized() {}

    // Applies the percentages against a plain parent (or the stage).
    void resizeHandler(const std::shared_ptr<platform::events::Event>& event);

    virtual void creationCompleteHandler() {}
    virtual void childAdded(const std::shared_ptr<platform::display::DisplayObject>& child);
    virtual void createChildren() {}
    virtual void childrenCreated();
    void invalidateParentSizeAndDisplayList();
    virtual void initializationComplete();
    virtual void commitWidth() {}
    virtual void commitHeight() {}
    virtual void commitEnabled() {}
    virtual void updateDisplayList(double width, double height);

    // Sends straight to the listeners, past the delivery filter.
    bool dispatchUnfiltered(const std::shared_ptr<platform::events::Event>& event);
    void markMeasuredSizeChanged() { m_measuredSizeChanged = true; }
    bool isWidthFixed() const { return m_setWidth; }
    bool isHeightFixed() const { return m_setHeight; }

    void beforeAddedNotice() override;

    // While one lives, the child-index overrides of subclasses work on the real child list: the platform's own
    // container operations call those virtuals back, and the offsets must not apply twice.
    class RawChildScope {
    public:
        explicit RawChildScope(const UIComponent& component) : m_component(component)
        {
            ++m_component.m_rawChildAccess;
        }
        ~RawChildScope() { --m_component.m_rawChildAccess; }
        RawChildScope(const RawChildScope&) = delete;
        RawChildScope& operator=(const RawChildScope&) = delete;

    private:
        const UIComponent& m_component;
    };
    bool isRawChildAccess() const { return m_rawChildAccess > 0; }

private:
    struct AppSetData {
        std::string scaleMode;
        std::string align;
    };

    void addedHandler();
    void applicationAddedToStage(const std::shared_ptr<platform::events::Event>& event);
    void configureApplication();
    void sendStageResize();
    void listenForParentResize(bool listen);
    std::shared_ptr<UIComponent> selfComponent();
    std::shared_ptr<UIComponent> parentComponent() const;

    static constexpr double Unset = std::numeric_limits<double>::quiet_NaN();

    bool m_settedVisible = false;
    bool m_useBaseStyle = true;
    bool m_useClassStyle = true;
    std::uint32_t m_nestLevel = 0;
    std::optional<AppSetData> m_appSetData;
    bool m_enabledChanged = false;
    bool m_enabled = true;
    double m_minWidth = DEFAULT_MEASURED_MIN_WIDTH;
    double m_minHeight = DEFAULT_MEASURED_MIN_HEIGHT;
    bool m_setWidth = false;
    bool m_setHeight = false;
    bool m_widthChanged = false;
    double m_width = 0;
    bool m_heightChanged = false;
    double m_height = 0;
    double m_percentHeight = Unset;
    double m_percentWidth = Unset;
    double m_measuredMinWidth = 0;
    double m_measuredMinHeight = 0;
    bool m_measuredSizeChanged = true;
    std::optional<platform::display::Rectangle> m_measuredSize;
    std::shared_ptr<styles::BackgroundStyle> m_style;
    bool m_initialized = false;
    bool m_updateCompletePendingFlag = false;
    bool m_invalidatePropertiesFlag = false;
    bool m_invalidateSizeFlag = false;
    bool m_invalidateDisplayListFlag = false;
    bool m_waitingForAdded = true;  // addedHandler still listens for this component's own addition
    bool m_initializeStarted = false;
    mutable int m_rawChildAccess = 0;
    std::weak_ptr<platform::display::DisplayObjectContainer> m_resizeSource;  // the parent whose resize we follow
};

}  // namespace components
