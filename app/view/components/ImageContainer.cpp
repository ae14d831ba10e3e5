/*
 * Swaps a single bitmap in and out of a sprite, checking the bitmap's current parent before each
 * removal.
 */
#include "app/view/components/ImageContainer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace app::view::components {

void ImageContainer::image(const std::shared_ptr<platform::display::Bitmap>& value)
{
    if (m_image && m_image->parent().get() == this) {
        removeChild(m_image);
    }
    m_image = value;
    if (m_image) {
        m_image->x(0);
        m_image->y(0);
        addChild(m_image);
    }
}

void ImageContainer::dispose()
{
    if (!m_image) {
        return;
    }
    // The pixels are freed while m_image still reaches them; the final reset then makes a second
    // call return early.
    if (auto pixels = m_image->bitmapData()) {
        pixels->dispose();
    }
    if (m_image->parent().get() == this) {
        removeChild(m_image);
    }
    m_image.reset();
}

}  // namespace app::view::components
