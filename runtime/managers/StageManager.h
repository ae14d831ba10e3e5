#pragma once

#include "runtime/core/EventDispatcherExtends.h"
#include "runtime/managers/Enforcer.h"
#include "runtime/types/StageOrientationType.h"

#include "platform/core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class Stage;
class TextField;
}  // namespace platform::display
namespace platform::events {
class Event;
}

namespace runtime::managers {

namespace testing {
// Drops the instance with its polls, its settle listeners and its log panel.
void resetStageManager();
}  // namespace testing

// The one access point to the stage. Holds the application in its declared orientation by polling the device's
// orientation once a second (or, on the "KFTT" model, by settling the stage 500 ms after each turn), and shows
// an on-screen log panel on request. Lives as long as the application; its polls run for ever.
class StageManager final : public core::EventDispatcherExtends {
public:
    explicit StageManager(const Enforcer&);

    static const std::shared_ptr<StageManager>& at();

    // Keeps the stage on the first call only and sends StageEvent::SETTED with it.
    static void setStage(const std::shared_ptr<platform::display::Stage>& stage);
    static std::shared_ptr<platform::display::Stage> stage();
    // Starts the orientation lock for the application's kind.
    static void autoOrientation();
    // The folder of the application file, ending in "/". Throws Error "Class Not Initalized" without a stage.
    static std::string absoluteURL();

    // Starts another poll for the kind. Throws TypeError for any other text than the two kinds.
    void setOrientationType(const std::string& kind = types::StageOrientationType::LANDSCAPE);
    // Appends the value's text form and a line feed to the log panel, made on the first write.
    void logText(const platform::core::Value& value);

private:
    friend void testing::resetStageManager();
    class Poll;

    void keepStage(const std::shared_ptr<platform::display::Stage>& stage);
    void startOrientationLock();
    void startSettling(const std::string& kind);
    void onOrientationEvent();
    void settle();
    void adjust(const std::string& kind);
    void makeLogPanel();
    void clear();

    std::shared_ptr<platform::display::Stage> m_stage;
    std::optional<std::string> m_currentOrientation;  // the device orientation last handled by a poll
    std::shared_ptr<platform::display::TextField> m_logPanel;
    std::vector<std::shared_ptr<Poll>> m_polls;  // every poll started, newest last; they never end
    bool m_settling = false;                     // the "KFTT" settle path is on
    std::string m_settleKind = types::StageOrientationType::LANDSCAPE;
};

}  // namespace runtime::managers
