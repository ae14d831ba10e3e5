#pragma once

#include "platform/display/Point.h"
#include "platform/events/EventDispatcher.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
class MovieClip;
class Shape;
class Stage;
}  // namespace platform::display
namespace platform::events {
class TouchEvent;
}
namespace platform::tween {
class Tween;
}
namespace runtime::media::sound {
class SoundLoader;
}

namespace app::view::contents {

// The stroke-tracing gesture: turns the finger on one registered guide clip into the guide's progress along its
// stroke, runs the success animation and the stroke's ending, and reports each step by the six
// GuideControllerEvent types. The word player owns the one instance; the gesture holds the registered guide
// until the next registration, and its three tracing sounds for its lifetime.
class GuideController final : public platform::events::EventDispatcher {
public:
    static constexpr int PointCount = 100;
    using Points = std::array<platform::display::Point, PointCount>;

    GuideController() = default;
    // Builds the three tracing sounds.
    void onMade() override;

    // Detaches the guide registered before and registers this one for tab `subIndex` (0-4); `isLast` tells
    // whether it is the scene's last stroke. The guide shows nothing new until the next frame.
    void regist(const std::shared_ptr<platform::display::MovieClip>& guide, unsigned subIndex, bool isLast);
    // The tab reset on the registered guide.
    void subIndex(unsigned value);

    // The sample of `points` nearest to `point`: the nearest of samples 0, 19, 39, 59, 79 and 99 (ties to the
    // earlier), then the nearest within 20 samples of it (ties to the lower index).
    static int searchNearestPoint(const Points& points, const platform::display::Point& point);

    const std::shared_ptr<platform::display::MovieClip>& guide() const { return m_guide; }
    const Points& points() const { return m_points; }
    bool isTracing() const { return m_tracing; }
    bool isException() const { return m_exception; }
    const std::shared_ptr<platform::display::Shape>& dim() const { return m_dim; }
    const std::shared_ptr<runtime::media::sound::SoundLoader>& writeSound() const { return m_writeSound; }
    const std::shared_ptr<runtime::media::sound::SoundLoader>& moveSound() const { return m_moveSound; }
    const std::shared_ptr<runtime::media::sound::SoundLoader>& completeSound() const { return m_completeSound; }

private:
    // Detaches the registered guide (`init`).
    void init();
    void validateNow();
    // The guide shows frame n (at least 1); the stroke mask frame n, at most 100; both stop.
    void stopAtFrame(int n);
    // The same, but the guide plays on from frame n.
    void playFromFrame(int n);

    void onTouchBegin(platform::events::TouchEvent& event);
    void onTouchMove(platform::events::TouchEvent& event);
    void onTouchEnd(platform::events::TouchEvent& event);
    void traceTo(const platform::display::Point& local);
    int correctClosedStroke(int position);
    void release();
    void stopListeningToStage();

    void onGuideComplete(platform::events::Event& event);
    void onEndingMidPoint(platform::events::Event& event);
    void onEndingComplete(platform::events::Event& event);
    void onCachClipFadeEnd();
    void removeDim();
    void hideFront();

    std::shared_ptr<platform::display::MovieClip> childClip(const std::string& name) const;
    std::shared_ptr<platform::display::DisplayObject> child(const std::string& name) const;
    void send(const std::string& type);

    std::shared_ptr<platform::display::MovieClip> m_guide;
    std::shared_ptr<platform::display::DisplayObject> m_obj;
    std::shared_ptr<platform::display::DisplayObject> m_touchArea;
    unsigned m_subIndex = 0;
    bool m_isLast = false;
    bool m_exception = false;
    Points m_points{};
    std::int32_t m_before = 0;
    bool m_tracing = false;
    std::weak_ptr<platform::display::Stage> m_traceStage;  // the stage whose moves and release the trace follows

    std::shared_ptr<runtime::media::sound::SoundLoader> m_writeSound;
    std::shared_ptr<runtime::media::sound::SoundLoader> m_moveSound;
    std::shared_ptr<runtime::media::sound::SoundLoader> m_completeSound;

    std::shared_ptr<platform::tween::Tween> m_tween;
    std::shared_ptr<platform::display::MovieClip> m_cachClip;  // `cachClip`
    std::shared_ptr<platform::display::Shape> m_dim;
    std::shared_ptr<platform::tween::Tween> m_frontTween;  // `frontTween`
    std::shared_ptr<platform::tween::Tween> m_dimTween;    // `dimTween`
};

}  // namespace app::view::contents
