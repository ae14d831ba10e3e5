#pragma once

#include "runtime/net/XMLLoader.h"

#include <string>

namespace components::net {

// Fetches one style text with the request of XMLLoader and hands the raw reply to the StyleManager's parser,
// then sends "complete". A failed request (an I/O error, or an HTTP status outside 200-299) parses nothing and
// sends nothing.
class CSSLoader : public runtime::net::XMLLoader {
public:
    using XMLLoader::XMLLoader;

protected:
    void completeHandler(const std::shared_ptr<platform::events::Event>& event) override;
};

}  // namespace components::net
