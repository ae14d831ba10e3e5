/*
 * Runs the tracing of a path with a finger on one guide clip at a time. regist() samples the path
 * from the guide's timeline; a touch near the start then moves that timeline to the sample nearest
 * the finger. A release far enough along plays the success animation, an earlier one goes back to
 * the start. The guide's completion starts an ending clip, whose own completion leads on to the
 * next scene or, with m_isLast, fades the guide out. Progress goes out as GuideControllerEvents.
 */
#include "app/view/contents/GuideController.h"

#include "app/VerbalooApp.h"
#include "app/assets/Asset.h"
#include "app/events/ContentCompleteEvent.h"
#include "app/events/GuideControllerEvent.h"
#include "app/managers/ValidateManager.h"
#include "app/view/contents/ClipTree.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/TouchEvent.h"
#include "platform/tween/Tween.h"
#include "runtime/media/sound/SoundLoader.h"

#include <algorithm>
#include <cmath>

namespace app::view::contents {

using platform::core::Function;
using platform::core::make;
using platform::display::DisplayObject;
using platform::display::MovieClip;
using platform::display::Point;
using platform::events::Event;
using platform::events::TouchEvent;
using runtime::media::sound::SoundLoader;

namespace {

constexpr int StartWindow = 20;       // a trace starts on samples 0-19
constexpr int ClosedEndWindow = 90;   // ... or, on a closed stroke, 91-99
constexpr int SuccessFrame = 80;      // a trace beyond this frame succeeds
constexpr int SuccessAnimationFrame = 101;
constexpr double DimWidth = 1152;
constexpr double DimHeight = 768;
constexpr double WindowLeft = -64;

double distance(const Point& a, const Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::shared_ptr<SoundLoader> tracingSound(const std::string& key, bool repeats)
{
    auto sound = make<SoundLoader>(assets::Asset::it().get(key), VerbalooApp::EFFECT_VOLUME, false);
    sound->repeat(repeats);
    return sound;
}

platform::tween::PropertyValue alphaTo(double value)
{
    return platform::tween::prop(&DisplayObject::alpha, &DisplayObject::alpha, value);
}

}  // namespace

void GuideController::onMade()
{
    EventDispatcher::onMade();
    m_writeSound = tracingSound("pencil", false);
    m_moveSound = tracingSound("move0", true);
    m_completeSound = tracingSound("complete0", true);
}

void GuideController::regist(const std::shared_ptr<MovieClip>& guide, unsigned subIndex, bool isLast)
{
    // A guide still registered is released first, so its listeners and dim don't outlive its turn.
    if (m_guide) {
        init();
    }
    m_isLast = isLast;
    m_guide = guide;
    m_obj = guide->getChildByName("mvObj");
    m_touchArea = guide->getChildByName("mvTouchArea");
    m_exception = guide->property("exception").toBool();
    // Samples the object's place on each frame: frame 1 fills sample 0, so a sample's index plus 1
    // is its frame. The guide is left on the last sampled frame until validateNow() takes it back
    // to 1.
    for (int i = 0; i < PointCount; ++i) {
        guide->gotoAndStop(i + 1);
        m_points[static_cast<std::size_t>(i)] = {m_obj->x(), m_obj->y()};
    }
    // Needs m_guide to be set already; without a guide, subIndex() would store the number and skip
    // the clips.
    this->subIndex(subIndex);
    m_obj->visible(false);
    // The touch area is often a plain shape, which takes no pointer events itself: its guide receives them and
    // the shape's own hit test decides.
    guide->addEventListener(TouchEvent::TOUCH_BEGIN, Function::of(this, &GuideController::onTouchBegin));
    managers::ValidateManager::it()->regist(Function::of(this, &GuideController::validateNow));
}

// Needs a registered guide, which it uses unchecked. The child lookups go through m_guide as well,
// so the pointers are reset after them.
void GuideController::init()
{
    auto guide = m_guide;
    removeDim();
    guide->removeEventListener(Event::COMPLETE, Function::of(this, &GuideController::onGuideComplete));
    hideFront();
    const std::string tab = std::to_string(m_subIndex);
    if (auto obj = childClip("content" + tab)) {
        obj->visible(false);
        obj->gotoAndStop(1);
    }
    if (auto ending = childClip("content" + tab + "End")) {
        ending->stop();
    }
    stopListeningToStage();
    guide->removeEventListener(TouchEvent::TOUCH_BEGIN, Function::of(this, &GuideController::onTouchBegin));
    m_guide.reset();
    m_obj.reset();
    m_touchArea.reset();
    if (m_tween) {
        // Keeps a fade from going on after its guide has been let go.
        m_tween->stop();
    }
}

void GuideController::subIndex(unsigned value)
{
    // With no guide there are no clips to set, so the number waits for the next regist().
    if (!m_guide) {
        m_subIndex = value;
        return;
    }
    hideFront();
    m_moveSound->pause();
    m_completeSound->pause();
    // Undoes the fade-out that ends a guide with m_isLast, so the same guide can be traced again.
    m_guide->alpha(1);
    m_guide->stop();
    m_before = 0;
    m_subIndex = value;
    removeDim();
    for (unsigned u = 0; u < 5; ++u) {
        const std::string tab = std::to_string(u);
        if (auto obj = childClip("content" + tab)) {
            obj->visible(u == value);
            obj->gotoAndStop(1);
        }
        if (auto motion = child("motion" + tab)) {
            motion->visible(u == value);
        }
        if (auto ending = childClip("content" + tab + "End")) {
            ending->visible(false);
            ending->stop();
        }
    }
    managers::ValidateManager::it()->regist(Function::of(this, &GuideController::validateNow));
}

void GuideController::validateNow()
{
    // The call comes through ValidateManager, and init() may have dropped the guide since it was
    // requested.
    if (!m_guide) {
        return;
    }
    stopAtFrame(1);
    m_guide->visible(true);
    if (auto motion = child("motion" + std::to_string(m_subIndex))) {
        motion->mask(child("motionMask"));
    }
}

void GuideController::stopAtFrame(int n)
{
    // Raises 0 to frame 1, which correctClosedStroke() relies on. The mask is also capped at
    // PointCount, as the guide has frames beyond the sampled path.
    m_guide->gotoAndStop(std::max(n, 1));
    if (auto mask = childClip("motionMask")) {
        mask->gotoAndStop(std::clamp(n, 1, PointCount));
    }
}

void GuideController::playFromFrame(int n)
{
    // The guide plays on while the mask stays put: from frame 101 the mask holds at PointCount,
    // its end of the path.
    m_guide->gotoAndPlay(std::max(n, 1));
    if (auto mask = childClip("motionMask")) {
        mask->gotoAndStop(std::clamp(n, 1, PointCount));
    }
}

// Finds the nearest sample in two passes instead of measuring them all. The coarse pass compares
// samples 0, 19, 39, 59, 79 and 99; the fine pass scans 20 to either side of the winner, cut off
// at the ends. If 39 wins, samples 19 to 59 are scanned; if 99 wins, 79 to 99. On equal distances
// the lower index stays.
int GuideController::searchNearestPoint(const Points& points, const Point& point)
{
    int best = 0;
    double bestDistance = distance(points[0], point);
    for (int coarse : {19, 39, 59, 79, 99}) {
        double d = distance(points[static_cast<std::size_t>(coarse)], point);
        if (d < bestDistance) {
            best = coarse;
            bestDistance = d;
        }
    }
    const int first = std::max(best - 20, 0);
    const int last = std::min(best + 20, PointCount - 1);
    int nearest = first;
    double nearestDistance = distance(points[static_cast<std::size_t>(first)], point);
    for (int i = first + 1; i <= last; ++i) {
        double d = distance(points[static_cast<std::size_t>(i)], point);
        if (d < nearestDistance) {
            nearest = i;
            nearestDistance = d;
        }
    }
    return nearest;
}

void GuideController::onTouchBegin(TouchEvent& event)
{
    if (!event.isPrimaryTouchPoint() || m_tracing || !m_touchArea) {
        return;
    }
    if (!m_touchArea->hitTestPoint(event.stageX(), event.stageY(), true)) {
        return;
    }
    Point local = m_touchArea->globalToLocal({event.stageX(), event.stageY()});
    int n = searchNearestPoint(m_points, local);
    // Sample 19 starts a trace and 20 doesn't; with m_exception, 91 starts one too and 90 doesn't.
    if (!(n < StartWindow || (m_exception && n > ClosedEndWindow))) {
        return;
    }
    auto stage = m_guide->stage();
    if (!stage) {
        return;
    }
    m_tracing = true;
    // Remembered so that the listeners come off this same stage even if the guide has left it by
    // then.
    m_traceStage = stage;
    stage->addEventListener(TouchEvent::TOUCH_MOVE, Function::of(this, &GuideController::onTouchMove));
    stage->addEventListener(TouchEvent::TOUCH_END, Function::of(this, &GuideController::onTouchEnd));
    send(events::GuideControllerEvent::USER_START);
}

void GuideController::onTouchMove(TouchEvent& event)
{
    if (!event.isPrimaryTouchPoint() || !m_tracing) {
        return;
    }
    if (!m_writeSound->isPlay()) {
        // The pencil sound doesn't repeat, so a move after it has run out starts it again.
        m_writeSound->seek(0);
    }
    if (m_touchArea->hitTestPoint(event.stageX(), event.stageY(), true)) {
        traceTo(m_touchArea->globalToLocal({event.stageX(), event.stageY()}));
    } else {
        // Leaving the touch area ends the trace just as lifting the finger does, with the same
        // test for success.
        release();
    }
}

void GuideController::traceTo(const Point& local)
{
    int position = searchNearestPoint(m_points, local) + 1;
    if (m_exception) {
        position = correctClosedStroke(position);
    }
    stopAtFrame(position);
}

// On a closed stroke the start and the end lie close together, so the nearest sample can jump
// between them; the previous position decides which is meant. From 0, a position of 95 becomes 0,
// which shows frame 1. From 95, a position of 3 becomes 100, which counts as a success on release.
int GuideController::correctClosedStroke(int position)
{
    const std::int32_t before = m_before;
    if (before == 0 && position > 85) {
        position = 0;  // a trace that begins on the closing end counts from the start
    } else if (position < 20 && before > 80) {
        position = 100;  // back at the start after passing 80: the path is complete, not wrapped
    }
    m_before = (before < 10 && position > 85) ? 0 : position;
    return position;
}

void GuideController::onTouchEnd(TouchEvent& event)
{
    if (event.isPrimaryTouchPoint() && m_tracing) {
        release();
    }
}

void GuideController::release()
{
    if (m_writeSound->isPlay()) {
        m_writeSound->pause();
    }
    // Off the stage first: the handlers of the events below may register another guide.
    stopListeningToStage();
    // The guide's frame decides, so a finger that slid outside is judged by its last position
    // inside. Frame 80 still fails and 81 succeeds.
    if (m_guide->currentFrame() > SuccessFrame) {
        m_moveSound->seek(0);
        playFromFrame(SuccessAnimationFrame);
        if (auto obj = childClip("content" + std::to_string(m_subIndex))) {
            allPlayInClip(*obj, 1);
        }
        m_guide->addEventListener(Event::COMPLETE, Function::of(this, &GuideController::onGuideComplete));
        send(events::GuideControllerEvent::USER_SUCCESS);
        m_before = 0;
    } else {
        m_before = 0;
        stopAtFrame(1);
        send(events::GuideControllerEvent::USER_FAIL);
    }
}

void GuideController::stopListeningToStage()
{
    // Both release() and init() come here; the flag makes the second call do nothing.
    if (!m_tracing) {
        return;
    }
    m_tracing = false;
    if (auto stage = m_traceStage.lock()) {
        stage->removeEventListener(TouchEvent::TOUCH_MOVE, Function::of(this, &GuideController::onTouchMove));
        stage->removeEventListener(TouchEvent::TOUCH_END, Function::of(this, &GuideController::onTouchEnd));
    }
    m_traceStage.reset();
}

void GuideController::onGuideComplete(Event& /*event*/)
{
    if (m_moveSound->isPlay()) {
        m_moveSound->pause();
    }
    const std::string tab = std::to_string(m_subIndex);
    auto ending = childClip("content" + tab + "End");
    if (ending) {
        ending->addEventListener(Event::COMPLETE, Function::of(this, &GuideController::onEndingComplete));
        ending->addEventListener(events::ContentCompleteEvent::COMPLETE,
                                 Function::of(this, &GuideController::onEndingMidPoint));
        ending->gotoAndPlay(2);
        ending->alpha(1);
        ending->visible(true);
    }
    // The complete sound repeats until the ending's mid-point or its end pauses it.
    if (m_isLast) {
        m_completeSound->seek(0);
    } else {
        if (auto obj = childClip("content" + tab)) {
            allStopInClip(*obj);
        }
        if (ending) {
            // Stops the clips inside the ending on their frame 1, while the ending itself plays on
            // because allStopInClip() leaves its root alone.
            allStopInClip(*ending, 1);
        }
    }
    send(events::GuideControllerEvent::OBJ_MOVE_COMPLETE);
}

void GuideController::onEndingMidPoint(Event& /*event*/)
{
    if (!m_isLast || !m_guide) {
        return;
    }
    m_completeSound->pause();
    // A repeated mid-point event replaces the dim instead of adding a second one.
    removeDim();
    m_dim = make<platform::display::Shape>();
    m_dim->graphics().beginFill(0x000000, 0.5);
    m_dim->graphics().drawRect(0, 0, DimWidth, DimHeight);
    m_dim->graphics().endFill();
    // Cancels the guide's own offset: for an unscaled guide at x 200 the dim gets -264, which is
    // -64 in the guide's parent.
    m_dim->x(-m_guide->x() + WindowLeft);
    m_dim->y(-m_guide->y());
    m_dim->alpha(0);
    // Goes in just below the topmost child: with 5 children it takes index 4 and the old top moves
    // to 5. The lower bound covers a guide with no children.
    m_guide->addChildAt(m_dim, std::max(m_guide->numChildren() - 1, 0));
    if (auto front = child("frontMv")) {
        front->visible(true);
        m_frontTween = platform::tween::Tween::to(front, {alphaTo(1)},
                                                  {.duration = 0.9, .ease = platform::tween::Ease::CubicIn});
    }
    m_dimTween = platform::tween::Tween::to(m_dim, {alphaTo(1)}, {.duration = 0.5});
}

void GuideController::onEndingComplete(Event& event)
{
    auto ending = std::dynamic_pointer_cast<MovieClip>(event.currentTarget());
    if (!ending || !m_guide) {
        return;
    }
    if (m_isLast) {
        m_completeSound->pause();
        ending->visible(false);
        m_tween = platform::tween::Tween::to(m_guide, {alphaTo(0)}, {.duration = 0.5});
        removeDim();
        m_frontTween.reset();
        m_dimTween.reset();
        send(events::GuideControllerEvent::MOVIE_COMPLETE);
        return;
    }
    // Kept as a member because the fade's callback carries nothing but a weak reference to the
    // controller.
    m_cachClip = ending;
    ending->cacheAsBitmap(true);
    std::weak_ptr<GuideController> weak = self<GuideController>();
    m_tween = platform::tween::Tween::to(ending, {alphaTo(0)},
                                         {.duration = 0.6, .onComplete = [weak] {
                                              if (auto controller = weak.lock()) {
                                                  controller->onCachClipFadeEnd();
                                              }
                                          }});
    // Sent as the fade begins; GO_NEXT_SCENE follows from onCachClipFadeEnd() when its 0.6 seconds
    // are over.
    send(events::GuideControllerEvent::MOVIE_COMPLETE);
}

void GuideController::onCachClipFadeEnd()
{
    // The local copy keeps hold of this clip, so its bitmap caching is turned off even if a
    // handler of the event below changes m_cachClip.
    auto clip = m_cachClip;
    if (!clip) {
        return;
    }
    clip->visible(false);
    send(events::GuideControllerEvent::GO_NEXT_SCENE);
    clip->cacheAsBitmap(false);
}

void GuideController::removeDim()
{
    if (!m_dim) {
        return;
    }
    // Asks the dim for its parent rather than using m_guide, so it comes off wherever it sits.
    if (auto parent = m_dim->parent()) {
        parent->removeChild(m_dim);
    }
    m_dim.reset();
}

void GuideController::hideFront()
{
    if (auto front = child("frontMv")) {
        front->visible(false);
        // The alpha goes to 0 as well, so the next fade-in starts from nothing.
        front->alpha(0);
    }
}

std::shared_ptr<MovieClip> GuideController::childClip(const std::string& name) const
{
    return std::dynamic_pointer_cast<MovieClip>(child(name));
}

std::shared_ptr<DisplayObject> GuideController::child(const std::string& name) const
{
    // Gives null without a guide, so callers handle a missing guide and a missing child in the
    // same way.
    return m_guide ? m_guide->getChildByName(name) : nullptr;
}

void GuideController::send(const std::string& type)
{
    dispatchEvent(make<events::GuideControllerEvent>(type));
}

}  // namespace app::view::contents
