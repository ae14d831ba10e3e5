/*
 * Wraps GPU textures as concrete textures and describes regions of them as sub-textures. Concrete
 * textures made by the factories are registered with Gpu::track, and those made from a bitmap also
 * carry a restore call that uploads their pixels again through restoreOn. Reading a pixel adds up
 * the regions along the parent chain, then turns points into pixels with the root's scale.
 */
#include "platform/gpu/Texture.h"

#include "platform/display/BitmapData.h"
#include "platform/gpu/Gpu.h"
#include "platform/gpu/GpuTexture.h"

#include <cmath>

namespace platform::gpu {

std::shared_ptr<ConcreteTexture> Texture::fromGpuTexture(const std::shared_ptr<GpuTexture>& base,
                                                         const TextureOptions& options)
{
    if (!base) {
        throw core::ArgumentError("Texture::fromGpuTexture needs a GPU texture");
    }
    TextureOptions kept = options;
    // The negated test also catches NaN, which compares false with everything; width() and
    // height() divide by this scale, so zero must not get through.
    if (!(kept.scale > 0)) {
        kept.scale = 1;
    }
    auto texture = core::make<ConcreteTexture>(base, kept);
    Gpu::track(texture);
    return texture;
}

std::shared_ptr<ConcreteTexture> Texture::fromBitmapData(const std::shared_ptr<display::BitmapData>& data, double scale)
{
    if (!data) {
        throw core::ArgumentError("Texture::fromBitmapData needs a bitmap");
    }
    auto context = Gpu::currentContext();
    auto base = context->createTexture(data->width(), data->height(), TextureFormat::Bgra, false);
    base->uploadFromBitmapData(data);
    auto texture = fromGpuTexture(base, {.format = TextureFormat::Bgra,
                                         .width = data->width(),
                                         .height = data->height(),
                                         .premultipliedAlpha = true,
                                         .scale = scale});
    // The restore call owns its own clone, so later changes to the caller's bitmap do not show up
    // after a restore. It receives the texture as an argument instead of capturing it, which would
    // make the texture own itself and never be freed.
    auto pixels = data->clone();
    texture->onRestore([pixels](ConcreteTexture& restored) { restored.base()->uploadFromBitmapData(pixels); });
    return texture;
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const display::Rectangle& region,
                                              const std::optional<display::Rectangle>& frame)
{
    if (!parent) {
        throw core::ArgumentError("Texture::fromTexture needs a parent texture");
    }
    return core::make<SubTexture>(parent, region, frame);
}

std::uint32_t Texture::pixelAt(double x, double y) const
{
    auto concrete = root();
    if (!concrete || !concrete->base() || concrete->base()->levels().empty()) {
        return 0;
    }
    display::Rectangle region = regionInRoot();
    // Negated as a whole so that a NaN coordinate or region size is rejected too.
    if (!(x >= 0 && y >= 0 && x < region.width && y < region.height)) {
        return 0;
    }
    // With scale 2, a region starting at x 10 and an x of 3.5, the column is floor(13.5 * 2) = 27.
    double s = concrete->scale();
    const auto& level = *concrete->base()->levels().front();
    // A region read from an atlas may lie anywhere, or be no number at all: only a pixel of the level is read.
    const double column = std::floor((region.x + x) * s);
    const double row = std::floor((region.y + y) * s);
    // The bounds are checked while the values are still doubles, because converting a double that
    // does not fit to int is undefined behaviour.
    if (!(column >= 0 && row >= 0 && column < level.width() && row < level.height())) {
        return 0;
    }
    return level.getPixel32(static_cast<int>(column), static_cast<int>(row));
}

ConcreteTexture::ConcreteTexture(std::shared_ptr<GpuTexture> base, const TextureOptions& options)
    : m_base(std::move(base)), m_options(options)
{
}

std::shared_ptr<ConcreteTexture> ConcreteTexture::root() const
{
    return std::const_pointer_cast<ConcreteTexture>(self<ConcreteTexture>());
}

void ConcreteTexture::dispose()
{
    if (m_disposed) {
        return;
    }
    m_disposed = true;
    if (m_base) {
        m_base->dispose();
    }
    // Frees whatever the restore call captured, such as the cloned bitmap.
    m_onRestore = nullptr;
}

void ConcreteTexture::restoreOn(std::shared_ptr<GpuTexture> replacementBase)
{
    // The new base must be in place before the call, which uploads into whatever base() returns.
    m_base = std::move(replacementBase);
    if (m_onRestore) {
        auto call = m_onRestore;  // the call may replace itself
        call(*this);
    }
}

SubTexture::SubTexture(std::shared_ptr<Texture> parent, const display::Rectangle& region,
                       const std::optional<display::Rectangle>& frame)
    : m_parent(std::move(parent)), m_region(region)
{
    m_frame = frame;
}

display::Rectangle SubTexture::regionInRoot() const
{
    // Recurses up to the concrete texture, whose region starts at 0, 0. A region at (5, 5) inside
    // one at (100, 50) comes out at (105, 55), keeping its own size without being clipped to the
    // parent.
    display::Rectangle outer = m_parent->regionInRoot();
    return {outer.x + m_region.x, outer.y + m_region.y, m_region.width, m_region.height};
}

}  // namespace platform::gpu
