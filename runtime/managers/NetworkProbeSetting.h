#pragma once

#include <string>

namespace runtime::managers {

namespace testing {
// Puts the probe address back to its default.
void resetNetworkProbeSetting();
}  // namespace testing

// The address that both reachability services probe until changeTargetURL gives one of their own: a setting,
// read when a service is made. Only http and https addresses are fetched; anything else probes as offline.
struct NetworkProbeSetting final {
    static inline const std::string DefaultURL = "http://www.quillvane.kr/";

    static const std::string& targetURL();
    static void targetURL(const std::string& value);
};

}  // namespace runtime::managers
