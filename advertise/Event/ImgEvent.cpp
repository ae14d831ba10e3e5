/*
 * Carries a loaded advert image from ImgLoader to Banner through a shared pointer.
 */
#include "advertise/Event/ImgEvent.h"

#include "platform/display/Bitmap.h"

namespace advertise::event {

ImgEvent::ImgEvent(std::string type, std::shared_ptr<platform::display::Bitmap> img, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_img(std::move(img))
{
}

std::shared_ptr<platform::events::Event> ImgEvent::clone() const
{
    // The clone shares the bitmap instead of copying it, so scaling it through one event shows in
    // the other.
    return platform::core::make<ImgEvent>(type(), m_img, bubbles(), cancelable());
}

std::string ImgEvent::toString() const
{
    return formatToString("ImgEvent", std::string("img=") + (m_img ? m_img->toString() : "null"));
}

}  // namespace advertise::event
