#pragma once

#include "components/layout/ILayout.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rectangle.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace components::layout {

// Places a list of display objects inside a target container by a set of layout properties: in a row, in a
// column, in a grid of equal cells ("tile") or in rows that wrap at the target's width ("tile list"). The member
// list is shared with the caller, not copied. The target is held weakly (a box owns its group); without one the
// group is its own target. Each layout ends with "updated" on the target (when it listens) and "complete" from
// the group (only to listeners).
class LayoutGroup : public platform::display::DisplayObjectContainer {
public:
    using Members = std::vector<std::shared_ptr<platform::display::DisplayObject>>;
    static constexpr double CurrentSize = std::numeric_limits<double>::quiet_NaN();

    // A null style set becomes a new StyleProperties (whose layout is "basic": nothing is placed until written).
    LayoutGroup(std::shared_ptr<ILayout> styles, std::shared_ptr<Members> members,
                const std::shared_ptr<platform::display::DisplayObjectContainer>& target = nullptr,
                bool addMembers = true, bool useRect = false);
    void onMade() override;

    [[nodiscard]] static std::shared_ptr<LayoutGroup> setLayout(
        std::shared_ptr<ILayout> styles, std::shared_ptr<Members> members,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& target = nullptr, bool addMembers = true,
        bool useRect = false);

    // A copy of the member list.
    Members children() const;
    // Removes every member, takes the new list, adds its members to the target and lays out twice.
    void children(std::shared_ptr<Members> value);

    // Reading gives the style set's value; writing stores it there and lays out at once.
    std::uint32_t columnCount() const { return m_styles->columnCount(); }
    void columnCount(std::uint32_t value);
    const std::string& horizontalAlign() const { return m_styles->horizontalAlign(); }
    void horizontalAlign(const std::string& value);
    double horizontalGap() const { return m_styles->horizontalGap(); }
    void horizontalGap(double value);
    const std::string& layout() const { return m_styles->layout(); }
    void layout(const std::string& value);
    double paddingBottom() const { return m_styles->paddingBottom(); }
    void paddingBottom(double value);
    double paddingLeft() const { return m_styles->paddingLeft(); }
    void paddingLeft(double value);
    double paddingRight() const { return m_styles->paddingRight(); }
    void paddingRight(double value);
    double paddingTop() const { return m_styles->paddingTop(); }
    void paddingTop(double value);
    const std::string& verticalAlign() const { return m_styles->verticalAlign(); }
    void verticalAlign(const std::string& value);
    double verticalGap() const { return m_styles->verticalGap(); }
    void verticalGap(double value);

    // The rectangles of the last layout (empty without the rectangle flag).
    std::vector<platform::display::Rectangle> rects() const { return m_rects; }

    // Takes the members off the end of the list and removes each from the target.
    void removeAllChildren();
    // Removes as many of the target's children from the front as it had at the call, members or not.
    void removeAllChildrenInContainer();
    void removeInContainer(const std::shared_ptr<platform::display::DisplayObject>& child);
    void removeInContainerAt(int index);

    // x of a member of width w across the target (or across containerWidth): "left" paddingLeft, "center"
    // centred, "right" against the edge; NaN for any other word.
    double setXPosition(double width, double containerWidth = CurrentSize) const;
    double setYPosition(double height, double containerHeight = CurrentSize) const;

    // One layout; position "x" or "y" limits the row and column layouts to that axis.
    void updateDisplayList(const std::string& position = "");
    void updateLayout(std::shared_ptr<ILayout> styles = nullptr, std::shared_ptr<Members> members = nullptr);

    bool dispatchEvent(const std::shared_ptr<platform::events::Event>& event) override;

private:
    std::shared_ptr<platform::display::DisplayObjectContainer> target() const;
    void addMembersToTarget();
    void setHorizontalLayout(const std::string& position);
    void setVerticalLayout(const std::string& position);
    void setTileLayout();
    void setTileListLayout();
    void setTileListAlign(std::size_t first, std::size_t last);
    void record(const platform::display::DisplayObject& member);
    void endHandler();

    std::shared_ptr<ILayout> m_styles;
    std::shared_ptr<Members> m_members;
    std::weak_ptr<platform::display::DisplayObjectContainer> m_target;
    bool m_targetIsSelf = false;
    bool m_addMembers = true;
    bool m_useRect = false;
    std::vector<platform::display::Rectangle> m_rects;
    double m_largestWidth = 0;
    double m_largestHeight = 0;
};

}  // namespace components::layout
