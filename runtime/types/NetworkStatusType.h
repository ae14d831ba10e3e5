#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace runtime::types {

// The reason texts of the HTTP status codes that the reachability probe reports, with the runtime's own
// wording (its misspellings included).
struct NetworkStatusType final {
    // The text of one of the 40 known codes; none for any other code, 0 and 203 included.
    static std::optional<std::string> getCodeInfo(std::int32_t code);
};

}  // namespace runtime::types
