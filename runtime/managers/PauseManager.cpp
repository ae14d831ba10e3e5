/*
 * Keeps a list of weakly held items without duplicates and passes pause and resume on to them,
 * then to the alarms. The static methods forward to the single instance, which it() makes on first
 * use. Expired entries are swept before each lookup or walk, and walks run over a separate list of
 * strong pointers, so items may change the registry from inside their own pause() or resume().
 */
#include "runtime/managers/PauseManager.h"

#include "runtime/utils/Alarm.h"
#include "runtime/utils/DataUtil.h"

#include <algorithm>

namespace runtime::managers {

struct PauseManager::Enforcer {};

namespace {

std::unique_ptr<PauseManager>& instanceSlot()
{
    static std::unique_ptr<PauseManager> instance;
    return instance;
}

}  // namespace

PauseManager::PauseManager(Enforcer) {}

PauseManager& PauseManager::it()
{
    auto& instance = instanceSlot();
    if (!instance) {
        instance = std::make_unique<PauseManager>(Enforcer{});
    }
    return *instance;
}

void PauseManager::pause()
{
    it().pauseItem();
}

void PauseManager::play()
{
    it().playItem();
}

bool PauseManager::regist(const std::shared_ptr<interfaces::IPausable>& item)
{
    return it().registItem(item);
}

bool PauseManager::remove(const std::shared_ptr<interfaces::IPausable>& item)
{
    return it().removeItem(item);
}

void PauseManager::pauseItem()
{
    // Items may register or remove items while they pause: walk the items listed now.
    for (const auto& item : liveItems()) {
        item->pause();
    }
    utils::Alarm::pauseAll();
}

void PauseManager::playItem()
{
    for (const auto& item : liveItems()) {
        item->resume();
    }
    utils::Alarm::resumeAll();
}

bool PauseManager::registItem(const std::shared_ptr<interfaces::IPausable>& item)
{
    if (!item) {
        return false;
    }
    // Entries are compared by address, and a new object can get the address of a destroyed one;
    // without this sweep it would be refused as a duplicate.
    dropExpired();
    if (indexOf(item.get()) >= 0) {
        return false;
    }
    m_items.push_back({item, item.get()});
    return true;
}

bool PauseManager::removeItem(const std::shared_ptr<interfaces::IPausable>& item)
{
    dropExpired();
    // A null item finds nothing here, since registItem lets no null address into the list.
    int index = indexOf(item.get());
    if (item == nullptr || index < 0) {
        return false;
    }
    utils::DataUtil::deleteItemAt(m_items, index);
    return true;
}

void PauseManager::dropExpired()
{
    std::erase_if(m_items, [](const Item& entry) { return entry.item.expired(); });
}

int PauseManager::indexOf(const interfaces::IPausable* item) const
{
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const Item& entry) { return entry.address == item; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

// The strong pointers keep each item alive until the walk ends. An item removed during the walk is
// still called in it, while one added then waits for the next.
std::vector<std::shared_ptr<interfaces::IPausable>> PauseManager::liveItems()
{
    dropExpired();
    std::vector<std::shared_ptr<interfaces::IPausable>> items;
    for (const auto& entry : m_items) {
        if (auto item = entry.item.lock()) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

namespace testing {

void resetPauseManager()
{
    instanceSlot().reset();
}

}  // namespace testing

}  // namespace runtime::managers
