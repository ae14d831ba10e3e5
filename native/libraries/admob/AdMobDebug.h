/*
 * Implements the banner interface with empty methods, so that callers can use it unchanged: no
 * call reaches a connector or an extension, no state is kept, and each query gets a fixed answer.
 */
#pragma once

#include "native/interfaces/IAdMob.h"

#include "platform/core/Object.h"

namespace native::libraries::admob {

// The banner advert under a desktop debugger: every operation does nothing and it is no event source.
class AdMobDebug final : public platform::core::Object, public interfaces::IAdMob {
public:
    // The listener is dropped, not stored, so a caller must not wait for an advert event before it
    // goes on.
    void addEventListener(const std::string&, const platform::core::Function&, bool = false, int = 0,
                          bool = false) override
    {
    }
    void removeEventListener(const std::string&, const platform::core::Function&, bool = false) override {}
    bool dispatchEvent(const std::shared_ptr<platform::events::Event>&) override { return false; }
    bool hasEventListener(const std::string&) const override { return false; }
    bool willTrigger(const std::string&) const override { return false; }

    // The other variants give this answer until they have a size; here it stays so after
    // initializie too.
    std::optional<platform::display::Rectangle> getBounds() override { return std::nullopt; }
    void hide() override {}
    void initializie(const std::string&, const data::AdMobSize&, bool = true) override {}
    void position(const platform::display::Point&) override {}
    void setLayout(const std::string& = runtime::types::Align::HORIZONTAL_CENTER,
                   const std::string& = runtime::types::Align::VERTICAL_MIDDLE) override
    {
    }
    void show() override {}
    void dispose() override {}
};

}  // namespace native::libraries::admob
