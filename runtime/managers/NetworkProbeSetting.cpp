/*
 * Holds one probe address for the whole process, starting as DefaultURL; the observer reads it in
 * its constructor, so a later write reaches only services made afterwards.
 */
#include "runtime/managers/NetworkProbeSetting.h"

namespace runtime::managers {

namespace {

std::string& targetSlot()
{
    static std::string url = NetworkProbeSetting::DefaultURL;
    return url;
}

}  // namespace

const std::string& NetworkProbeSetting::targetURL()
{
    return targetSlot();
}

void NetworkProbeSetting::targetURL(const std::string& value)
{
    targetSlot() = value;
}

namespace testing {

void resetNetworkProbeSetting()
{
    targetSlot() = NetworkProbeSetting::DefaultURL;
}

}  // namespace testing

}  // namespace runtime::managers
