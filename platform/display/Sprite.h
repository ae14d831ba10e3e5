#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

#include <memory>
#include <optional>

namespace platform::display {

// A container with a drawing of its own. A hit area, when set, replaces the sprite's own shape for the pointer.
class Sprite : public DisplayObjectContainer {
public:
    Sprite();

    Graphics& graphics() { return ownGraphics(); }
    bool buttonMode() const { return m_buttonMode; }
    void buttonMode(bool value) { m_buttonMode = value; }
    bool useHandCursor() const { return m_useHandCursor; }
    void useHandCursor(bool value) { m_useHandCursor = value; }
    std::shared_ptr<Sprite> hitArea() const { return m_hitArea; }
    void hitArea(const std::shared_ptr<Sprite>& value) { m_hitArea = value; }

    // Nine-slice scaling of the sprite's content (its drawing and everything below it) in its own space: the
    // parts outside the grid keep their size as shown in the parent's space while the sprite is scaled, the
    // edges stretch along one axis, the centre along both; drawing, bounds and hit tests follow.
    virtual const std::optional<Rectangle>& scale9Grid() const { return slicingGrid(); }
    virtual void scale9Grid(const std::optional<Rectangle>& value) { slicingGrid(value); }

    // The sprite follows the pointer until stopDrag, optionally kept inside `bounds` (parent space).
    void startDrag(bool lockCenter = false, const std::optional<Rectangle>& bounds = std::nullopt);
    void stopDrag();

private:
    std::shared_ptr<Sprite> m_hitArea;
    bool m_buttonMode = false;
    bool m_useHandCursor = true;
};

}  // namespace platform::display
