#pragma once

#include "platform/core/Value.h"
#include "runtime/core/EventDispatcherExtends.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::events {
class Event;
}

namespace components::styles {
class CSSStyleDeclaration;
}

namespace components::net {
class CSSLoader;
}

namespace components::managers {

namespace testing {
// Drops every declaration and loader and the instance; the next use makes a new registry.
void resetStyleManager();
}  // namespace testing

// The registry of named style declarations and the parser of style text. One instance for the whole run, made on
// first use by it(). It sends "change" for each parsed selector and "css_load_complete" after each loaded style
// text, only to listeners of those types.
class StyleManager final : public runtime::core::EventDispatcherExtends {
    struct Enforcer;

public:
    explicit StyleManager(Enforcer);

    static StyleManager& it();

    static std::shared_ptr<styles::CSSStyleDeclaration> getStyleDeclaration(const std::string& name);
    // Registers under the name, replacing the earlier declaration; sends nothing.
    static void setStyleDeclaration(const std::string& name,
                                    const std::shared_ptr<styles::CSSStyleDeclaration>& declaration);
    // Takes the declaration of that name out of the registry.
    static void clearStyleDeclaration(const std::string& name);
    // True exactly for "icon" and "iconSize", as written.
    static bool isParentSizeInvalidatingStyle(const std::string& name);
    // Starts loading style text from the URL; the registry parses it on arrival, then sends "css_load_complete",
    // then the loader's own "complete" reaches the caller's listeners.
    static std::shared_ptr<platform::events::EventDispatcher> loadStyleDeclarations(const std::string& url);

    // Registers one declaration per selector of the text; see CssText for the format.
    void parse(const std::string& text);
    // Every loader started through the registry, in start order; none is ever taken out.
    const std::vector<std::shared_ptr<net::CSSLoader>>& loaderList() const { return m_loaderList; }
    void loadCompleteHandler(platform::events::Event& event);

private:
    friend void testing::resetStyleManager();

    platform::core::Value valueOf(const std::string& text) const;
    // The known style name for a written one: hyphens removed, lower-cased, looked up; empty when unknown.
    std::string knownStyleName(const std::string& written) const;

    std::map<std::string, std::shared_ptr<styles::CSSStyleDeclaration>> m_selectors;
    std::vector<std::shared_ptr<net::CSSLoader>> m_loaderList;
    std::map<std::string, std::string> m_knownNames;  // lower-cased name -> name with its capitals
};

}  // namespace components::managers
