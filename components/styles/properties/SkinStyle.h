#pragma once

#include "components/styles/properties/BackgroundStyle.h"

#include <memory>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::events {
class Event;
}

namespace components::net {
class SkinProperties;
}

namespace components::display {
class SkinClip;
}

namespace components::styles {

// The style object of a skinnable component: the background, a roll-over background and the skin records that
// Embed(...) values give. loadSkins() loads the records' files through the SkinManager and, when every file
// has arrived, makes the skin: one state clip whose frame labels are the states, or the single skin. Then
// "skin_change" goes out. A load keeps the records it started with; files that arrive for records dropped
// meanwhile are ignored.
class SkinStyle : public BackgroundStyle {
public:
    using BackgroundStyle::BackgroundStyle;

    double backgroundRollOverAlpha() const { return m_backgroundRollOverAlpha; }
    void backgroundRollOverAlpha(double value) { m_backgroundRollOverAlpha = value; }
    const std::shared_ptr<platform::core::ValueList>& backgroundRollOverAlphas() const
    {
        return m_backgroundRollOverAlphas;
    }
    void backgroundRollOverAlphas(std::shared_ptr<platform::core::ValueList> value)
    {
        m_backgroundRollOverAlphas = std::move(value);
    }
    double borderRollOverThickness() const { return m_borderRollOverThickness; }
    void borderRollOverThickness(double value) { m_borderRollOverThickness = value; }
    // Converted like the background colours, but a change marks nothing.
    double backgroundRollOverColor() const { return m_backgroundRollOverColor; }
    void backgroundRollOverColor(double value) { m_backgroundRollOverColor = value; }
    void backgroundRollOverColor(const std::string& value) { m_backgroundRollOverColor = changeToUintColor(value); }
    const std::shared_ptr<platform::core::ValueList>& backgroundRollOverColors() const
    {
        return m_backgroundRollOverColors;
    }
    void backgroundRollOverColors(std::shared_ptr<platform::core::ValueList> value);

    // The skin display object once it is ready.
    const std::shared_ptr<platform::display::DisplayObject>& skin() const { return m_skin; }
    // A SkinProperties record becomes the single-skin record; a display object becomes the skin at once.
    void skin(const platform::core::Value& value);
    // Write-only record properties: each takes only a SkinProperties record and gives it its state label.
    void upSkin(const platform::core::Value& value);
    void overSkin(const platform::core::Value& value);
    void downSkin(const platform::core::Value& value);
    void disabledSkin(const platform::core::Value& value);
    // Taken only while useSelectedSkin is true.
    void selectedUpSkin(const platform::core::Value& value);
    void selectedOverSkin(const platform::core::Value& value);
    void selectedDownSkin(const platform::core::Value& value);
    void selectedDisabledSkin(const platform::core::Value& value);

    bool skinChanged() const { return m_skinChanged; }
    void skinChanged(bool value) { m_skinChanged = value; }
    // True while records wait to be loaded.
    bool loadSkin() const { return m_loadSkin; }
    bool useSelectedSkin() const { return m_useSelectedSkin; }
    void useSelectedSkin(bool value) { m_useSelectedSkin = value; }

    // Drops the records that new skin values replace, then assigns as the base does.
    void setProperties(const platform::core::ValueRecord& values) override;
    void loadSkins();

protected:
    std::shared_ptr<display::SkinClip> composeState(const std::vector<std::shared_ptr<net::SkinProperties>>& records);

    bool assignProperty(const std::string& name, const platform::core::Value& value) override;

private:
    // The record slots by state, in load order (up, over, down, disabled, then the selected ones).
    enum Slot { Up, Over, Down, Disabled, SelectedUp, SelectedOver, SelectedDown, SelectedDisabled, SlotCount };

    void takeStateRecord(Slot slot, const std::string& label, const platform::core::Value& value);
    void onSkinArrived(const std::shared_ptr<platform::events::Event>& event);
    void onSingleSkinArrived(const std::shared_ptr<platform::events::Event>& event);
    void arrivedForLoadList(const std::string& url);
    void makeSingleSkin();
    void composeLoadList();
    void ready();
    void dropAllRecords();
    void stopListeningForLoads();

    double m_backgroundRollOverAlpha = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<platform::core::ValueList> m_backgroundRollOverAlphas;
    double m_borderRollOverThickness = std::numeric_limits<double>::quiet_NaN();
    double m_backgroundRollOverColor = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<platform::core::ValueList> m_backgroundRollOverColors;

    std::shared_ptr<net::SkinProperties> m_skinRecord;
    std::shared_ptr<net::SkinProperties> m_records[SlotCount];
    std::vector<std::shared_ptr<net::SkinProperties>> m_loadList;
    std::shared_ptr<net::SkinProperties> m_loadingSingle;  // the single-skin record of the load under way
    std::vector<std::string> m_listenedUrls;
    std::shared_ptr<platform::display::DisplayObject> m_skin;
    bool m_skinChanged = false;
    bool m_loadSkin = false;
    bool m_useSelectedSkin = false;
};

}  // namespace components::styles
