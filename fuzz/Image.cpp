#include "fuzz/FuzzTargets.h"

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ImageHeader.h"
#include "platform/display/Stage.h"
#include "platform/loop/MainLoop.h"
#include "platform/movie/ImageDecoder.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/Renderer.h"

#include <algorithm>

namespace fuzz {

using platform::core::make;

// Bytes as a loader meets them (a loaded file, an advert image, a movie's bitmap): decoded when they start like
// an image, then shown on a headless stage, scaled down to fit it with smoothing as the banner shows adverts,
// and rendered once. A fault of the bytes is an IOError; a decoded image has the size its header gives.
void image(std::string_view input)
{
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    if (!platform::movie::detail::looksLikeImage(bytes)) {
        return;
    }
    std::shared_ptr<platform::display::BitmapData> pixels;
    try {
        pixels = platform::movie::detail::decodeImage(bytes, "fuzz-image");
    } catch (const platform::core::IOError&) {
        return;
    }
    const auto header = platform::display::ImageHeader::read(bytes);
    check(pixels->width() == header.width && pixels->height() == header.height,
          "a decoded image has the size its header gives");
    platform::loop::testing::resetMainLoop();
    constexpr int Side = 48;
    auto stage = make<platform::display::Stage>(Side, Side);
    auto bitmap = make<platform::display::Bitmap>(pixels, platform::display::PixelSnapping::AUTO, true);
    const double scale = std::min(1.0, static_cast<double>(Side) / std::max(pixels->width(), pixels->height()));
    bitmap->scaleX(scale);
    bitmap->scaleY(scale);
    stage->addChild(bitmap);
    auto frame = make<platform::render::FrameBuffer>(Side, Side);
    make<platform::render::Renderer>()->render(*stage, *frame);
    (void)frame->pixel(0, 0);
    platform::loop::testing::resetMainLoop();
}

}  // namespace fuzz
