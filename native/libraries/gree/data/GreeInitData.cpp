#include "native/libraries/gree/data/GreeInitData.h"

namespace native::libraries::gree::data {

namespace {

const char* flag(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

GreeInitData::GreeInitData()
    : m_greeParam(platform::core::Value::record(
          {{"developmentMode", "production"}, {"allowUserOptOutOfGREE", "true"}, {"enableLogging", "true"}}))
{
}

void GreeInitData::testMode(bool value)
{
    m_testMode = value;
    m_greeParam.set("developmentMode", value ? "sandbox" : "production");
}

void GreeInitData::enableLogging(bool value)
{
    m_greeParam.set("enableLogging", flag(value));
}

void GreeInitData::enableNotification(bool value)
{
    m_greeParam.set("notificationEnabled", flag(value));
}

void GreeInitData::enableWithoutGree(bool value)
{
    m_greeParam.set("allowUserOptOutOfGREE", flag(value));
}

void GreeInitData::notificationAtBottom(bool value)
{
    m_greeParam.set("notificationsAtScreenBottom", flag(value));
}

void GreeInitData::logLevel(std::uint32_t value)
{
    std::uint32_t level = value >= 100 ? 100 : value >= 50 ? 50 : 0;
    m_greeParam.set("logLevel", level);
}

void GreeInitData::notificationSenderID(const std::string& value)
{
    m_greeParam.set("pushNotificationSenderId", value);
}

}  // namespace native::libraries::gree::data
