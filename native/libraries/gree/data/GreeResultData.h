#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <cstdint>
#include <string>

namespace native::libraries::gree::data {

// The result records of the GREE service, each filled field by field from one of the platform's value objects
// (a record); a field that is missing or of another kind keeps its empty value. `formatDecial` is the
// system's own name (filled from "formatDecimal").

class GreeAchievementData final : public platform::core::Object {
public:
    explicit GreeAchievementData(const platform::core::Value& value);

    std::string description;
    std::string id;
    bool isSecret = false;
    bool isUnlocked = false;
    std::string name;
    std::int32_t score = 0;
};

class GreeFriendData final : public platform::core::Object {
public:
    explicit GreeFriendData(const platform::core::Value& value);

    std::string aboutMe;
    std::string age;
    std::string birthday;
    std::string bloodType;
    std::string displayName;
    std::string gender;
    bool hasApp = false;
    std::string id;
    std::string language;
    std::string nickName;
    std::string region;
    std::string subRegion;
    std::string timeZone;
    std::int32_t userGrade = 0;
    std::string userHash;
    std::string userType;
};

class GreeLeaderboardData final : public platform::core::Object {
public:
    explicit GreeLeaderboardData(const platform::core::Value& value);

    std::string format;
    std::string formatDecial;
    std::string formatSuffix;
    std::string id;
    bool isSecret = false;
    std::string name;
    std::string sortOrder;
};

}  // namespace native::libraries::gree::data
