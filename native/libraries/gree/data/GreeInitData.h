#pragma once

#include "platform/core/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace native::libraries::gree::data {

// The start-up record of the GREE service, filled by the caller. Credentials have no built-in values. The
// names, `archievementList` and `scecret` included, are the system's own.
class GreeInitData {
public:
    GreeInitData();

    std::string appID;
    std::string appIDTestMode;
    std::string appName;
    platform::core::Value archievementList = platform::core::Value::list();
    std::string key;
    std::string keyTestMode;
    platform::core::Value leaderBoardList = platform::core::Value::list();
    std::string scecret;
    std::string scecretTestMode;

    // The parameter object handed to the platform at start-up (text keys).
    const platform::core::Value& greeParam() const { return m_greeParam; }

    bool testMode() const { return m_testMode; }
    // Also writes "developmentMode": "sandbox" when true, "production" when false.
    void testMode(bool value);
    void enableLogging(bool value);
    void enableNotification(bool value);
    void enableWithoutGree(bool value);
    void notificationAtBottom(bool value);
    // Written as 0 below 50, 50 from 50 to 99 and 100 from 100 on.
    void logLevel(std::uint32_t value);
    void notificationSenderID(const std::string& value);

private:
    platform::core::Value m_greeParam;
    bool m_testMode = false;
};

}  // namespace native::libraries::gree::data
