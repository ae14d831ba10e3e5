#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/StageAlign.h"
#include "platform/display/StageOrientation.h"
#include "platform/display/StageScaleMode.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::display {

class InteractiveObject;
class Sprite;

// The root of the display tree. Its hook in the main loop advances the timelines of the tree every tick; hosts
// and tests feed it sizes, orientation, activation and the one primary touch point. Made with make<Stage>.
class Stage : public DisplayObjectContainer {
public:
    // The stage's own size in stage units (the art's design size).
    explicit Stage(int width = 1024, int height = 768);
    ~Stage() override;
    void onMade() override;

    // The stage's size: the window's under "noScale", the design size under the scaling modes.
    int stageWidth() const;
    int stageHeight() const;
    int fullScreenWidth() const { return m_fullScreenWidth; }
    int fullScreenHeight() const { return m_fullScreenHeight; }
    int designWidth() const { return m_designWidth; }
    int designHeight() const { return m_designHeight; }
    const std::string& align() const { return m_align; }
    void align(const std::string& value);
    const std::string& scaleMode() const { return m_scaleMode; }
    void scaleMode(const std::string& value);
    double frameRate() const;
    const std::string& quality() const { return m_quality; }
    void quality(const std::string& value) { m_quality = value; }
    std::shared_ptr<InteractiveObject> focus() const { return m_focus.lock(); }
    void focus(const std::shared_ptr<InteractiveObject>& value) { m_focus = value; }

    const std::string& orientation() const { return m_orientation; }
    const std::string& deviceOrientation() const { return m_deviceOrientation; }
    // Turns the stage: "orientationChanging" (cancelable) then "orientationChange".
    void setOrientation(const std::string& newOrientation);
    bool autoOrients() const { return m_autoOrients; }
    void autoOrients(bool value) { m_autoOrients = value; }
    static bool supportsOrientationChange() { return true; }

    // Touch events are sent as well as the mouse events derived from them (the runtime's touch-point mode).
    bool touchPointMode() const { return m_touchPointMode; }
    void touchPointMode(bool value) { m_touchPointMode = value; }

    // Asks for a "render" notice to every listener before the next drawing.
    void invalidate() { m_invalidated = true; }
    // Sends the "render" notice if invalidate() was called since the last one; the renderer calls this first.
    void dispatchRenderIfInvalidated();

    // Host side.
    // The window's size in pixels; sends "resize" when it changes.
    void resizeTo(int width, int height);
    int windowWidth() const { return m_windowWidth; }
    int windowHeight() const { return m_windowHeight; }
    void fullScreenSize(int width, int height);
    // The device turned: records it and, when the stage orients itself, turns the stage.
    void deviceOrientationTo(const std::string& value);
    // The application gained or lost the user: "activate"/"deactivate" to every listener on the tree.
    void activate();
    void deactivate();
    bool isActive() const { return m_active; }
    // The window's pixels of the stage under the scale mode and alignment (letterboxing included).
    Matrix stageToWindow() const;
    // The clip-advance step of a tick (also called by the loop's hook).
    void advanceClips();

    // The primary touch point, in stage coordinates.
    void touchDown(double x, double y);
    void touchMove(double x, double y);
    void touchUp(double x, double y);
    // The touch was lost (the system took it): ends the trace as a release at the last point, without a click.
    void touchCancel();
    bool isTouching() const { return m_touching; }
    Point pointer() const { return m_pointer; }
    // The object that would receive pointer events at the stage point (the stage when nothing else).
    std::shared_ptr<InteractiveObject> targetAt(double x, double y);

    // Dragging (Sprite::startDrag).
    void beginDrag(const std::shared_ptr<Sprite>& sprite, bool lockCenter, const std::optional<Rectangle>& bounds);
    void endDrag(const Sprite& sprite);

private:
    struct Drag {
        std::weak_ptr<Sprite> sprite;
        Point offset;
        std::optional<Rectangle> bounds;
    };

    void broadcast(const std::string& type);
    void updateOver(const std::shared_ptr<InteractiveObject>& target);
    void sendPointer(const std::shared_ptr<InteractiveObject>& target, const std::string& touchType,
                     const std::string& mouseType, const std::shared_ptr<InteractiveObject>& related = nullptr);
    void sendRoll(const std::shared_ptr<InteractiveObject>& from, const std::shared_ptr<InteractiveObject>& to);
    void followDrag();
    void release(const Point& at, bool canClick);

    int m_designWidth = 1024;
    int m_designHeight = 768;
    int m_windowWidth = 1024;
    int m_windowHeight = 768;
    int m_fullScreenWidth = 1024;
    int m_fullScreenHeight = 768;
    std::string m_align;
    std::string m_scaleMode = StageScaleMode::SHOW_ALL;
    std::string m_quality = "high";
    std::weak_ptr<InteractiveObject> m_focus;
    std::string m_orientation = StageOrientation::DEFAULT;
    std::string m_deviceOrientation = StageOrientation::DEFAULT;
    bool m_autoOrients = true;
    bool m_touchPointMode = false;
    bool m_invalidated = false;
    bool m_active = true;
    bool m_touching = false;
    Point m_pointer;
    std::weak_ptr<InteractiveObject> m_over;      // the object under the pointer
    std::weak_ptr<InteractiveObject> m_pressed;   // the object the touch went down on
    std::optional<Drag> m_drag;
};

}  // namespace platform::display
