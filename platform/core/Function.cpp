#include "platform/core/Function.h"

namespace platform::core {

Value Function::call(const Arguments& args) const
{
    if (!m_impl || !m_impl->invoke) {
        return {};
    }
    // Keep the implementation alive even if the call drops the last Function that holds it.
    auto impl = m_impl;
    return impl->invoke(args);
}

bool Function::isAlive() const
{
    if (!m_impl) {
        return false;
    }
    return !m_impl->bound || !m_impl->owner.expired();
}

std::shared_ptr<const void> Function::lockOwner() const
{
    return m_impl ? m_impl->owner.lock() : nullptr;
}

bool operator==(const Function& a, const Function& b)
{
    if (a.m_impl == b.m_impl) {
        return true;
    }
    if (!a.m_impl || !b.m_impl || a.m_impl->unique || b.m_impl->unique) {
        return false;
    }
    if (a.m_impl->key != b.m_impl->key || a.m_impl->bound != b.m_impl->bound) {
        return false;
    }
    if (!a.m_impl->bound) {
        return true;
    }
    // Same owner: the same control block, even after the owner is gone.
    const auto& x = a.m_impl->owner;
    const auto& y = b.m_impl->owner;
    return !x.owner_before(y) && !y.owner_before(x);
}

}  // namespace platform::core
