/*
 * Holds the shared buffer with its snapping and smoothing settings; the buffer, as a friend, calls
 * onPixelsChanged to report changed content.
 */
#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>

namespace platform::display {

// The constructor and the setter store whatever text they get, without checking it against these
// names.
struct PixelSnapping {
    static inline const std::string ALWAYS = "always";
    static inline const std::string AUTO = "auto";
    static inline const std::string NEVER = "never";
};

// Shows a BitmapData (shared: several bitmaps may show the same buffer). Takes no pointer events of its own.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr,
                    const std::string& pixelSnapping = PixelSnapping::AUTO, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_bitmapData; }
    void bitmapData(const std::shared_ptr<BitmapData>& value);
    const std::string& pixelSnapping() const { return m_pixelSnapping; }
    void pixelSnapping(const std::string& value);
    bool smoothing() const { return m_smoothing; }
    void smoothing(bool value);

    ~Bitmap() override;
    void onMade() override;

private:
    friend class BitmapData;

    void onPixelsChanged() { contentChanged(); }

    // May be null. The bitmap keeps the buffer alive while the buffer refers back only weakly, so
    // the two form no ownership cycle.
    std::shared_ptr<BitmapData> m_bitmapData;
    std::string m_pixelSnapping;
    bool m_smoothing = false;
};

}  // namespace platform::display
