#pragma once

#include "platform/core/Object.h"
#include "platform/display/Rectangle.h"
#include "platform/gpu/AtfFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform::display {
class BitmapData;
}

namespace platform::gpu {

class ConcreteTexture;
class GpuTexture;

// How a GPU texture is wrapped as a framework texture; a plain value.
struct TextureOptions {
    TextureFormat format = TextureFormat::Bgra;
    int width = 0;
    int height = 0;
    bool mipMapping = false;
    bool premultipliedAlpha = true;
    bool optimizedForRenderTexture = false;
    double scale = 1;
    bool operator==(const TextureOptions&) const = default;
};

// The framework's texture: a concrete texture over one GPU texture, or a sub-texture over a region of another.
// Sizes are in points (pixels over the scale). A sub-texture holds its parent; dispose() of a sub-texture
// leaves the parent alone.
class Texture : public core::Object {
public:
    // A concrete texture over the GPU texture; a scale that is not positive counts as 1.
    [[nodiscard]] static std::shared_ptr<ConcreteTexture> fromGpuTexture(const std::shared_ptr<GpuTexture>& base,
                                                                          const TextureOptions& options);
    // A concrete BGRA texture with the bitmap's pixels, made in the current instance's context (throws
    // MissingContextError without one).
    [[nodiscard]] static std::shared_ptr<ConcreteTexture> fromBitmapData(const std::shared_ptr<display::BitmapData>& data,
                                                                          double scale = 1);
    // A sub-texture over region (in the parent's points) with an optional trim frame.
    [[nodiscard]] static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent,
                                                              const display::Rectangle& region,
                                                              const std::optional<display::Rectangle>& frame = std::nullopt);

    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double scale() const = 0;
    // The concrete texture at the bottom of a chain of sub-textures.
    virtual std::shared_ptr<ConcreteTexture> root() const = 0;
    // The region of the root texture this texture shows, in the root's points.
    virtual display::Rectangle regionInRoot() const = 0;
    const std::optional<display::Rectangle>& frame() const { return m_frame; }
    virtual void dispose() = 0;

    // One pixel at (x, y) in this texture's points, read from the root's level 0 (unpremultiplied 0xAARRGGBB);
    // 0 outside, or before the pixels are there.
    std::uint32_t pixelAt(double x, double y) const;

protected:
    Texture() = default;

    std::optional<display::Rectangle> m_frame;
};

// A texture that owns its GPU texture. When the instance restores textures after a lost context, each live
// concrete texture gets a new GPU texture of the same size and its restore call, which uploads the pixels again.
class ConcreteTexture final : public Texture {
public:
    ConcreteTexture(std::shared_ptr<GpuTexture> base, const TextureOptions& options);

    const std::shared_ptr<GpuTexture>& base() const { return m_base; }
    const TextureOptions& options() const { return m_options; }
    TextureFormat format() const { return m_options.format; }
    bool mipMapping() const { return m_options.mipMapping; }
    bool premultipliedAlpha() const { return m_options.premultipliedAlpha; }
    bool optimizedForRenderTexture() const { return m_options.optimizedForRenderTexture; }
    int nativeWidth() const { return m_options.width; }
    int nativeHeight() const { return m_options.height; }

    double width() const override { return m_options.width / m_options.scale; }
    double height() const override { return m_options.height / m_options.scale; }
    double scale() const override { return m_options.scale; }
    std::shared_ptr<ConcreteTexture> root() const override;
    display::Rectangle regionInRoot() const override { return {0, 0, width(), height()}; }
    bool isDisposed() const { return m_disposed; }
    void dispose() override;

    // Called with this texture after its GPU texture was made again; the call uploads the pixels.
    using RestoreCall = std::function<void(ConcreteTexture&)>;
    void onRestore(RestoreCall value) { m_onRestore = std::move(value); }
    bool hasRestore() const { return static_cast<bool>(m_onRestore); }
    // The instance's part of restoring: a new GPU texture, then the restore call.
    void restoreOn(std::shared_ptr<GpuTexture> replacementBase);

private:
    std::shared_ptr<GpuTexture> m_base;
    TextureOptions m_options;
    RestoreCall m_onRestore;
    bool m_disposed = false;
};

// A region of a parent texture with an optional trim frame.
class SubTexture final : public Texture {
public:
    SubTexture(std::shared_ptr<Texture> parent, const display::Rectangle& region,
               const std::optional<display::Rectangle>& frame);

    const std::shared_ptr<Texture>& parent() const { return m_parent; }
    const display::Rectangle& region() const { return m_region; }

    double width() const override { return m_region.width; }
    double height() const override { return m_region.height; }
    double scale() const override { return m_parent->scale(); }
    std::shared_ptr<ConcreteTexture> root() const override { return m_parent->root(); }
    display::Rectangle regionInRoot() const override;
    // Lets go of the parent's region; the parent itself is not released.
    void dispose() override { m_disposed = true; }
    bool isDisposed() const { return m_disposed; }

private:
    std::shared_ptr<Texture> m_parent;
    display::Rectangle m_region;
    bool m_disposed = false;
};

}  // namespace platform::gpu
