#pragma once

#include "platform/movie/Loader.h"

#include <string>

namespace runtime::interfaces {

// A loader of display content by URL that reports how much of it has arrived.
class ILoader {
public:
    virtual ~ILoader() = default;

    virtual void loadURL(const std::string& url, const platform::movie::LoaderContext& context = {}) = 0;
    // The fraction received, from the last progress notice.
    virtual double percent() const = 0;
};

}  // namespace runtime::interfaces
