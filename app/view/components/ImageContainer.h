#pragma once

#include "platform/display/Sprite.h"

#include <memory>

namespace platform::display {
class Bitmap;
}

namespace app::view::components {

// Holds one snapshot bitmap at its own origin for a slide. Its owner keeps one and reuses it; dispose() frees the
// snapshot's pixels at once.
class ImageContainer final : public platform::display::Sprite {
public:
    ImageContainer() = default;

    // Shows this bitmap instead of the one shown before.
    void image(const std::shared_ptr<platform::display::Bitmap>& value);
    // Frees the shown bitmap's pixels and takes it off; nothing when there is none.
    void dispose();

    const std::shared_ptr<platform::display::Bitmap>& shownImage() const { return m_image; }

private:
    std::shared_ptr<platform::display::Bitmap> m_image;
};

}  // namespace app::view::components
