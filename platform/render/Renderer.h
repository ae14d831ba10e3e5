#pragma once

#include "platform/core/Object.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::display {
class BitmapData;
class DisplayObject;
class Stage;
}  // namespace platform::display

namespace platform::render {

class FrameBuffer;

// Draws a display tree with cairo. One Renderer per output (made with make<Renderer>): it remembers what it drew
// last time into its frame, redraws only the regions that changed since (the old and new bounds of whatever
// changed), and keeps rasterisations of unchanged vector content and text for reuse while only their position
// or alpha changes; a rasterisation unused for a while is freed.
class Renderer final : public core::Object {
public:
    struct Statistics {
        std::size_t cachedSurfaces = 0;
        std::size_t cachedBytes = 0;
        std::size_t cacheHits = 0;    // during the last render
        std::size_t cacheMisses = 0;  // during the last render
        double redrawnPixels = 0;     // during the last render
    };

    Renderer();
    ~Renderer() override;

    // Sends the stage's pending "render" notice, then draws the stage into the frame, stage units times `scale`
    // (device pixels per stage unit), or through a full stage-to-frame matrix (letterboxing).
    void render(display::Stage& stage, FrameBuffer& frame, double scale = 1.0);
    void render(display::Stage& stage, FrameBuffer& frame, const display::Matrix& stageToFrame);
    // The frame pixels redrawn by the last render (the whole frame after a size change or redrawAll).
    const std::vector<display::Rectangle>& changedRegions() const { return m_changedRegions; }
    // The next render redraws the whole frame.
    void redrawAll() { m_redrawAll = true; }
    // Off: every render redraws the whole frame (for comparisons and debugging).
    bool partialRedraw() const { return m_partialRedraw; }
    void partialRedraw(bool value) { m_partialRedraw = value; }
    // Colour behind the stage (0xRRGGBB), white unless the art says otherwise.
    std::uint32_t backgroundColor() const { return m_backgroundColor; }
    void backgroundColor(std::uint32_t value);
    const Statistics& statistics() const { return m_statistics; }

    // Draws any display object over a BitmapData, as BitmapData::draw does.
    static void drawObject(display::BitmapData& target, display::DisplayObject& source, const display::Matrix& matrix,
                           const std::optional<display::ColorTransform>& colorTransform,
                           const std::optional<display::Rectangle>& clipRect, bool smoothing);
    // Makes BitmapData::draw of display objects go through drawObject. Hosts and test fixtures call it once.
    static void installObjectDrawer();

    struct State;

private:
    std::unique_ptr<State> m_state;
    std::vector<display::Rectangle> m_changedRegions;
    Statistics m_statistics;
    std::uint32_t m_backgroundColor = 0xFFFFFF;
    bool m_redrawAll = true;
    bool m_partialRedraw = true;
};

}  // namespace platform::render
