/*
 * Keeps a bitmap registered as a viewer of the buffer it shows, so that changed pixels reach it,
 * and lets the setters report a change only when the value differs.
 */
#include "platform/display/Bitmap.h"

namespace platform::display {

Bitmap::Bitmap(std::shared_ptr<BitmapData> bitmapData, const std::string& pixelSnapping, bool smoothing)
    : DisplayObject(DisplayKind::Bitmap), m_bitmapData(std::move(bitmapData)), m_pixelSnapping(pixelSnapping),
      m_smoothing(smoothing)
{
}

Bitmap::~Bitmap()
{
    if (m_bitmapData) {
        m_bitmapData->removeViewer(*this);
    }
}

// Registers here and not in the constructor because addViewer needs a weak pointer, and no shared
// pointer owns the object while it is being built.
void Bitmap::onMade()
{
    DisplayObject::onMade();
    if (m_bitmapData) {
        m_bitmapData->addViewer(*this);
    }
}

void Bitmap::bitmapData(const std::shared_ptr<BitmapData>& value)
{
    if (value == m_bitmapData) {
        return;
    }
    if (m_bitmapData) {
        m_bitmapData->removeViewer(*this);
    }
    m_bitmapData = value;
    if (m_bitmapData) {
        m_bitmapData->addViewer(*this);
    }
    contentChanged();
}

void Bitmap::pixelSnapping(const std::string& value)
{
    if (value != m_pixelSnapping) {
        m_pixelSnapping = value;
        lookChanged();
    }
}

void Bitmap::smoothing(bool value)
{
    if (value != m_smoothing) {
        m_smoothing = value;
        lookChanged();
    }
}

}  // namespace platform::display
