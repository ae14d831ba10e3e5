/*
 * Passes an accepted reply to the style registry's parser and only then sends "complete", so that
 * its listeners find the parsed declarations already registered.
 */
#include "components/net/CSSLoader.h"

#include "components/managers/StyleManager.h"
#include "platform/events/Event.h"

namespace components::net {

void CSSLoader::completeHandler(const std::shared_ptr<platform::events::Event>& event)
{
    auto reply = acceptedReply(*event);
    if (!reply) {
        return;
    }
    managers::StyleManager::it().parse(*reply);
    dispatchEvent(platform::core::make<platform::events::Event>(platform::events::Event::COMPLETE));
}

}  // namespace components::net
