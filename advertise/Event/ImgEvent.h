#pragma once

#include "platform/events/Event.h"

#include <memory>
#include <string>

namespace platform::display {
class Bitmap;
}

namespace advertise::event {

// One advert image has arrived: `img` is a bitmap of it that the receiver may keep.
class ImgEvent final : public platform::events::Event {
public:
    static inline const std::string IMAGE_LOAD_COMPLETE = "data_load_complete";

    explicit ImgEvent(std::string type, std::shared_ptr<platform::display::Bitmap> img = nullptr, bool bubbles = false,
                      bool cancelable = false);

    const std::shared_ptr<platform::display::Bitmap>& img() const { return m_img; }

    [[nodiscard]] std::shared_ptr<platform::events::Event> clone() const override;
    std::string toString() const override;

private:
    std::shared_ptr<platform::display::Bitmap> m_img;
};

}  // namespace advertise::event
