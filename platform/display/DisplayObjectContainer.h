#pragma once

#include "platform/display/InteractiveObject.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {

// A display object with an ordered child list (index 0 at the bottom). It owns its children. Adding a child that
// has another parent takes it from there first; the notices "added" and "addedToStage" follow an insertion,
// "removed" and "removedFromStage" come just before a removal.
class DisplayObjectContainer : public InteractiveObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    virtual std::shared_ptr<DisplayObject> addChild(const std::shared_ptr<DisplayObject>& child);
    virtual std::shared_ptr<DisplayObject> addChildAt(const std::shared_ptr<DisplayObject>& child, int index);
    virtual std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    virtual std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes the children from beginIndex to endIndex, both included (the default: all of them).
    virtual void removeChildren(int beginIndex = 0, int endIndex = std::numeric_limits<int>::max());
    virtual std::shared_ptr<DisplayObject> getChildAt(int index) const;
    // The first child with that name, or null.
    virtual std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;
    virtual int getChildIndex(const std::shared_ptr<DisplayObject>& child) const;
    virtual void setChildIndex(const std::shared_ptr<DisplayObject>& child, int index);
    virtual void swapChildren(const std::shared_ptr<DisplayObject>& child1, const std::shared_ptr<DisplayObject>& child2);
    virtual void swapChildrenAt(int index1, int index2);
    virtual int numChildren() const { return static_cast<int>(m_children.size()); }
    // Whether the object is this container or anywhere below it.
    bool contains(const std::shared_ptr<DisplayObject>& child) const;

    // Off: the container itself takes the pointer events of everything below it.
    bool mouseChildren() const { return m_mouseChildren; }
    void mouseChildren(bool value) { m_mouseChildren = value; }
    bool tabChildren() const { return m_tabChildren; }
    void tabChildren(bool value) { m_tabChildren = value; }

    // The children bottom to top, for the renderer and hit tests.
    const std::vector<std::shared_ptr<DisplayObject>>& childList() const { return m_children; }

private:
    void checkCanAdopt(const std::shared_ptr<DisplayObject>& child) const;
    int checkedIndex(int index, int size) const;
    void insert(const std::shared_ptr<DisplayObject>& child, int index);
    std::shared_ptr<DisplayObject> detach(int index);
    static void notifyAdded(const std::shared_ptr<DisplayObject>& child);
    static void notifyRemoved(const std::shared_ptr<DisplayObject>& child);

    std::vector<std::shared_ptr<DisplayObject>> m_children;
    bool m_mouseChildren = true;
    bool m_tabChildren = true;
};

}  // namespace platform::display
