#pragma once

#include "platform/core/Value.h"

#include <string>

namespace native::interfaces {

// The error of a request that waited for a login and was replaced by a later request (or login) before the
// login answered: the services that keep one waiting request fail the replaced one at once with their error
// event, carrying this code and a message that names the request, so that its caller hears of it.
inline const std::string REQUEST_REPLACED = "REQUEST_REPLACED";

inline std::string replacedMessage(const std::string& request)
{
    return request + " was replaced by a later request before the login answered";
}

// {"code": REQUEST_REPLACED, "message": replacedMessage(request)}
inline platform::core::Value replacedError(const std::string& request)
{
    return platform::core::Value::record({{"code", REQUEST_REPLACED}, {"message", replacedMessage(request)}});
}

}  // namespace native::interfaces
