#pragma once

#include "native/interfaces/IEventDispatcher.h"
#include "native/libraries/admob/data/AdMobSize.h"

#include "runtime/interfaces/IDisposable.h"
#include "runtime/types/Align.h"

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

#include <optional>
#include <string>

namespace native::interfaces {

// One banner advert over the app. The name `initializie` is the system's own.
class IAdMob : public IEventDispatcher, public runtime::interfaces::IDisposable {
public:
    // The banner's rectangle in design units; none before the banner has a size.
    virtual std::optional<platform::display::Rectangle> getBounds() = 0;
    virtual void hide() = 0;
    virtual void initializie(const std::string& adUnitID, const libraries::admob::data::AdMobSize& size,
                             bool testMode = true) = 0;
    // The banner's top-left corner in the variant's screen units; the banner is shown again.
    virtual void position(const platform::display::Point& value) = 0;
    virtual void setLayout(const std::string& horizontal = runtime::types::Align::HORIZONTAL_CENTER,
                           const std::string& vertical = runtime::types::Align::VERTICAL_MIDDLE) = 0;
    virtual void show() = 0;
};

}  // namespace native::interfaces
