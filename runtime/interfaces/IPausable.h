#pragma once

namespace runtime::interfaces {

// What must stop while the application is in the background. The pause registry calls only pause() and resume();
// play() is the item's own start, called by its owner.
class IPausable {
public:
    virtual ~IPausable() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace runtime::interfaces
