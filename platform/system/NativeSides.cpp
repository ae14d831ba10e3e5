/*
 * Maps extension ids to factories and runs the matching factory anew for each make, so an entry
 * holds no native side itself.
 */
#include "platform/system/NativeSides.h"

#include <map>

namespace platform::system {

namespace {

std::map<std::string, NativeSideFactory>& registry()
{
    // Built on first use, so it is ready even for a call made while other statics are being set
    // up.
    static std::map<std::string, NativeSideFactory> sides;
    return sides;
}

}  // namespace

void NativeSides::add(const std::string& extensionID, NativeSideFactory factory)
{
    // A replacement affects contexts made later; existing ones keep the native side they own.
    registry()[extensionID] = std::move(factory);
}

void NativeSides::remove(const std::string& extensionID)
{
    registry().erase(extensionID);
}

bool NativeSides::has(const std::string& extensionID)
{
    return registry().count(extensionID) != 0;
}

std::unique_ptr<NativeSide> NativeSides::make(const std::string& extensionID, const std::string& contextType,
                                              const StatusSink& status)
{
    auto found = registry().find(extensionID);
    if (found == registry().end()) {
        return nullptr;
    }
    return found->second(contextType, status);
}

namespace testing {

void resetNativeSides()
{
    registry().clear();
}

}  // namespace testing

}  // namespace platform::system
