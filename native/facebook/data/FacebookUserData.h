#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"
#include "platform/display/Rectangle.h"

#include <memory>
#include <optional>
#include <string>

namespace native::facebook::data {

// A profile of the social network, filled from a graph reply. Text fields that the reply lacks stay empty.
class FacebookUserData final : public platform::core::Object {
public:
    std::string accessToken;
    std::string picture;  // the picture's URL
    std::string bio;
    platform::core::Value education = platform::core::Value::list();
    std::string firstName;
    std::string gender;
    platform::core::Value hometown = platform::core::Value::record();
    std::string id;
    platform::core::Value language = platform::core::Value::list();
    std::string lastName;
    std::string link;
    std::string locale;
    platform::core::Value location = platform::core::Value::record();
    std::string name;
    double timezone = 0;
    std::string updatedTime;
    bool verified = false;

    // The graph endpoint, the id and "/picture", with "?width=...&height=..." when a size is given.
    std::string getPictureWithSize(const std::optional<platform::display::Rectangle>& size = std::nullopt) const;

    // A user reply of the graph ("first_name", "languages", "picture.data.url" and the like).
    static std::shared_ptr<FacebookUserData> fromReply(const platform::core::Value& reply);
    // The id, name and picture of one friend entry.
    static std::shared_ptr<FacebookUserData> fromFriend(const platform::core::Value& entry);

    // The social network's graph endpoint address, ending in a slash; a setting.
    static const std::string& graphURL();
    static void graphURL(const std::string& value);
};

}  // namespace native::facebook::data
