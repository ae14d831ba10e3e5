#include "native/libraries/gree/data/GreeResultData.h"

namespace native::libraries::gree::data {

using platform::core::Value;

namespace {

std::string text(const Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isText() || field.isNumber() ? field.toText() : std::string();
}

bool flag(const Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isBool() ? field.toBool() : false;
}

std::int32_t whole(const Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isNumber() || field.isText() ? field.toInt() : 0;
}

}  // namespace

GreeAchievementData::GreeAchievementData(const Value& value)
    : description(text(value, "description")),
      id(text(value, "id")),
      isSecret(flag(value, "isSecret")),
      isUnlocked(flag(value, "isUnlocked")),
      name(text(value, "name")),
      score(whole(value, "score"))
{
}

GreeFriendData::GreeFriendData(const Value& value)
    : aboutMe(text(value, "aboutMe")),
      age(text(value, "age")),
      birthday(text(value, "birthday")),
      bloodType(text(value, "bloodType")),
      displayName(text(value, "displayName")),
      gender(text(value, "gender")),
      hasApp(flag(value, "hasApp")),
      id(text(value, "id")),
      language(text(value, "language")),
      nickName(text(value, "nickName")),
      region(text(value, "region")),
      subRegion(text(value, "subRegion")),
      timeZone(text(value, "timeZone")),
      userGrade(whole(value, "userGrade")),
      userHash(text(value, "userHash")),
      userType(text(value, "userType"))
{
}

GreeLeaderboardData::GreeLeaderboardData(const Value& value)
    : format(text(value, "format")),
      formatDecial(text(value, "formatDecimal")),
      formatSuffix(text(value, "formatSuffix")),
      id(text(value, "id")),
      isSecret(flag(value, "isSecret")),
      name(text(value, "name")),
      sortOrder(text(value, "sortOrder"))
{
}

}  // namespace native::libraries::gree::data
