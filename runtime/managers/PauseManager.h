#pragma once

#include "runtime/interfaces/IPausable.h"

#include <memory>
#include <vector>

namespace runtime::managers {

namespace testing {
// Empties the registry; the next use makes a new instance.
void resetPauseManager();
}  // namespace testing

// The pause registry: everything that must stop while the application is in the background, each item once, in
// registration order. Deactivation pauses the items and then every listed alarm; activation resumes them in the
// same order. The registry holds its items weakly: an item whose owner let go simply drops out.
class PauseManager final {
    struct Enforcer;

public:
    explicit PauseManager(Enforcer);

    static PauseManager& it();

    // pause() on every item in registration order, then Alarm::pauseAll().
    static void pause();
    // resume() (not play()) on every item in registration order, then Alarm::resumeAll().
    static void play();
    // Appends the item; false when it is listed already.
    static bool regist(const std::shared_ptr<interfaces::IPausable>& item);
    // Takes the item out; false when it is not listed.
    static bool remove(const std::shared_ptr<interfaces::IPausable>& item);

    void pauseItem();
    void playItem();
    bool registItem(const std::shared_ptr<interfaces::IPausable>& item);
    bool removeItem(const std::shared_ptr<interfaces::IPausable>& item);

private:
    struct Item {
        std::weak_ptr<interfaces::IPausable> item;
        const interfaces::IPausable* address = nullptr;
    };

    void dropExpired();
    int indexOf(const interfaces::IPausable* item) const;
    std::vector<std::shared_ptr<interfaces::IPausable>> liveItems();

    std::vector<Item> m_items;
};

}  // namespace runtime::managers
