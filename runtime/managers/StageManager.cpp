/*
 * Gives the application one shared stage, holds its orientation to landscape or portrait, and
 * shows a log panel on it. The lock takes one of two paths: a Poll that reads the device
 * orientation on a timer and calls adjust(), or, for one device model, stage listeners that start
 * a delayed settle(). Once m_settling is on, setOrientationType only changes the kind and starts
 * no further poll. The stage should be set before the settle path is asked for, because
 * startSettling attaches nothing without one, whereas a poll simply waits for it.
 */
#include "runtime/managers/StageManager.h"

#include "runtime/core/ApplicationConfig.h"
#include "runtime/events/StageEvent.h"
#include "runtime/types/Align.h"
#include "runtime/utils/Alarm.h"

#include "platform/core/Error.h"
#include "platform/display/Stage.h"
#include "platform/display/StageOrientation.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/events/StageOrientationEvent.h"
#include "platform/events/TimerEvent.h"
#include "platform/fs/File.h"
#include "platform/loop/MainLoop.h"
#include "platform/loop/Timer.h"

namespace runtime::managers {

using platform::core::Function;
using platform::core::make;
using platform::display::StageOrientation;
using types::StageOrientationType;

namespace {

constexpr double PollIntervalMs = 1000;
constexpr double SettleDelayMs = 500;
const std::string WrongKindMessage =
    "orient type은 StageOrientationType.LANDSCAPE, StageOrientationType.PORTRAIT 중 선택되어야 합니다";

std::shared_ptr<StageManager>& instanceSlot()
{
    static std::shared_ptr<StageManager> instance;
    return instance;
}

bool isLandscapeOrientation(const std::string& orientation)
{
    return orientation == StageOrientation::ROTATED_LEFT || orientation == StageOrientation::ROTATED_RIGHT;
}

// An orientation in neither pair fails both tests: a waiting poll then goes on waiting, and
// adjust() leaves the stage alone.
bool isPortraitOrientation(const std::string& orientation)
{
    return orientation == StageOrientation::DEFAULT || orientation == StageOrientation::UPSIDE_DOWN;
}

}  // namespace

// One orientation poll: first waits for a device orientation of its kind, then tracks every change for ever.
class StageManager::Poll final : public platform::core::Object {
public:
    Poll(std::weak_ptr<StageManager> manager, std::string kind) : m_manager(std::move(manager)), m_kind(std::move(kind))
    {
    }
    ~Poll() override
    {
        if (m_timer) {
            m_timer->stop();
        }
    }

    void start()
    {
        m_timer = make<platform::loop::Timer>(PollIntervalMs);
        m_timer->addEventListener(platform::events::TimerEvent::TIMER, Function::of(this, &Poll::onTick));
        m_timer->start();
    }
    void stop() { m_timer->stop(); }

private:
    void onTick()
    {
        // The manager is held for the length of the tick. Without a stage the tick checks nothing,
        // and the next one tries again.
        if (auto manager = m_manager.lock(); manager && manager->m_stage) {
            check(*manager, manager->m_stage->deviceOrientation());
        }
        platform::loop::MainLoop::instance().requestRender();
    }

    // The waiting phase ends at the first device orientation of the poll's kind; from then on
    // adjust() runs when the device differs from the one last handled. That value sits in the
    // manager, so all polls share it. For landscape, a device going from ROTATED_LEFT to DEFAULT
    // calls adjust() on each tick without effect, and going back to ROTATED_LEFT matches the
    // stored value, so nothing is turned.
    void check(StageManager& manager, const std::string& device)
    {
        if (m_tracking) {
            if (manager.m_currentOrientation != device) {
                manager.adjust(m_kind);
            }
            return;
        }
        bool ofKind = m_kind == StageOrientationType::LANDSCAPE ? isLandscapeOrientation(device)
                                                                : isPortraitOrientation(device);
        if (ofKind) {
            manager.adjust(m_kind);
            // The first tracking tick comes a full interval later.
            m_timer->stop();
            m_timer->reset();
            m_tracking = true;
            m_timer->start();
        }
    }

    // Weak because the manager owns its polls through m_polls; a strong pointer back would keep
    // both alive for good.
    std::weak_ptr<StageManager> m_manager;
    std::string m_kind;
    bool m_tracking = false;
    std::shared_ptr<platform::loop::Timer> m_timer;
};

StageManager::StageManager(const Enforcer&) {}

const std::shared_ptr<StageManager>& StageManager::at()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = make<StageManager>(Enforcer{});
    }
    return instance;
}

void StageManager::setStage(const std::shared_ptr<platform::display::Stage>& stage)
{
    at()->keepStage(stage);
}

std::shared_ptr<platform::display::Stage> StageManager::stage()
{
    return at()->m_stage;
}

void StageManager::autoOrientation()
{
    at()->startOrientationLock();
}

std::string StageManager::absoluteURL()
{
    if (!at()->m_stage) {
        throw platform::core::Error("Class Not Initalized");
    }
    std::string url = platform::fs::File::applicationDirectory()->url();
    // The empty test must come first, as back() is undefined on an empty string. A path "x/app"
    // becomes "x/app/", "x/app/" stays as it is, and an empty one becomes "/".
    if (url.empty() || url.back() != '/') {
        url += "/";
    }
    return url;
}

void StageManager::keepStage(const std::shared_ptr<platform::display::Stage>& stage)
{
    // A null stage, or any stage after the first, is ignored without an event.
    if (m_stage || !stage) {
        return;
    }
    // Stored before the event goes out, so that a listener can already use stage().
    m_stage = stage;
    dispatchEvent(make<events::StageEvent>(events::StageEvent::SETTED, platform::core::Value(stage)));
}

void StageManager::startOrientationLock()
{
    std::string kind = core::ApplicationConfig::isLandscape() ? StageOrientationType::LANDSCAPE
                                                             : StageOrientationType::PORTRAIT;
    auto info = core::ApplicationConfig::deviceInfo();
    // An absent device info takes the polling path, like any other model.
    if (info && info->model == "KFTT") {
        startSettling(kind);
    } else {
        setOrientationType(kind);
    }
}

void StageManager::setOrientationType(const std::string& kind)
{
    if (kind != StageOrientationType::LANDSCAPE && kind != StageOrientationType::PORTRAIT) {
        throw platform::core::TypeError(WrongKindMessage);
    }
    if (m_settling) {
        // The settle path holds the stage: a poll beside it could turn the stage the other way.
        m_settleKind = kind;
        return;
    }
    // shared_from_this needs a manager already owned by a shared pointer, so this cannot be called
    // from the constructor.
    auto poll = make<Poll>(std::static_pointer_cast<StageManager>(shared_from_this()), kind);
    poll->start();
    m_polls.push_back(std::move(poll));
}

void StageManager::startSettling(const std::string& kind)
{
    // The kind is kept even when the listeners are already attached or there is no stage, so a
    // repeated call changes the kind without adding listeners.
    m_settleKind = kind;
    if (m_settling || !m_stage) {
        return;
    }
    m_settling = true;
    m_stage->autoOrients(true);
    auto onTurn = Function::of(this, &StageManager::onOrientationEvent);
    m_stage->addEventListener(platform::events::StageOrientationEvent::ORIENTATION_CHANGING, onTurn);
    m_stage->addEventListener(platform::events::StageOrientationEvent::ORIENTATION_CHANGE, onTurn);
}

void StageManager::onOrientationEvent()
{
    // Every turn starts its own settle; earlier ones are not cancelled.
    utils::Alarm::start(SettleDelayMs, Function::of(this, &StageManager::settle));
}

void StageManager::settle()
{
    if (!m_stage) {
        return;
    }
    const std::string& device = m_stage->deviceOrientation();
    // Unlike adjust(), this finds a target for every device orientation. For landscape,
    // ROTATED_RIGHT keeps its side and anything else, DEFAULT included, gives ROTATED_LEFT; for
    // portrait, DEFAULT stays and anything else gives UPSIDE_DOWN.
    const std::string& target =
        m_settleKind == StageOrientationType::LANDSCAPE
            ? (device == StageOrientation::ROTATED_RIGHT ? StageOrientation::ROTATED_RIGHT : StageOrientation::ROTATED_LEFT)
            : (device == StageOrientation::DEFAULT ? StageOrientation::DEFAULT : StageOrientation::UPSIDE_DOWN);
    // Setting the orientation the stage already has would only raise more turn notices and more settles.
    if (m_stage->orientation() != target) {
        m_stage->setOrientation(target);
    }
}

void StageManager::adjust(const std::string& kind)
{
    // Copied, because m_currentOrientation has to record the orientation read before
    // setOrientation ran.
    const std::string device = m_stage->deviceOrientation();
    if (kind == StageOrientationType::LANDSCAPE) {
        // In landscape the stage gets the side opposite to the device's: ROTATED_LEFT sets
        // ROTATED_RIGHT, and the reverse. What is remembered is the device's side, since
        // Poll::check compares it with the device and not with the stage.
        if (device == StageOrientation::ROTATED_LEFT) {
            m_stage->setOrientation(StageOrientation::ROTATED_RIGHT);
            m_currentOrientation = device;
        } else if (device == StageOrientation::ROTATED_RIGHT) {
            m_stage->setOrientation(StageOrientation::ROTATED_LEFT);
            m_currentOrientation = device;
        }
    } else if (isPortraitOrientation(device)) {
        m_stage->setOrientation(device);
        m_currentOrientation = device;
    }
}

void StageManager::logText(const platform::core::Value& value)
{
    if (!m_stage) {
        return;
    }
    if (!m_logPanel) {
        makeLogPanel();
    }
    // Moves the panel to the last child index on every write, so it is drawn above children added
    // since.
    m_stage->setChildIndex(m_logPanel, m_stage->numChildren() - 1);
    m_logPanel->appendText(value.toText() + "\n");
    // Has to follow the append, which can raise maxScrollV; this keeps the newest line in view.
    m_logPanel->scrollV(m_logPanel->maxScrollV());
}

void StageManager::makeLogPanel()
{
    auto panel = make<platform::display::TextField>();
    double fullWidth = m_stage->fullScreenWidth();
    double fullHeight = m_stage->fullScreenHeight();
    panel->width(fullWidth - 1);
    // The panel takes a third of the screen height. With a height of 900 it is 300 high and starts
    // at 600 for the bottom, 300 for the middle, and 0 for any other alignment.
    panel->height(fullHeight / 3);
    panel->border(true);
    auto align = core::ApplicationConfig::logAlign();
    if (align == types::Align::VERTICAL_BOTTOM) {
        panel->y(fullHeight * 2 / 3);
    } else if (align == types::Align::VERTICAL_MIDDLE) {
        panel->y(fullHeight / 3);
    } else {
        panel->y(0);
    }
    // The first match in list order wins: any name containing "AppleGothic", or exactly "Arial".
    // With no match the font stays unset in both formats.
    std::optional<std::string> font;
    for (const auto& name : platform::display::TextField::fontList()) {
        if (name.find("AppleGothic") != std::string::npos || name == "Arial") {
            font = name;
            break;
        }
    }
    platform::display::TextFormat body;
    body.font = font;
    body.size = 13;
    body.color = 0x000000;
    body.leftMargin = 5;
    platform::display::TextFormat header;
    header.font = font;
    header.size = 15;
    header.color = 0xFF0000;
    header.bold = true;
    header.leftMargin = -10;
    panel->defaultTextFormat(body);
    panel->text(" Start record Log.....!!!\n\n");
    // The text has 27 characters: a space at 0, the title from 1 to 24 and two line feeds at 25
    // and 26. With the end index excluded, 1 to 25 formats just the title and the next call covers
    // the line feeds.
    panel->setTextFormat(header, 1, 25);
    panel->setTextFormat(body, 25, panel->length());
    m_stage->addChild(panel);
    m_logPanel = std::move(panel);
}

void StageManager::clear()
{
    // Every listed poll has been started, so its timer exists and stop() can use it unchecked.
    for (const auto& poll : m_polls) {
        poll->stop();
    }
    m_polls.clear();
    if (m_stage && m_settling) {
        // No Function was stored when the listeners were added, so an equal one is built from the
        // same object and method.
        auto onTurn = Function::of(this, &StageManager::onOrientationEvent);
        m_stage->removeEventListener(platform::events::StageOrientationEvent::ORIENTATION_CHANGING, onTurn);
        m_stage->removeEventListener(platform::events::StageOrientationEvent::ORIENTATION_CHANGE, onTurn);
    }
    // The panel may have been taken off the display already, in which case it has no parent to
    // remove it from.
    if (m_logPanel && m_logPanel->parent()) {
        m_logPanel->parent()->removeChild(m_logPanel);
    }
}

namespace testing {

void resetStageManager()
{
    auto& instance = instanceSlot();
    if (instance) {
        // Must come before the release: the stage can outlive the manager and would otherwise keep
        // its listeners and the log panel.
        instance->clear();
        instance.reset();
    }
}

}  // namespace testing

}  // namespace runtime::managers
