/*
 * Builds profiles from graph replies and forms picture addresses from them. The file's helpers
 * read each member by its type and put an empty value in place of a missing or mistyped one, so a
 * partial reply still gives a usable profile. The endpoint is one setting shared by all profiles;
 * it is read each time an address is formed and has no lock.
 */
#include "native/facebook/data/FacebookUserData.h"

namespace native::facebook::data {

using platform::core::Value;

namespace {

// Being local to the function, the text is built on first use, so even code that runs during
// static initialization finds it ready.
std::string& graphSetting()
{
    static std::string url = "https://graph.facebook.com/";
    return url;
}

// Numbers are accepted too, so an id sent as a number is still kept as text. A boolean, list or
// record gives an empty text.
std::string text(const Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isText() || field.isNumber() ? field.toText() : std::string();
}

Value listOf(const Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isList() ? field : Value::list();
}

Value recordOf(const Value& record, const std::string& name)
{
    auto field = record.get(name);
    return field.isRecord() ? field : Value::record();
}

std::string pictureURL(const Value& record)
{
    auto url = record.get("picture").get("data").get("url");
    return url.isText() ? url.toText() : std::string();
}

}  // namespace

// With id "42" and a size of 50 by 60 the address ends in "42/picture?width=50&height=60"; without
// a size it stops at "/picture". The id is inserted as it stands.
std::string FacebookUserData::getPictureWithSize(const std::optional<platform::display::Rectangle>& size) const
{
    std::string url = graphURL() + id + "/picture";
    if (size) {
        url += "?width=" + platform::core::numberToText(size->width) +
               "&height=" + platform::core::numberToText(size->height);
    }
    return url;
}

std::shared_ptr<FacebookUserData> FacebookUserData::fromReply(const Value& reply)
{
    auto user = platform::core::make<FacebookUserData>();
    user->accessToken = text(reply, "accessToken");
    user->bio = text(reply, "bio");
    user->education = listOf(reply, "education");
    user->firstName = text(reply, "first_name");
    user->gender = text(reply, "gender");
    user->hometown = recordOf(reply, "hometown");
    user->id = text(reply, "id");
    user->language = listOf(reply, "languages");
    user->lastName = text(reply, "last_name");
    user->link = text(reply, "link");
    user->locale = text(reply, "locale");
    user->name = text(reply, "name");
    auto timezone = reply.get("timezone");
    // A reply without a numeric timezone gives 0, which cannot be told apart from a real offset of
    // 0.
    user->timezone = timezone.isNumber() ? timezone.toNumber() : 0;
    user->updatedTime = text(reply, "updated_time");
    user->location = recordOf(reply, "location");
    auto verified = reply.get("verified");
    // Only a real boolean counts: the text "true" or the number 1 leaves the profile unverified.
    user->verified = verified.isBool() && verified.toBool();
    user->picture = pictureURL(reply);
    return user;
}

std::shared_ptr<FacebookUserData> FacebookUserData::fromFriend(const Value& entry)
{
    auto user = platform::core::make<FacebookUserData>();
    user->id = text(entry, "id");
    user->name = text(entry, "name");
    user->picture = pictureURL(entry);
    return user;
}

const std::string& FacebookUserData::graphURL()
{
    return graphSetting();
}

// Nothing is put between this value and the id, so it must end in a slash: a value ending in "v1"
// with id "42" would give "v142/picture". References from the getter see the new text at once.
void FacebookUserData::graphURL(const std::string& value)
{
    graphSetting() = value;
}

}  // namespace native::facebook::data
