#pragma once

#include "native/interfaces/IEventDispatcher.h"
#include "native/libraries/gree/data/GreeInitData.h"

#include "runtime/interfaces/IDisposable.h"

#include "platform/core/Function.h"

#include <cstdint>
#include <string>
#include <vector>

namespace native::interfaces {

// The GREE platform service. Every operation but initialize and login runs once the user is logged in. The
// names `leaderboradSetScore` and `leaerboardList` are the system's own.
class IGree : public IEventDispatcher, public runtime::interfaces::IDisposable {
public:
    virtual void achievementList(std::uint32_t start = 1, std::uint32_t end = 100) = 0;
    virtual void achievementUnlock(const std::string& id) = 0;
    virtual void friendsList(std::uint32_t start = 1, std::uint32_t end = 100) = 0;
    virtual void initialize(const libraries::gree::data::GreeInitData& data) = 0;
    virtual void inviteDialogShow(const std::vector<std::string>& userIDs, const std::string& url = "",
                                  const std::string& message = "") = 0;
    virtual void leaderboardShow(const std::string& id) = 0;
    virtual void leaderboradSetScore(const std::string& id, const std::string& score) = 0;
    virtual void leaerboardList(std::uint32_t start = 1, std::uint32_t end = 100) = 0;
    virtual void login(const platform::core::Function& done) = 0;
    virtual void requestDialog() = 0;
    virtual void shareDialog() = 0;
};

}  // namespace native::interfaces
