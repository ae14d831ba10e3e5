#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/system/Json.h"

namespace fuzz {

using platform::system::Json;

// JSON text to a Value and back: the written text reads again and writes the same text, in both layouts.
void json(std::string_view input)
{
    platform::core::Value value;
    try {
        value = Json::parse(std::string(input));
    } catch (const platform::core::Error&) {
        return;
    }
    for (int indent : {-1, 2}) {
        const std::string written = Json::stringify(value, indent);
        std::string again;
        try {
            again = Json::stringify(Json::parse(written), indent);
        } catch (const platform::core::Error&) {
            check(false, "written JSON reads again");
        }
        check(again == written, "written JSON reads back as the same value");
    }
}

}  // namespace fuzz
