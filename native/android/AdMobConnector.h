#pragma once

#include "platform/core/Function.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <string>

namespace native::android {

namespace testing {
// Disposes the connector's instance, if any.
void resetAdMobConnector();
}  // namespace testing

// The Android banner-advert extension, as one static facade over a private instance (a NativeExtensionBase)
// made on first use. The instance's context is created from EXTENSION_ID on first use; without a native side
// the connector writes one debug line and its calls do nothing. dispose() releases the context and forgets the
// instance with its listeners; the next call builds a new one.
class AdMobConnector final {
public:
    static inline const std::string EXTENSION_ID = "kr.quillvane.extension.AdMob";

    AdMobConnector() = delete;

    static void addEventListener(const std::string& type, const platform::core::Function& listener);
    static void removeEventListener(const std::string& type, const platform::core::Function& listener);
    static void initialize(const std::string& adUnitID, std::int32_t sizeID, bool testMode = true);
    // The banner's rectangle in stage pixels.
    static void show(const platform::display::Rectangle& rect);
    static void hide();
    static void dispose();
};

}  // namespace native::android
